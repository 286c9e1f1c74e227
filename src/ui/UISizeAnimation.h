#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/tween/Target.h"
#include "engine/tween/Tween.h"

// Changes the size delta of an element's rectangle. Effects are ignored: the kind
// has no SetEffect of its own, so its offset stays zero.
class UISizeAnimation : public engine::tween::Tween {
 public:
  UISizeAnimation(engine::Node& rect, engine::Vec2 originSize, engine::Vec2 targetSize,
                  float duration);
  // Same sizes and duration as another, on another element.
  UISizeAnimation(engine::Node& rect, const UISizeAnimation& other);

  void OnUpdate(float progress) override;
  void OnEnd() override;
  void Reverse() override;
  bool TargetAlive() const override { return transform.Alive(); }
  engine::Node* TargetNode() const override { return transform.Get(); }
  std::string Describe() const override { return "UISizeAnimation"; }

  engine::tween::NodeTarget transform;
  engine::Vec2 originSize;
  engine::Vec2 targetSize;
  std::function<engine::Vec2(float)> effectBehaviour;  // always empty (zero)
};
