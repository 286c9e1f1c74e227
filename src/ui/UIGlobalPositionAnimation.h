#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/tween/Target.h"
#include "engine/tween/Tween.h"

// Moves an element in world (camera) coordinates: origin at the screen centre, y up, 1 unit
// = 128 reference pixels. The world z becomes 0.
class UIGlobalPositionAnimation : public engine::tween::Tween {
 public:
  UIGlobalPositionAnimation(engine::Node& rect, engine::Vec2 origin, engine::Vec2 target,
                            float duration);
  // Same start, end, duration, easing and effect as another, on another element.
  UIGlobalPositionAnimation(engine::Node& rect, const UIGlobalPositionAnimation& other);

  void OnUpdate(float progress) override;
  void OnEnd() override;
  void Reverse() override;
  // offset(t) = (unit vector from origin to target, or (1, 0), rotated by R) x screen height
  // (10 world units) x f(t).
  engine::tween::Tween& SetEffect(engine::tween::EffectCurve effect,
                                  const engine::Quat& direction) override;
  bool TargetAlive() const override { return transform.Alive(); }
  std::string Describe() const override { return "UIGlobalPositionAnimation"; }

  engine::tween::NodeTarget transform;
  engine::Vec2 originPosition;
  engine::Vec2 targetPosition;
  // The offset curve; empty = a zero offset.
  std::function<engine::Vec2(float)> effectBehaviour;
};
