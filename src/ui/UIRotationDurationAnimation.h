#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/tween/Target.h"
#include "engine/tween/Tween.h"

// Turns an element about z between two angles in degrees, without wrapping (0 to 720 turns
// twice); its duration can be changed while it runs.
class UIRotationDurationAnimation : public engine::tween::Tween {
 public:
  UIRotationDurationAnimation(engine::Node& rect, float originAngle, float targetAngle,
                              float duration);
  // Same angles and duration as another, on another element.
  UIRotationDurationAnimation(engine::Node& rect, const UIRotationDurationAnimation& other);

  void OnUpdate(float progress) override;
  void OnEnd() override;
  void Reverse() override;
  // offset(t) = (f(t), 0): f(t) more degrees about z. The rotation is not used.
  engine::tween::Tween& SetEffect(engine::tween::EffectCurve effect,
                                  const engine::Quat& direction) override;
  bool TargetAlive() const override { return transform.Alive(); }
  engine::Node* TargetNode() const override { return transform.Get(); }
  std::string Describe() const override { return "UIRotationDurationAnimation"; }

  // Replaces the duration (raised to 0.0000001 s), also while the tween runs: the progress
  // is kept, so the rest of the turn runs at the new speed.
  UIRotationDurationAnimation& SetDuration(float seconds) {
    Tween::SetDuration(seconds);
    return *this;
  }

  engine::tween::NodeTarget transform;
  float originAngle;
  float targetAngle;
  std::function<engine::Vec2(float)> effectBehaviour;
};
