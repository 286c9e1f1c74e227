#pragma once

#include "ui/UIPositionAnimation.h"

// Moves an element in local coordinates: relative to the parent's pivot, in reference pixels
// (the screen is 1280 high). The local z becomes 0.
class UILocalPositionAnimation : public UIPositionAnimation {
 public:
  UILocalPositionAnimation(engine::Node& rect, engine::Vec2 origin, engine::Vec2 target,
                           float duration);
  UILocalPositionAnimation(engine::Node& rect, const UILocalPositionAnimation& other)
      : UIPositionAnimation(rect, other) {}
  std::string Describe() const override { return "UILocalPositionAnimation"; }

 protected:
  void Place(engine::Node& node, engine::Vec2 position) override;
};
