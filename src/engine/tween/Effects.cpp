/*
 * Builds offset curves as lambdas that capture their settings by value, so a curve stays valid
 * after its maker returns. Each one clamps its input.
 */
#include "engine/tween/Effects.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine::tween {
namespace effects {

EffectCurve Spring(float amplitude, int bounce) {
  // At least one whole swing: a count of 0 would make the sine 0 throughout.
  int b = std::max(bounce, 1);
  return [amplitude, b](float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float u = 1 - t;
    // The squared fade already bites at the first crest: with b = 1 and t = 0.25 the offset is
    // 0.5625 of the amplitude.
    return amplitude * u * u * std::sin(2 * kPi * static_cast<float>(b) * t);
  };
}

EffectCurve Wave(float amplitude, int bounce) {
  int b = std::max(bounce, 1);
  return [amplitude, b](float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return amplitude * std::sin(kPi * t) * std::sin(2 * kPi * static_cast<float>(b) * t);
  };
}

EffectCurve Explosion(float amplitude, int) {
  return [amplitude](float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Peaks early (t = 0.2) and eases back to 0 at the end.
    float u = 1 - t;
    return amplitude * 12.207031f * t * u * u * u * u;  // 1 / max of t (1-t)^4 = 3125 / 256
  };
}

}  // namespace effects

EffectCurve MakeEffect(EffectType type, float amplitude, int bounce) {
  switch (type) {
    case EffectType::None:
      // An empty function tests false, which Tween::EffectAt turns into an offset of 0.
      return {};
    case EffectType::Spring:
      return effects::Spring(amplitude, bounce);
    case EffectType::Wave:
      return effects::Wave(amplitude, bounce);
    case EffectType::Explosion:
      return effects::Explosion(amplitude, bounce);
  }
  return {};
}

}  // namespace engine::tween
