#pragma once

#include "ui/UIPositionAnimation.h"

// Moves an element in world (camera) coordinates: origin at the screen centre, y up, 1 unit
// = 128 reference pixels (the screen is 10 units high). The world z becomes 0.
class UIGlobalPositionAnimation : public UIPositionAnimation {
 public:
  UIGlobalPositionAnimation(engine::Node& rect, engine::Vec2 origin, engine::Vec2 target,
                            float duration);
  UIGlobalPositionAnimation(engine::Node& rect, const UIGlobalPositionAnimation& other)
      : UIPositionAnimation(rect, other) {}
  std::string Describe() const override { return "UIGlobalPositionAnimation"; }

 protected:
  void Place(engine::Node& node, engine::Vec2 position) override;
};
