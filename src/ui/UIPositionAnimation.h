#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/tween/Target.h"
#include "engine/tween/Tween.h"

// What the app's two position kinds share: a move from origin to target with an optional
// effect offset; the kinds differ only in the space they place the element in.
class UIPositionAnimation : public engine::tween::Tween {
 public:
  void OnUpdate(float progress) override;
  void OnEnd() override;
  void Reverse() override;
  // offset(t) = (unit vector from origin to target, or (1, 0), rotated by R) x screen height
  // in this kind's units x f(t).
  engine::tween::Tween& SetEffect(engine::tween::EffectCurve effect,
                                  const engine::Quat& direction) override;
  bool TargetAlive() const override { return transform.Alive(); }
  Reads FrameReads() const override;
  engine::Node* TargetNode() const override { return transform.Get(); }

  engine::tween::NodeTarget transform;
  engine::Vec2 originPosition;
  engine::Vec2 targetPosition;
  // The offset curve; empty = a zero offset.
  std::function<engine::Vec2(float)> effectBehaviour;

 protected:
  UIPositionAnimation(engine::Node& rect, engine::Vec2 origin, engine::Vec2 target, float duration,
                      float screenHeight);
  // Same start, end, duration, easing and effect as another, on another element.
  UIPositionAnimation(engine::Node& rect, const UIPositionAnimation& other);
  virtual void Place(engine::Node& node, engine::Vec2 position) = 0;

 private:
  float screenHeight_;
};
