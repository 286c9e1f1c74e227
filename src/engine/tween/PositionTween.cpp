/*
 * Moves a node along a path held in screen fractions: each update eases the progress, finds the
 * point, scales it to reference pixels, adds the effect offset and sets the world position.
 */
#include "engine/tween/PositionTween.h"

#include <utility>

#include "engine/RectTransform.h"

namespace engine::tween {
namespace {
constexpr Vec2 kScreen{kReferenceWidth, kReferenceHeight};
}

PositionTween::PositionTween(Node& node, Vec2 origin, Vec2 target, float duration)
    : Tween(duration), node_(node), path_(Path::Line), origin_(origin), target_(target) {}

PositionTween::PositionTween(Node& node, Vec2 origin, Vec2 target, Vec2 p1, float duration)
    : Tween(duration),
      node_(node),
      path_(Path::Quadratic),
      origin_(origin),
      target_(target),
      p1_(p1) {}

PositionTween::PositionTween(Node& node, Vec2 origin, Vec2 target, Vec2 p1, Vec2 p2, float duration)
    : Tween(duration),
      node_(node),
      path_(Path::Cubic),
      origin_(origin),
      target_(target),
      p1_(p1),
      p2_(p2) {}

// The clamp keeps an easing that overshoots from leaving the path. The Bezier weights add up to 1:
// halfway, the quadratic takes 0.25, 0.5 and 0.25.
Vec2 PositionTween::PointAt(float e) const {
  float t = Clamp01(e);
  float u = 1 - t;
  switch (path_) {
    case Path::Line:
      return Vec2::Lerp(origin_, target_, t);
    case Path::Quadratic:
      return origin_ * (u * u) + p1_ * (2 * u * t) + target_ * (t * t);
    case Path::Cubic:
      return origin_ * (u * u * u) + p1_ * (3 * u * u * t) + p2_ * (3 * u * t * t) +
             target_ * (t * t * t);
  }
  return target_;
}

void PositionTween::Place(Vec2 screenPixels) const {
  if (Node* n = node_.Get()) n->Transform().SetPosition(ScreenToWorld(screenPixels, 0));
}

void PositionTween::OnUpdate(float progress) {
  Vec2 px = Vec2::Scale(PointAt(Ease(progress)), kScreen);
  // The effect follows linear progress, not the eased one.
  if (HasEffect()) px += effectPixels_ * EffectAt(progress);
  Place(px);
}

void PositionTween::OnEnd() {
  Place(Vec2::Scale(target_, kScreen));
}

// A cubic path needs its control points swapped to retrace the same curve; a quadratic has just
// one.
void PositionTween::Reverse() {
  std::swap(origin_, target_);
  if (path_ == Path::Cubic) std::swap(p1_, p2_);
}

Tween& PositionTween::SetEffect(EffectCurve effect, const Quat& direction) {
  // Scaled before normalising, since width and height differ. Moving from (0, 0) to (0.5, 0)
  // without rotation gives (1280, 0), so a curve value of 0.1 shifts by 128 pixels.
  Vec2 d = Vec2::Scale(target_ - origin_, kScreen);
  float len = d.Length();
  d = len > 1e-6f ? d / len : Vec2{1, 0};
  Vec2 r = direction.Rotate(Vec3(d, 0)).xy();
  effectPixels_ = r * kReferenceHeight;
  StoreEffect(std::move(effect), direction);
  return *this;
}

}  // namespace engine::tween
