#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Effects.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace engine::tween {

class TweenDriver;

using Callback = std::function<void()>;

// The base of every tween: one element moved, scaled, rotated, recoloured or re-sprited
// over a duration. A tween is a handle (std::shared_ptr) that outlives its runs: it is
// registered with the driver only while it plays and can be played again at any time. It plays
// on the driver of its element's world; a tween without an element plays on the driver it was
// given (SetDriver).
//
// Progress is normalised time: 0 at the start, 1 at the end, negative while the delay runs
// (it starts at -delay / duration). Every frame the driver adds frame time / duration; while
// progress is below 0 the tween shows its start state (OnUpdate(0)), when it reaches 1 it
// shows its end state (OnEnd) and, after the driver's whole pass, it is taken off and its end
// callbacks run.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  static constexpr float kMinDuration = 0.0000001f;

  explicit Tween(float duration);
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // ---- the element's side: what a kind overrides ----
  // Called every frame while the tween runs, with linear progress in 0..1 (0 during the
  // delay). A kind applies its easing (Ease) and its effect itself.
  virtual void OnUpdate(float progress) = 0;
  // Called once when progress reaches 1: show the end state.
  virtual void OnEnd() = 0;
  // Swap start and end.
  virtual void Reverse() = 0;
  // Install an effect curve with a direction. Kinds that do not override ignore effects.
  virtual Tween& SetEffect(EffectCurve effect, const Quat& direction);
  // False once the element the tween moves has been destroyed (or was never set): the
  // driver then drops the tween without touching the element or running its end callbacks.
  virtual bool TargetAlive() const { return true; }
  // The element's node while it lives (none for a tween without an element): the world whose
  // driver the tween plays on, and where the driver looks ahead in memory.
  virtual Node* TargetNode() const { return nullptr; }
  // The component the tween writes, when it writes one (a graphic's colour, an image's sprite).
  virtual const Component* TargetComponent() const { return nullptr; }
  // A short text naming the tween for log lines.
  virtual std::string Describe() const;
  // Memory outside the tween that a frame reads (an effect, an easing that is not a plain
  // function, a kind's frames), for the driver to fetch ahead; none by default.
  struct Reads {
    const void* at = nullptr;
    size_t bytes = 0;
  };
  virtual Reads FrameReads() const;

  // ---- properties ----
  float Progress() const { return progress_; }
  void SetProgress(float progress) { progress_ = progress; }
  float Duration() const { return duration_; }
  // Raised to kMinDuration when smaller. Keeps the progress (and, during the delay, the
  // seconds of delay left), so a running tween changes its remaining speed.
  Tween& SetDuration(float seconds);
  float Delay() const { return delay_; }
  // Takes effect when the tween is next (re)started; a tween that is not running moves its
  // progress to the start of the new delay at once.
  Tween& SetDelay(float seconds);
  bool Paused() const { return paused_; }
  Tween& Pause() {
    paused_ = true;
    return *this;
  }
  Tween& Resume() {
    paused_ = false;
    return *this;
  }
  const Easing& GetEasing() const { return cold_->easing; }
  // An empty function means linear.
  Tween& SetEasing(Easing easing);
  // The eased progress (linear when no easing is set). A plain function is called directly,
  // without reaching the rarely read part of the tween.
  float Ease(float t) const {
    if (easingFn_) return easingFn_(t);
    return customEasing_ ? cold_->easing(t) : t;
  }
  const EffectCurve& Effect() const { return cold_->effect; }
  bool HasEffect() const { return hasEffect_; }
  const Quat& EffectDirection() const { return cold_->effectDirection; }

  // ---- end callbacks: run once when the tween is taken off the driver ----
  const std::vector<Callback>& OnFinish() const { return cold_->callbacks; }
  // add = true appends to the list, false replaces the list with this one callback.
  Tween& SetCallback(Callback callback, bool add = false);
  Tween& ClearCallbacks();

  // ---- control ----
  // Single play: resume if paused, else restart and register.
  Tween& Play();
  // Progress back to the start of the delay; registered with the driver if it is not. The
  // paused state is left as it is. Cancels a Stop that has not taken effect yet.
  Tween& Restart();
  // Taken off the driver at the end of the driver's next pass, which runs the end callbacks.
  // A tween that is not registered is left alone.
  Tween& Stop();
  // Replaces the end callbacks with: reverse if pingPong, then single play. Repeats for ever.
  Tween& SetLoop(bool pingPong);

  // The driver a tween without an element plays on (an element's tween plays on its world's).
  Tween& SetDriver(TweenDriver& driver);

  bool IsRegistered() const { return registered_; }
  bool StopRequested() const { return stopRequested_; }

  // Advances by frame time: returns true when the tween reached its end in this step.
  // The driver calls it; tests and groups may too.
  bool Advance(float deltaTime);

 protected:
  // The effect of the kind at linear progress t (0 when none is set).
  float EffectAt(float t) const { return hasEffect_ ? cold_->effect(t) : 0.0f; }
  // Lets kinds keep the curve and direction they were given.
  void StoreEffect(EffectCurve effect, const Quat& direction) {
    hasEffect_ = static_cast<bool>(effect);
    cold_->effect = std::move(effect);
    cold_->effectDirection = direction;
  }

 private:
  friend class TweenDriver;
  TweenDriver* FindDriver() const;
  // One turn of a loop: reverse if ping-pong, then single play.
  void Repeat(bool pingPong);
  // What a frame does not read lives apart, so the driver's pass touches few cache lines
  // per tween: the state above and the kind's own fields right after it.
  struct Cold {
    Easing easing;
    EffectCurve effect;
    Quat effectDirection{};
    std::vector<Callback> callbacks;
    Ref<TweenDriver> driver;
  };
  float progress_ = 0;
  float duration_;
  float delay_ = 0;
  bool paused_ = false;
  bool registered_ = false;
  bool stopRequested_ = false;
  bool hasEffect_ = false;
  bool customEasing_ = false;  // an easing that is not a plain function
  // The end callbacks are SetLoop's alone (kLoop, kPingPong): the driver then repeats the tween
  // itself, without copying the list or reaching the rarely read part.
  enum : unsigned char { kNoLoop = 0, kLoop = 1, kPingPong = 2 };
  unsigned char loop_ = kNoLoop;
  uint32_t leftSlot_ = 0;  // where it stood on the driver while its end callbacks run
  EasingFn easingFn_ = nullptr;
  std::unique_ptr<Cold> cold_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine::tween
