/*
 * Turns a node by setting its local rotation, either between two orientations or between two plain
 * angles about z. Both ease the progress, add an effect turn and finish exactly on the target.
 */
#include "engine/tween/RotationTween.h"

#include <utility>

namespace engine::tween {

RotationTween::RotationTween(Node& node, Quat origin, Quat target, float duration)
    : Tween(duration), node_(node), origin_(origin), target_(target) {}

void RotationTween::OnUpdate(float progress) {
  Node* n = node_.Get();
  if (!n) return;
  Quat q = Quat::Slerp(origin_, target_, Clamp01(Ease(progress)));
  // Multiplied on the right, the effect turns about an axis in the node's own rotated frame.
  if (HasEffect()) q = (q * Quat::AngleAxis(EffectAt(progress), effectAxis_)).Normalized();
  n->Transform().SetLocalRotation(q);
}

void RotationTween::OnEnd() {
  if (Node* n = node_.Get()) n->Transform().SetLocalRotation(target_);
}

void RotationTween::Reverse() {
  std::swap(origin_, target_);
}

Tween& RotationTween::SetEffect(EffectCurve effect, const Quat& direction) {
  // An unrotated direction leaves z as the effect's axis.
  effectAxis_ = direction.Rotate({0, 0, 1});
  StoreEffect(std::move(effect), direction);
  return *this;
}

AngleTween::AngleTween(Node& node, float originAngle, float targetAngle, float duration)
    : Tween(duration), node_(node), origin_(originAngle), target_(targetAngle) {}

void AngleTween::OnUpdate(float progress) {
  Node* n = node_.Get();
  if (!n) return;
  // Plain numbers are blended, so a range of several full turns is run through whole, which Slerp
  // between two orientations cannot do.
  float angle = Lerp(origin_, target_, Clamp01(Ease(progress))) + EffectAt(progress);
  n->Transform().SetLocalRotation(Quat::AngleAxis(angle, {0, 0, 1}));
}

void AngleTween::OnEnd() {
  if (Node* n = node_.Get()) n->Transform().SetLocalRotation(Quat::AngleAxis(target_, {0, 0, 1}));
}

void AngleTween::Reverse() {
  std::swap(origin_, target_);
}

// The axis stays z whatever the direction.
Tween& AngleTween::SetEffect(EffectCurve effect, const Quat& direction) {
  StoreEffect(std::move(effect), direction);
  return *this;
}

}  // namespace engine::tween
