#pragma once

#include "engine/tween/Target.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Moves an element's pivot between two points given in fractions of the screen (the 720 x
// 1280 reference canvas, origin bottom-left, y up; 0..1 across width and height), along a
// line or a quadratic or cubic Bezier path. The element's world z becomes 0.
//
// Effect: offset in reference pixels = (direction rotated by R) x screen height x f(t), the
// direction being the unit vector from origin to target on screen, or (1, 0) when they meet.
class PositionTween : public Tween {
 public:
  enum class Path { Line, Quadratic, Cubic };

  PositionTween(Node& node, Vec2 origin, Vec2 target, float duration);
  PositionTween(Node& node, Vec2 origin, Vec2 target, Vec2 p1, float duration);
  PositionTween(Node& node, Vec2 origin, Vec2 target, Vec2 p1, Vec2 p2, float duration);

  void OnUpdate(float progress) override;
  void OnEnd() override;
  void Reverse() override;
  Tween& SetEffect(EffectCurve effect, const Quat& direction) override;
  bool TargetAlive() const override { return node_.Alive(); }
  Node* TargetNode() const override { return node_.Get(); }
  std::string Describe() const override { return "PositionTween"; }

  Vec2 Origin() const { return origin_; }
  Vec2 Target() const { return target_; }
  Path GetPath() const { return path_; }
  // The point of the path at eased progress e (clamped to 0..1), in fractions of the screen.
  Vec2 PointAt(float e) const;

 private:
  void Place(Vec2 screenPixels) const;
  NodeTarget node_;
  Path path_;
  Vec2 origin_, target_, p1_, p2_;
  Vec2 effectPixels_;  // direction x screen height
};

}  // namespace engine::tween
