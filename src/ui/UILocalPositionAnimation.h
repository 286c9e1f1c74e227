#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/tween/Target.h"
#include "engine/tween/Tween.h"

// Moves an element in local coordinates: relative to the parent's pivot, in reference
// pixels. The local z becomes 0.
class UILocalPositionAnimation : public engine::tween::Tween {
 public:
  UILocalPositionAnimation(engine::Node& rect, engine::Vec2 origin, engine::Vec2 target,
                           float duration);
  // Same start, end, duration, easing and effect as another, on another element.
  UILocalPositionAnimation(engine::Node& rect, const UILocalPositionAnimation& other);

  void OnUpdate(float progress) override;
  void OnEnd() override;
  void Reverse() override;
  // offset(t) = (unit vector from origin to target, or (1, 0), rotated by R) x screen height
  // (1280 reference pixels) x f(t).
  engine::tween::Tween& SetEffect(engine::tween::EffectCurve effect,
                                  const engine::Quat& direction) override;
  bool TargetAlive() const override { return transform.Alive(); }
  std::string Describe() const override { return "UILocalPositionAnimation"; }

  engine::tween::NodeTarget transform;
  engine::Vec2 originPosition;
  engine::Vec2 targetPosition;
  // The offset curve; empty = a zero offset.
  std::function<engine::Vec2(float)> effectBehaviour;
};
