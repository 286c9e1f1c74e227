#pragma once

#include "engine/tween/Target.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Turns an element's local rotation between two rotations (spherical interpolation, the
// short way round). Effect: a turn of f(t) degrees about the z axis rotated by R, applied
// after the interpolated rotation.
class RotationTween : public Tween {
 public:
  RotationTween(Node& node, Quat origin, Quat target, float duration);

  void OnUpdate(float progress) override;
  void OnEnd() override;
  void Reverse() override;
  Tween& SetEffect(EffectCurve effect, const Quat& direction) override;
  bool TargetAlive() const override { return node_.Alive(); }
  Node* TargetNode() const override { return node_.Get(); }
  std::string Describe() const override { return "RotationTween"; }

  Quat Origin() const { return origin_; }
  Quat Target() const { return target_; }

 private:
  NodeTarget node_;
  Quat origin_, target_;
  Vec3 effectAxis_{0, 0, 1};
};

// Turns an element about z from one angle to another in degrees, without wrapping: 0 to 720
// turns twice. Effect: f(t) degrees more about z (the direction is not used).
class AngleTween : public Tween {
 public:
  AngleTween(Node& node, float originAngle, float targetAngle, float duration);

  void OnUpdate(float progress) override;
  void OnEnd() override;
  void Reverse() override;
  Tween& SetEffect(EffectCurve effect, const Quat& direction) override;
  bool TargetAlive() const override { return node_.Alive(); }
  Node* TargetNode() const override { return node_.Get(); }
  std::string Describe() const override { return "AngleTween"; }

  float OriginAngle() const { return origin_; }
  float TargetAngle() const { return target_; }

 private:
  NodeTarget node_;
  float origin_, target_;
};

}  // namespace engine::tween
