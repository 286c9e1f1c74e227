#include "ui/UIGlobalPositionAnimation.h"

#include <utility>

#include "engine/RectTransform.h"
#include "ui/UIPositionEffect.h"

using engine::Vec2;
using engine::Vec3;

UIGlobalPositionAnimation::UIGlobalPositionAnimation(engine::Node& rect, Vec2 origin, Vec2 target,
                                                     float duration)
    : Tween(duration), transform(rect), originPosition(origin), targetPosition(target) {}

UIGlobalPositionAnimation::UIGlobalPositionAnimation(engine::Node& rect,
                                                     const UIGlobalPositionAnimation& other)
    : Tween(other.Duration()),
      transform(rect),
      originPosition(other.originPosition),
      targetPosition(other.targetPosition),
      effectBehaviour(other.effectBehaviour) {
  SetEasing(other.GetEasing());
  StoreEffect(other.Effect(), other.EffectDirection());
}

void UIGlobalPositionAnimation::OnUpdate(float progress) {
  engine::Node* n = transform.Get();
  if (!n) return;
  Vec2 p = Vec2::Lerp(originPosition, targetPosition, engine::Clamp01(Ease(progress)));
  if (effectBehaviour) p += effectBehaviour(progress);
  n->Transform().SetPosition(Vec3(p, 0));
}

void UIGlobalPositionAnimation::OnEnd() {
  if (engine::Node* n = transform.Get()) n->Transform().SetPosition(Vec3(targetPosition, 0));
}

void UIGlobalPositionAnimation::Reverse() {
  std::swap(originPosition, targetPosition);
}

engine::tween::Tween& UIGlobalPositionAnimation::SetEffect(engine::tween::EffectCurve effect,
                                                           const engine::Quat& direction) {
  effectBehaviour = ui_detail::PositionEffect(originPosition, targetPosition, effect, direction,
                                              engine::kReferenceHeight / engine::kPixelsPerUnit);
  StoreEffect(std::move(effect), direction);
  return *this;
}
