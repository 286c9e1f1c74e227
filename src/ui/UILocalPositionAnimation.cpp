/*
 * Supplies the local-space placement for the shared origin-to-target move, and passes the
 * reference height so that effect offsets use the same units as the positions.
 */
#include "ui/UILocalPositionAnimation.h"

#include "engine/Node.h"
#include "engine/RectTransform.h"

UILocalPositionAnimation::UILocalPositionAnimation(engine::Node& rect, engine::Vec2 origin,
                                                   engine::Vec2 target, float duration)
    : UIPositionAnimation(rect, origin, target, duration, engine::kReferenceHeight) {}

void UILocalPositionAnimation::Place(engine::Node& node, engine::Vec2 position) {
  node.Transform().SetLocalPosition(engine::Vec3(position, 0));
}
