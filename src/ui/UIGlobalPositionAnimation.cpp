/*
 * Adapts the shared position tween to world space by supplying the screen height in world units
 * and the write to the node.
 */
#include "ui/UIGlobalPositionAnimation.h"

#include "engine/Node.h"
#include "engine/RectTransform.h"

// The last argument is 1280 / 128 = 10 units.
UIGlobalPositionAnimation::UIGlobalPositionAnimation(engine::Node& rect, engine::Vec2 origin,
                                                     engine::Vec2 target, float duration)
    : UIPositionAnimation(rect, origin, target, duration,
                          engine::kReferenceHeight / engine::kPixelsPerUnit) {}

void UIGlobalPositionAnimation::Place(engine::Node& node, engine::Vec2 position) {
  node.Transform().SetPosition(engine::Vec3(position, 0));
}
