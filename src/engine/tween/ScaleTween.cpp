/*
 * Blends a node's local scale from one value to another, adding any effect offset after the
 * clamped blend, so the effect may overshoot either end.
 */
#include "engine/tween/ScaleTween.h"

#include <utility>

namespace engine::tween {

ScaleTween::ScaleTween(Node& node, Vec3 origin, Vec3 target, float duration)
    : Tween(duration), node_(node), origin_(origin), target_(target) {}

void ScaleTween::OnUpdate(float progress) {
  Node* n = node_.Get();
  if (!n) return;
  Vec3 s = Vec3::Lerp(origin_, target_, Clamp01(Ease(progress)));
  if (HasEffect()) s += effectDir_ * EffectAt(progress);
  n->Transform().SetLocalScale(s);
}

void ScaleTween::OnEnd() {
  if (Node* n = node_.Get()) n->Transform().SetLocalScale(target_);
}

void ScaleTween::Reverse() {
  std::swap(origin_, target_);
}

Tween& ScaleTween::SetEffect(EffectCurve effect, const Quat& direction) {
  Vec3 d = target_ - origin_;
  float len = d.Length();
  // Equal scales give no direction and a division by zero, so the unit diagonal stands in; from
  // (1, 1, 1) to (3, 1, 1) the result is (1, 0, 0).
  d = len > 1e-6f ? d / len : Vec3{1, 1, 1} / 1.7320508f;
  effectDir_ = direction.Rotate(d);
  StoreEffect(std::move(effect), direction);
  return *this;
}

}  // namespace engine::tween
