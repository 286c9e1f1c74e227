#include "ui/UILocalPositionAnimation.h"

#include <utility>

#include "engine/RectTransform.h"
#include "ui/UIPositionEffect.h"

using engine::Vec2;
using engine::Vec3;

UILocalPositionAnimation::UILocalPositionAnimation(engine::Node& rect, Vec2 origin, Vec2 target,
                                                   float duration)
    : Tween(duration), transform(rect), originPosition(origin), targetPosition(target) {}

UILocalPositionAnimation::UILocalPositionAnimation(engine::Node& rect,
                                                   const UILocalPositionAnimation& other)
    : Tween(other.Duration()),
      transform(rect),
      originPosition(other.originPosition),
      targetPosition(other.targetPosition),
      effectBehaviour(other.effectBehaviour) {
  SetEasing(other.GetEasing());
  StoreEffect(other.Effect(), other.EffectDirection());
}

void UILocalPositionAnimation::OnUpdate(float progress) {
  engine::Node* n = transform.Get();
  if (!n) return;
  Vec2 p = Vec2::Lerp(originPosition, targetPosition, engine::Clamp01(Ease(progress)));
  if (effectBehaviour) p += effectBehaviour(progress);
  n->Transform().SetLocalPosition(Vec3(p, 0));
}

void UILocalPositionAnimation::OnEnd() {
  if (engine::Node* n = transform.Get()) n->Transform().SetLocalPosition(Vec3(targetPosition, 0));
}

void UILocalPositionAnimation::Reverse() {
  std::swap(originPosition, targetPosition);
}

engine::tween::Tween& UILocalPositionAnimation::SetEffect(engine::tween::EffectCurve effect,
                                                          const engine::Quat& direction) {
  effectBehaviour = ui_detail::PositionEffect(originPosition, targetPosition, effect, direction,
                                              engine::kReferenceHeight);
  StoreEffect(std::move(effect), direction);
  return *this;
}
