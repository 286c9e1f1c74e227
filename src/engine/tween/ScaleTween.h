#pragma once

#include "engine/tween/Target.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Changes an element's local scale. Effect: offset = (direction rotated by R) x f(t), the
// direction being the unit vector from origin to target scale, or (1, 1, 1) / sqrt(3) when
// they are equal.
class ScaleTween : public Tween {
 public:
  ScaleTween(Node& node, Vec3 origin, Vec3 target, float duration);

  void OnUpdate(float progress) override;
  void OnEnd() override;
  void Reverse() override;
  Tween& SetEffect(EffectCurve effect, const Quat& direction) override;
  bool TargetAlive() const override { return node_.Alive(); }
  Node* TargetNode() const override { return node_.Get(); }
  std::string Describe() const override { return "ScaleTween"; }

  Vec3 Origin() const { return origin_; }
  Vec3 Target() const { return target_; }

 private:
  NodeTarget node_;
  Vec3 origin_, target_;
  Vec3 effectDir_;
};

}  // namespace engine::tween
