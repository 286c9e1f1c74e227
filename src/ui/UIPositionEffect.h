#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/tween/Effects.h"

namespace ui_detail {

// offset(t) = scaled x f(t); a named type, so a tween can tell the driver where it lives.
struct OffsetCurve {
  engine::Vec2 scaled;
  engine::tween::EffectCurve f;
  engine::Vec2 operator()(float t) const { return scaled * f(t); }
};

// The effect rule of the two position kinds: d = the unit vector from origin to
// target, or (1, 0) when they coincide; d' = R applied to d; offset(t) = d' x screen height x
// f(t). Empty when there is no curve.
inline std::function<engine::Vec2(float)> PositionEffect(engine::Vec2 origin, engine::Vec2 target,
                                                         const engine::tween::EffectCurve& f,
                                                         const engine::Quat& rotation,
                                                         float screenHeight) {
  if (!f) return {};
  engine::Vec2 d = target - origin;
  float len = d.Length();
  d = len > 1e-6f ? d / len : engine::Vec2{1, 0};
  engine::Vec2 scaled = rotation.Rotate(engine::Vec3(d, 0)).xy() * screenHeight;
  return OffsetCurve{scaled, f};
}

}  // namespace ui_detail
