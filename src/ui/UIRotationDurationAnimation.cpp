/*
 * Turns a node about z by interpolating the angle itself and building the rotation from it
 * afterwards, which is what keeps turns beyond 360 degrees. An effect adds degrees during the
 * updates, and the end sets the plain target angle.
 */
#include "ui/UIRotationDurationAnimation.h"

#include <utility>

#include "engine/RectTransform.h"

using engine::Quat;
using engine::Vec3;

UIRotationDurationAnimation::UIRotationDurationAnimation(engine::Node& rect, float origin,
                                                         float target, float duration)
    : Tween(duration), transform(rect), originAngle(origin), targetAngle(target) {}

UIRotationDurationAnimation::UIRotationDurationAnimation(engine::Node& rect,
                                                         const UIRotationDurationAnimation& other)
    : Tween(other.Duration()),
      transform(rect),
      originAngle(other.originAngle),
      targetAngle(other.targetAngle) {}

void UIRotationDurationAnimation::OnUpdate(float progress) {
  engine::Node* n = transform.Get();
  if (!n) return;
  // Halfway from 0 to 720 with linear easing this is 360; interpolating between the two end
  // rotations would show no turn at all.
  float angle = engine::Lerp(originAngle, targetAngle, engine::Clamp01(Ease(progress)));
  Quat q = Quat::AngleAxis(angle, Vec3{0, 0, 1});
  // Both rotations share the z axis, so their angles add: 90 with an effect of 10 gives 100
  // degrees.
  if (effectBehaviour) q = q * Quat::AngleAxis(effectBehaviour(progress).x, Vec3{0, 0, 1});
  n->Transform().SetLocalRotation(q);
}

void UIRotationDurationAnimation::OnEnd() {
  if (engine::Node* n = transform.Get())
    n->Transform().SetLocalRotation(Quat::AngleAxis(targetAngle, Vec3{0, 0, 1}));
}

void UIRotationDurationAnimation::Reverse() {
  std::swap(originAngle, targetAngle);
}

engine::tween::Tween& UIRotationDurationAnimation::SetEffect(engine::tween::EffectCurve effect,
                                                             const engine::Quat& direction) {
  if (effect) {
    // The lambda needs its own copy, because the parameter is moved into the base below.
    auto f = effect;
    effectBehaviour = [f](float t) { return engine::Vec2{f(t), 0}; };
  } else {
    effectBehaviour = {};
  }
  StoreEffect(std::move(effect), direction);
  return *this;
}
