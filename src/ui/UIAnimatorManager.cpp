/*
 * Builds the UI tweens and carries out the operations that need no template. The factories for the
 * library's tweens funnel into a few base calls: the "To" and "Offset" variants read the element's
 * present state, work out a start and an end, and hand both to the plain variant. Nothing here
 * starts a tween; the caller passes the returned pointer to Play, which registers it. InitAnimator
 * has to run first for a world, since before that the world has no driver to play on. The class
 * holds no tween itself, so ownership lies in the shared pointers it returns.
 */
#include "ui/UIAnimatorManager.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/World.h"

using engine::Node;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
namespace tw = engine::tween;

// The node is created in the parent's world, and MakeCurrent is the step that ties the new driver
// to that world. Without it the component would exist but would not be made the one that tweens
// play on.
Node* UIAnimatorManager::InitAnimator(Node& parent) {
  Node* node = Node::Create(parent.GetWorld(), "UIAnimatorManager", &parent);
  node->AddComponent<tw::TweenDriver>()->MakeCurrent();
  return node;
}

tw::TweenDriver* UIAnimatorManager::Driver(const engine::World& world) {
  return tw::TweenDriver::Of(world);
}

// Multiplying by these factors turns reference pixels into screen fractions, so callers need no
// division of their own.
Vec2 UIAnimatorManager::InvertedScreenDimension() {
  // Every driver records the reference canvas.
  return {1.0f / engine::kReferenceWidth, 1.0f / engine::kReferenceHeight};
}

// Gives the 0..1 coordinates that Move expects. On the 720 x 1280 canvas an element at pixel (360,
// 640) yields (0.5, 0.5).
Vec2 UIAnimatorManager::GetCenter(Node& rect) {
  return Vec2::Scale(rect.Transform().ScreenPosition(), InvertedScreenDimension());
}

// Shared null check for the control operations and queries. It takes a raw pointer so that a
// shared pointer to any tween type can be tested through get(). A missing tween logs, for example,
// "UIAnimatorManager.Play: no tween", and the false result tells the caller to skip its work.
bool UIAnimatorManager::Require(const Tween* tween, const char* operation) {
  if (tween) return true;
  engine::Log::Error(std::string("UIAnimatorManager.") + operation + ": no tween");
  return false;
}

// A missing tween gives 0, which a caller can't tell from a real zero duration except by the
// logged error.
float UIAnimatorManager::GetDuration(const TweenPtr& tween) {
  return Require(tween.get(), "GetDuration") ? tween->Duration() : 0.0f;
}

float UIAnimatorManager::GetDelay(const TweenPtr& tween) {
  return Require(tween.get(), "GetDelay") ? tween->Delay() : 0.0f;
}

const std::vector<UIAnimatorManager::Callback>& UIAnimatorManager::GetOnFinish(
    const TweenPtr& tween) {
  // Static because the function returns a reference: an ordinary local vector would be destroyed
  // on return and leave the caller with a dangling one.
  static const std::vector<Callback> kNone;
  return Require(tween.get(), "GetOnFinish") ? tween->OnFinish() : kNone;
}

std::shared_ptr<tw::GroupTween> UIAnimatorManager::SetGroupModifier(
    const std::shared_ptr<tw::GroupTween>& group, Easing easing) {
  if (!Require(group.get(), "SetGroupModifier")) return group;
  // The easing is passed as a copy and not moved, because the next member needs it too.
  for (const auto& m : group->Members()) m->SetEasing(easing);
  return group;
}

std::shared_ptr<tw::GroupTween> UIAnimatorManager::SetGroupEffect(
    const std::shared_ptr<tw::GroupTween>& group, const EffectGenerator& generator, float max,
    float min, int maxBounce, int minBounce, float minAngle, float maxAngle) {
  // A missing group is logged, while an empty generator returns silently; in both cases the group
  // comes back unchanged. The test must come before the loop, as calling an empty std::function
  // throws.
  if (!Require(group.get(), "SetGroupEffect") || !generator) return group;
  for (const auto& m : group->Members()) {
    // Drawn inside the loop, so members get separate values. Sorting the two limits first lets
    // them be given in either order.
    float amplitude = engine::Random::Range(std::min(min, max), std::max(min, max));
    // The integer draw leaves out its upper limit, hence the + 1: limits 1 and 3 become Range(1,
    // 4), which can give 1, 2 or 3.
    int bounce =
        engine::Random::Range(std::min(minBounce, maxBounce), std::max(minBounce, maxBounce) + 1);
    float angle = engine::Random::Range(std::min(minAngle, maxAngle), std::max(minAngle, maxAngle));
    m->SetEffect(generator(amplitude, bounce), Quat::Euler(0, 0, angle));
  }
  return group;
}

// ---- the library's tweens ----

std::shared_ptr<tw::PositionTween> UIAnimatorManager::Move(Node& rect, Vec2 origin, Vec2 target,
                                                           float duration) {
  return std::make_shared<tw::PositionTween>(rect, origin, target, duration);
}

// The start is read now, when the tween is created, not when it is played. If the element moves in
// between, the tween still begins from the old place.
std::shared_ptr<tw::PositionTween> UIAnimatorManager::MoveTo(Node& rect, Vec2 target,
                                                             float duration) {
  return Move(rect, GetCenter(rect), target, duration);
}

std::shared_ptr<tw::PositionTween> UIAnimatorManager::MoveHorizontal(Node& rect, float originX,
                                                                     float targetX,
                                                                     float duration) {
  // One y serves both ends, so the path stays level at the element's height at creation.
  float y = GetCenter(rect).y;
  return Move(rect, {originX, y}, {targetX, y}, duration);
}

std::shared_ptr<tw::PositionTween> UIAnimatorManager::MoveHorizontalTo(Node& rect, float targetX,
                                                                       float duration) {
  Vec2 c = GetCenter(rect);
  return Move(rect, c, {targetX, c.y}, duration);
}

std::shared_ptr<tw::PositionTween> UIAnimatorManager::MoveVertical(Node& rect, float originY,
                                                                   float targetY, float duration) {
  float x = GetCenter(rect).x;
  return Move(rect, {x, originY}, {x, targetY}, duration);
}

std::shared_ptr<tw::PositionTween> UIAnimatorManager::MoveVerticalTo(Node& rect, float targetY,
                                                                     float duration) {
  Vec2 c = GetCenter(rect);
  return Move(rect, c, {c.x, targetY}, duration);
}

// The offset is a fraction of the screen, not pixels: from (0.5, 0.5) an offset of (0.25, 0) ends
// at (0.75, 0.5), which is 180 reference pixels to the right.
std::shared_ptr<tw::PositionTween> UIAnimatorManager::MoveOffset(Node& rect, Vec2 offset,
                                                                 float duration) {
  Vec2 c = GetCenter(rect);
  return Move(rect, c, c + offset, duration);
}

// The control points come after the target in the argument list, although they shape the path
// between origin and target. The number of points picks the overload: two here, one below.
std::shared_ptr<tw::PositionTween> UIAnimatorManager::MoveBezier(Node& rect, Vec2 origin,
                                                                 Vec2 target, Vec2 p1, Vec2 p2,
                                                                 float duration) {
  return std::make_shared<tw::PositionTween>(rect, origin, target, p1, p2, duration);
}

std::shared_ptr<tw::PositionTween> UIAnimatorManager::MoveBezier(Node& rect, Vec2 origin,
                                                                 Vec2 target, Vec2 p1,
                                                                 float duration) {
  return std::make_shared<tw::PositionTween>(rect, origin, target, p1, duration);
}

std::shared_ptr<tw::ScaleTween> UIAnimatorManager::Scale(Node& rect, Vec3 origin, Vec3 target,
                                                         float duration) {
  return std::make_shared<tw::ScaleTween>(rect, origin, target, duration);
}

std::shared_ptr<tw::ScaleTween> UIAnimatorManager::ScaleTo(Node& rect, Vec3 target,
                                                           float duration) {
  return Scale(rect, rect.Transform().LocalScale(), target, duration);
}

// The offset is added, not multiplied: a scale of (1, 1, 1) with offset (0.5, 0.5, 0) grows to
// (1.5, 1.5, 1).
std::shared_ptr<tw::ScaleTween> UIAnimatorManager::ScaleOffset(Node& rect, Vec3 offset,
                                                               float duration) {
  Vec3 s = rect.Transform().LocalScale();
  return Scale(rect, s, s + offset, duration);
}

std::shared_ptr<tw::RotationTween> UIAnimatorManager::Rotate(Node& rect, const Quat& origin,
                                                             const Quat& target, float duration) {
  return std::make_shared<tw::RotationTween>(rect, origin, target, duration);
}

std::shared_ptr<tw::RotationTween> UIAnimatorManager::RotateTo(Node& rect, const Quat& target,
                                                               float duration) {
  return Rotate(rect, rect.Transform().LocalRotation(), target, duration);
}

std::shared_ptr<tw::RotationTween> UIAnimatorManager::RotateOffset(Node& rect, const Quat& offset,
                                                                   float duration) {
  Quat q = rect.Transform().LocalRotation();
  // The order of the factors matters, as quaternion products don't commute. Normalizing removes
  // rounding error, so the end stays a unit quaternion.
  return Rotate(rect, q, (q * offset).Normalized(), duration);
}

std::shared_ptr<tw::AngleTween> UIAnimatorManager::Rotate(Node& rect, float originAngle,
                                                          float targetAngle, float duration) {
  return std::make_shared<tw::AngleTween>(rect, originAngle, targetAngle, duration);
}

// Both angles are passed on as they are, with no choice of the shorter way round: a current z of
// 350 and a target of 10 are handed over as 350 and 10.
std::shared_ptr<tw::AngleTween> UIAnimatorManager::RotateTo(Node& rect, float targetAngle,
                                                            float duration) {
  return Rotate(rect, rect.Transform().LocalEulerAngles().z, targetAngle, duration);
}

std::shared_ptr<tw::AngleTween> UIAnimatorManager::RotateOffset(Node& rect, float offsetAngle,
                                                                float duration) {
  float z = rect.Transform().LocalEulerAngles().z;
  // The sum is not wrapped to 360. With z at 350 and an offset of 30 the end is 380, which keeps
  // the size and sign of the requested turn.
  return Rotate(rect, z, z + offsetAngle, duration);
}

std::shared_ptr<tw::ColorTween> UIAnimatorManager::ChangeColor(engine::Graphic& graphic,
                                                               engine::Color origin,
                                                               engine::Color target,
                                                               float duration) {
  return std::make_shared<tw::ColorTween>(graphic, origin, target, duration);
}

// The start colour is the graphic's colour at creation, so a later change to the graphic does not
// alter it.
std::shared_ptr<tw::ColorTween> UIAnimatorManager::ChangeColorTo(engine::Graphic& graphic,
                                                                 engine::Color target,
                                                                 float duration) {
  return ChangeColor(graphic, graphic.GetColor(), target, duration);
}

std::shared_ptr<tw::ColorTween> UIAnimatorManager::FadeIn(engine::Graphic& graphic,
                                                          float duration) {
  return tw::ColorTween::FadeIn(graphic, duration);
}

std::shared_ptr<tw::ColorTween> UIAnimatorManager::FadeOut(engine::Graphic& graphic,
                                                           float duration) {
  return tw::ColorTween::FadeOut(graphic, duration);
}

// The list is moved in, but the tweens stay shared: a caller that kept a pointer to a member still
// sees and changes the same object as the group.
std::shared_ptr<tw::GroupTween> UIAnimatorManager::GroupAnimation(std::vector<TweenPtr> tweens) {
  return std::make_shared<tw::GroupTween>(std::move(tweens));
}

// ---- the app's own tweens ----

std::shared_ptr<UIGlobalPositionAnimation> UIAnimatorManager::GlobalMove(Node& rect, Vec2 origin,
                                                                         Vec2 target,
                                                                         float duration) {
  return std::make_shared<UIGlobalPositionAnimation>(rect, origin, target, duration);
}

std::shared_ptr<UILocalPositionAnimation> UIAnimatorManager::LocalMove(Node& rect, Vec2 origin,
                                                                       Vec2 target,
                                                                       float duration) {
  return std::make_shared<UILocalPositionAnimation>(rect, origin, target, duration);
}

std::shared_ptr<UIRotationDurationAnimation> UIAnimatorManager::RotateDuration(Node& rect,
                                                                               float originAngle,
                                                                               float targetAngle,
                                                                               float duration) {
  return std::make_shared<UIRotationDurationAnimation>(rect, originAngle, targetAngle, duration);
}

// Unlike the other "To" factories this one needs both sizes from the caller; the element's current
// size is not read.
std::shared_ptr<UISizeAnimation> UIAnimatorManager::ReSizeTo(Node& rect, Vec2 originSize,
                                                             Vec2 targetSize, float duration) {
  return std::make_shared<UISizeAnimation>(rect, originSize, targetSize, duration);
}

// The duration covers the whole run, not one frame: 8 sprites over 2 seconds stay up for about
// 0.25 seconds each.
std::shared_ptr<UIImageAnimation> UIAnimatorManager::ImageSprite(engine::Image* image,
                                                                 Sprites sprites, float duration) {
  return std::make_shared<UIImageAnimation>(image, std::move(sprites), duration);
}
