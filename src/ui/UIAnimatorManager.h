#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/tween/Tweens.h"
#include "ui/UIGlobalPositionAnimation.h"
#include "ui/UIImageAnimation.h"
#include "ui/UILocalPositionAnimation.h"
#include "ui/UIRotationDurationAnimation.h"
#include "ui/UISizeAnimation.h"

template <typename T>
concept UITweenKind = std::derived_from<T, engine::tween::Tween>;

// The app's single entry point to the UI tween library: static operations that
// create tweens of every kind, chain their settings and start, pause, stop and reverse them.
//
// A "rectangle" is the node whose RectTransform the tween moves; a "graphic" / "image" is the
// component. Every factory returns a new tween that is not yet running; every control
// operation returns the tween it was given (with its own type), so calls can be chained.
// Positions of the library's position tweens are fractions of the screen (0..1 across the
// 720 x 1280 reference canvas, origin bottom-left); scales are local scales; rotations are
// local rotations.
class UIAnimatorManager {
 public:
  using Tween = engine::tween::Tween;
  using TweenPtr = engine::tween::TweenPtr;
  using Callback = engine::tween::Callback;
  using Easing = engine::tween::Easing;
  using EffectCurve = engine::tween::EffectCurve;
  using EffectGenerator = engine::tween::EffectGenerator;
  using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

  // ---- set-up and queries ----
  // Creates a node named "UIAnimatorManager" under the parent with the tween driver on it;
  // the driver becomes the one every tween of the parent's world plays on. Returns the node.
  static engine::Node* InitAnimator(engine::Node& parent);
  // The driver the world's tweens play on (none before InitAnimator or after its node is
  // destroyed).
  static engine::tween::TweenDriver* Driver(const engine::World& world);
  // (1 / screen width, 1 / screen height), as every driver records them.
  static engine::Vec2 InvertedScreenDimension();
  // The element's position on the screen divided component-wise by the screen size.
  static engine::Vec2 GetCenter(engine::Node& rect);
  static float GetDuration(const TweenPtr& tween);
  static float GetDelay(const TweenPtr& tween);
  static const std::vector<Callback>& GetOnFinish(const TweenPtr& tween);

  // ---- control (all take the tween first; a missing tween is logged and ignored) ----
  // Resumed if paused, then restarted: progress goes back to the start of the delay and the
  // tween is registered if it is not. So Play always plays from the beginning.
  template <UITweenKind T>
  static std::shared_ptr<T> Play(const std::shared_ptr<T>& tween) {
    if (Require(tween.get(), "Play")) tween->Resume().Restart();
    return tween;
  }
  // Pauses the tween; the flag has no effect.
  template <UITweenKind T>
  static std::shared_ptr<T> Pause(const std::shared_ptr<T>& tween, bool playIfPaused = false) {
    (void)playIfPaused;
    if (Require(tween.get(), "Pause")) tween->Pause();
    return tween;
  }
  // Back to the start of the delay, registered if it is not; the paused state is kept.
  template <UITweenKind T>
  static std::shared_ptr<T> Restart(const std::shared_ptr<T>& tween) {
    if (Require(tween.get(), "Restart")) tween->Restart();
    return tween;
  }
  // Taken off the driver at the end of its next pass, which runs the end callback.
  template <UITweenKind T>
  static std::shared_ptr<T> Stop(const std::shared_ptr<T>& tween) {
    if (Require(tween.get(), "Stop")) tween->Stop();
    return tween;
  }
  // Clear the end callback, pause, stop: off the driver without any callback. A missing
  // tween is ignored (silently).
  template <UITweenKind T>
  static std::shared_ptr<T> Remove(const std::shared_ptr<T>& tween) {
    if (tween) tween->ClearCallbacks().Pause().Stop();
    return tween;
  }
  // Swaps start and end.
  template <UITweenKind T>
  static std::shared_ptr<T> Reverse(const std::shared_ptr<T>& tween) {
    if (Require(tween.get(), "Reverse")) tween->Reverse();
    return tween;
  }
  // Replaces the end callback with: reverse if pingPong, then the library's single play.
  template <UITweenKind T>
  static std::shared_ptr<T> SetLoop(const std::shared_ptr<T>& tween, bool pingPong = false) {
    if (Require(tween.get(), "SetLoop")) tween->SetLoop(pingPong);
    return tween;
  }
  // add = true appends to the end callback list, false replaces the list with it.
  template <UITweenKind T>
  static std::shared_ptr<T> SetCallback(const std::shared_ptr<T>& tween, Callback callback,
                                        bool add = false) {
    if (Require(tween.get(), "SetCallback")) tween->SetCallback(std::move(callback), add);
    return tween;
  }
  template <UITweenKind T>
  static std::shared_ptr<T> SetModifier(const std::shared_ptr<T>& tween, Easing easing) {
    if (Require(tween.get(), "SetModifier")) tween->SetEasing(std::move(easing));
    return tween;
  }
  template <UITweenKind T>
  static std::shared_ptr<T> SetModifier(const std::shared_ptr<T>& tween,
                                        engine::tween::EasingType easing) {
    return SetModifier(tween, engine::tween::MakeEasing(easing));
  }
  template <UITweenKind T>
  static std::shared_ptr<T> SetDelay(const std::shared_ptr<T>& tween, float seconds) {
    if (Require(tween.get(), "SetDelay")) tween->SetDelay(seconds);
    return tween;
  }
  template <UITweenKind T>
  static std::shared_ptr<T> SetEffect(const std::shared_ptr<T>& tween, EffectCurve effect,
                                      const engine::Quat& rotation) {
    if (Require(tween.get(), "SetEffect")) tween->SetEffect(std::move(effect), rotation);
    return tween;
  }
  // Sets the easing of every member of a group.
  static std::shared_ptr<engine::tween::GroupTween> SetGroupModifier(
      const std::shared_ptr<engine::tween::GroupTween>& group, Easing easing);
  // Gives every member of a group an effect made by the generator with an amplitude drawn in
  // [min, max], a bounce count drawn in [minBounce, maxBounce] (both ends included) and a
  // direction of a turn about z by an angle drawn in [minAngle, maxAngle] degrees.
  static std::shared_ptr<engine::tween::GroupTween> SetGroupEffect(
      const std::shared_ptr<engine::tween::GroupTween>& group, const EffectGenerator& generator,
      float max, float min, int maxBounce, int minBounce, float minAngle, float maxAngle);

  // ---- factories of the library's tweens ----
  static std::shared_ptr<engine::tween::PositionTween> Move(engine::Node& rect, engine::Vec2 origin,
                                                            engine::Vec2 target, float duration);
  static std::shared_ptr<engine::tween::PositionTween> MoveTo(engine::Node& rect,
                                                              engine::Vec2 target, float duration);
  static std::shared_ptr<engine::tween::PositionTween> MoveHorizontal(engine::Node& rect,
                                                                      float originX, float targetX,
                                                                      float duration);
  static std::shared_ptr<engine::tween::PositionTween> MoveHorizontalTo(engine::Node& rect,
                                                                        float targetX,
                                                                        float duration);
  static std::shared_ptr<engine::tween::PositionTween> MoveVertical(engine::Node& rect,
                                                                    float originY, float targetY,
                                                                    float duration);
  static std::shared_ptr<engine::tween::PositionTween> MoveVerticalTo(engine::Node& rect,
                                                                      float targetY,
                                                                      float duration);
  static std::shared_ptr<engine::tween::PositionTween> MoveOffset(engine::Node& rect,
                                                                  engine::Vec2 offset,
                                                                  float duration);
  // Cubic Bezier path through the control points p1 and p2.
  static std::shared_ptr<engine::tween::PositionTween> MoveBezier(engine::Node& rect,
                                                                  engine::Vec2 origin,
                                                                  engine::Vec2 target,
                                                                  engine::Vec2 p1, engine::Vec2 p2,
                                                                  float duration);
  // Quadratic Bezier path through the control point p1.
  static std::shared_ptr<engine::tween::PositionTween> MoveBezier(engine::Node& rect,
                                                                  engine::Vec2 origin,
                                                                  engine::Vec2 target,
                                                                  engine::Vec2 p1, float duration);
  static std::shared_ptr<engine::tween::ScaleTween> Scale(engine::Node& rect, engine::Vec3 origin,
                                                          engine::Vec3 target, float duration);
  static std::shared_ptr<engine::tween::ScaleTween> ScaleTo(engine::Node& rect, engine::Vec3 target,
                                                            float duration);
  static std::shared_ptr<engine::tween::ScaleTween> ScaleOffset(engine::Node& rect,
                                                                engine::Vec3 offset,
                                                                float duration);
  static std::shared_ptr<engine::tween::RotationTween> Rotate(engine::Node& rect,
                                                              const engine::Quat& origin,
                                                              const engine::Quat& target,
                                                              float duration);
  static std::shared_ptr<engine::tween::RotationTween> RotateTo(engine::Node& rect,
                                                                const engine::Quat& target,
                                                                float duration);
  static std::shared_ptr<engine::tween::RotationTween> RotateOffset(engine::Node& rect,
                                                                    const engine::Quat& offset,
                                                                    float duration);
  static std::shared_ptr<engine::tween::AngleTween> Rotate(engine::Node& rect, float originAngle,
                                                           float targetAngle, float duration);
  static std::shared_ptr<engine::tween::AngleTween> RotateTo(engine::Node& rect, float targetAngle,
                                                             float duration);
  static std::shared_ptr<engine::tween::AngleTween> RotateOffset(engine::Node& rect,
                                                                 float offsetAngle, float duration);
  static std::shared_ptr<engine::tween::ColorTween> ChangeColor(engine::Graphic& graphic,
                                                                engine::Color origin,
                                                                engine::Color target,
                                                                float duration);
  static std::shared_ptr<engine::tween::ColorTween> ChangeColorTo(engine::Graphic& graphic,
                                                                  engine::Color target,
                                                                  float duration);
  static std::shared_ptr<engine::tween::ColorTween> FadeIn(engine::Graphic& graphic,
                                                           float duration);
  static std::shared_ptr<engine::tween::ColorTween> FadeOut(engine::Graphic& graphic,
                                                            float duration);
  static std::shared_ptr<engine::tween::GroupTween> GroupAnimation(std::vector<TweenPtr> tweens);

  // ---- factories of the app's own tweens ----
  static std::shared_ptr<UIGlobalPositionAnimation> GlobalMove(engine::Node& rect,
                                                               engine::Vec2 origin,
                                                               engine::Vec2 target, float duration);
  static std::shared_ptr<UILocalPositionAnimation> LocalMove(engine::Node& rect,
                                                             engine::Vec2 origin,
                                                             engine::Vec2 target, float duration);
  static std::shared_ptr<UIRotationDurationAnimation> RotateDuration(engine::Node& rect,
                                                                     float originAngle,
                                                                     float targetAngle,
                                                                     float duration);
  static std::shared_ptr<UISizeAnimation> ReSizeTo(engine::Node& rect, engine::Vec2 originSize,
                                                   engine::Vec2 targetSize, float duration);
  // A null image gives a tween that is dropped on its first pass.
  static std::shared_ptr<UIImageAnimation> ImageSprite(engine::Image* image, Sprites sprites,
                                                       float duration);
  static std::shared_ptr<UIImageAnimation> ImageSprite(engine::Image& image, Sprites sprites,
                                                       float duration) {
    return ImageSprite(&image, std::move(sprites), duration);
  }

 private:
  static bool Require(const Tween* tween, const char* operation);
};
