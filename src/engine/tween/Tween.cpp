/*
 * Keeps a tween's clock and its end callbacks, and hands the tween to a driver when it starts.
 * Play leads to Restart, which rewinds progress and registers the tween; the driver then calls
 * Advance with each frame time until it returns true. The loop mark must agree with the callback
 * list, because the driver goes by the mark and skips the list when it is set.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/tween/TweenDriver.h"

namespace engine::tween {

Tween::Tween(float duration)
    : duration_(std::max(duration, kMinDuration)), cold_(std::make_unique<Cold>()) {}

Tween& Tween::SetEffect(EffectCurve, const Quat&) {
  return *this;
}

std::string Tween::Describe() const {
  return typeid(*this).name();
}

Tween::Reads Tween::FrameReads() const {
  // What a frame reads of the rarely read part: the effect, or an easing that is not a plain
  // function (the function object; what it holds elsewhere is not known here).
  if (hasEffect_) return {&cold_->effect, sizeof(EffectCurve)};
  if (customEasing_) return {&cold_->easing, sizeof(Easing)};
  return {};
}

Tween& Tween::SetDuration(float seconds) {
  float d = std::max(seconds, kMinDuration);
  // With 2 s of duration, progress -0.5 is 1 s of delay left; at 4 s it becomes -0.25, still 1 s.
  if (progress_ < 0) progress_ = progress_ * duration_ / d;  // keep the seconds of delay left
  duration_ = d;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(seconds, 0.0f);
  if (!registered_) progress_ = -delay_ / duration_;
  return *this;
}

Tween& Tween::SetEasing(Easing easing) {
  // The plain function must be looked up before the move below empties the argument.
  const EasingFn* fn = easing.target<EasingFn>();
  easingFn_ = fn ? *fn : nullptr;
  customEasing_ = easing && !easingFn_;
  cold_->easing = std::move(easing);
  return *this;
}

Tween& Tween::SetCallback(Callback callback, bool add) {
  if (!add) {
    cold_->callbacks.clear();
    loop_ = kNoLoop;
  }
  if (callback) {
    cold_->callbacks.push_back(std::move(callback));
    // A callback added after SetLoop makes the driver run the list again; the loop's own callback
    // is still in it and goes on repeating.
    loop_ = kNoLoop;
  }
  return *this;
}

Tween& Tween::ClearCallbacks() {
  cold_->callbacks.clear();
  loop_ = kNoLoop;
  return *this;
}

Tween& Tween::Play() {
  if (paused_) {
    paused_ = false;
    return *this;
  }
  return Restart();
}

Tween& Tween::Restart() {
  progress_ = -delay_ / duration_;
  stopRequested_ = false;
  if (!registered_) {
    TweenPtr self = weak_from_this().lock();
    if (!self) {
      Log::Error("tween: a tween must be held by a std::shared_ptr to play");
    } else if (TweenDriver* driver = FindDriver()) {
      driver->Register(self);
    } else {
      Log::Warning("tween: no tween driver to play on");
    }
  }
  return *this;
}

Tween& Tween::SetDriver(TweenDriver& driver) {
  cold_->driver = driver.Handle<TweenDriver>();
  return *this;
}

TweenDriver* Tween::FindDriver() const {
  if (Node* node = TargetNode())
    if (TweenDriver* d = TweenDriver::Of(node->GetWorld())) return d;
  return cold_->driver.Get();
}

Tween& Tween::Stop() {
  if (registered_) stopRequested_ = true;
  return *this;
}

Tween& Tween::SetLoop(bool pingPong) {
  // A weak pointer, since a shared one in the tween's own list would keep it alive for ever.
  std::weak_ptr<Tween> self = weak_from_this();
  cold_->callbacks.clear();
  cold_->callbacks.push_back([self, pingPong] {
    if (auto t = self.lock()) t->Repeat(pingPong);
  });
  loop_ = pingPong ? kPingPong : kLoop;
  return *this;
}

void Tween::Repeat(bool pingPong) {
  if (pingPong) Reverse();
  Play();
}

bool Tween::Advance(float deltaTime) {
  progress_ += deltaTime / duration_;
  if (progress_ >= 1) {
    // A step past the end is cut to 1 and the surplus time dropped: 0.95 plus 0.1 ends the tween
    // through OnEnd, without an OnUpdate.
    progress_ = 1;
    OnEnd();
    return true;
  }
  OnUpdate(progress_ < 0 ? 0.0f : progress_);
  return false;
}

}  // namespace engine::tween
