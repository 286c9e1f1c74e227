/*
 * Interpolates a rectangle's size delta between two sizes, skipping a node that is gone, and sets
 * the exact target at the end. Reverse swaps the two sizes, so the same update code then runs the
 * other way.
 */
#include "ui/UISizeAnimation.h"

#include <utility>

#include "engine/RectTransform.h"

using engine::Vec2;

UISizeAnimation::UISizeAnimation(engine::Node& rect, Vec2 origin, Vec2 target, float duration)
    : Tween(duration), transform(rect), originSize(origin), targetSize(target) {}

UISizeAnimation::UISizeAnimation(engine::Node& rect, const UISizeAnimation& other)
    : Tween(other.Duration()),
      transform(rect),
      originSize(other.originSize),
      targetSize(other.targetSize) {}

void UISizeAnimation::OnUpdate(float progress) {
  engine::Node* n = transform.Get();
  if (!n) return;
  // The eased value is clamped, so the size stays between the two ends even when the easing
  // overshoots.
  Vec2 s = Vec2::Lerp(originSize, targetSize, engine::Clamp01(Ease(progress)));
  if (effectBehaviour) s += effectBehaviour(progress);
  n->Transform().SetSizeDelta(s);
}

void UISizeAnimation::OnEnd() {
  if (engine::Node* n = transform.Get()) n->Transform().SetSizeDelta(targetSize);
}

void UISizeAnimation::Reverse() {
  std::swap(originSize, targetSize);
}
