/*
 * Moves a node from one position to another over a tween, with an optional offset curve added on
 * the way. OnUpdate computes each frame's position and hands it to the subclass's Place, while
 * OnEnd puts the node exactly on the target, without the offset.
 */
#include "ui/UIPositionAnimation.h"

#include <utility>

#include "ui/UIPositionEffect.h"

using engine::Vec2;

UIPositionAnimation::UIPositionAnimation(engine::Node& rect, Vec2 origin, Vec2 target,
                                         float duration, float screenHeight)
    : Tween(duration),
      transform(rect),
      originPosition(origin),
      targetPosition(target),
      screenHeight_(screenHeight) {}

UIPositionAnimation::UIPositionAnimation(engine::Node& rect, const UIPositionAnimation& other)
    : Tween(other.Duration()),
      transform(rect),
      originPosition(other.originPosition),
      targetPosition(other.targetPosition),
      effectBehaviour(other.effectBehaviour),
      screenHeight_(other.screenHeight_) {
  SetEasing(other.GetEasing());
  // Uses StoreEffect, not SetEffect: the built curve was copied above, so the offset isn't
  // computed again.
  StoreEffect(other.Effect(), other.EffectDirection());
}

void UIPositionAnimation::OnUpdate(float progress) {
  engine::Node* n = transform.Get();
  if (!n) return;
  // Easing is clamped to 0..1, so only the effect, which takes the raw progress, can leave the
  // line.
  Vec2 p = Vec2::Lerp(originPosition, targetPosition, engine::Clamp01(Ease(progress)));
  if (effectBehaviour) p += effectBehaviour(progress);
  Place(*n, p);
}

engine::tween::Tween::Reads UIPositionAnimation::FrameReads() const {
  if (const auto* curve = effectBehaviour.target<ui_detail::OffsetCurve>())
    return {curve, sizeof(*curve)};
  return Tween::FrameReads();
}

void UIPositionAnimation::OnEnd() {
  if (engine::Node* n = transform.Get()) Place(*n, targetPosition);
}

void UIPositionAnimation::Reverse() {
  std::swap(originPosition, targetPosition);
}

engine::tween::Tween& UIPositionAnimation::SetEffect(engine::tween::EffectCurve effect,
                                                     const engine::Quat& direction) {
  // Build the curve before the move below empties effect.
  effectBehaviour =
      ui_detail::PositionEffect(originPosition, targetPosition, effect, direction, screenHeight_);
  StoreEffect(std::move(effect), direction);
  return *this;
}
