#include "engine/tween/TweenDriver.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/World.h"

namespace engine::tween {
namespace {
Ref<TweenDriver>& MainRef() {
  static Ref<TweenDriver> main;
  return main;
}
}  // namespace

TweenDriver::TweenDriver() : invertedScreen_(1.0f / kReferenceWidth, 1.0f / kReferenceHeight) {}

TweenDriver::~TweenDriver() {
  Clear();
}

TweenDriver* TweenDriver::Main() {
  return MainRef().Get();
}

void TweenDriver::SetMain(TweenDriver* driver) {
  MainRef() = driver ? driver->Handle<TweenDriver>() : Ref<TweenDriver>();
}

void TweenDriver::Awake() {
  SetMain(this);
}

void TweenDriver::Update() {
  Tick(GetWorld().GetTime().deltaTime);
}

void TweenDriver::OnDestroy() {
  Clear();
  if (MainRef().Get() == this) MainRef().Reset();
}

void TweenDriver::Clear() {
  for (auto& t : tweens_) {
    t->registered_ = false;
    t->stopRequested_ = false;
    t->leaving_ = kStay;
  }
  for (auto& t : pending_) {
    t->registered_ = false;
    t->stopRequested_ = false;
  }
  tweens_.clear();
  pending_.clear();
}

void TweenDriver::Register(const TweenPtr& tween) {
  if (!tween || tween->registered_) return;
  tween->registered_ = true;
  (ticking_ ? pending_ : tweens_).push_back(tween);
}

void TweenDriver::Tick(float deltaTime) {
  // The pass: tweens registered meanwhile wait in pending_, so the vector does not move.
  ticking_ = true;
  size_t leaving = 0;
  for (const TweenPtr& p : tweens_) {
    Tween& t = *p;
    if (!t.TargetAlive()) {
      t.leaving_ = kDrop;
      ++leaving;
      continue;
    }
    if (t.stopRequested_) {
      t.leaving_ = kEnd;
      ++leaving;
      continue;
    }
    if (t.paused_) continue;
    if (t.Advance(deltaTime)) {
      t.leaving_ = kEnd;
      ++leaving;
    }
  }
  ticking_ = false;

  // Off the driver first, all of them, so callbacks see a consistent driver.
  std::vector<TweenPtr> ending;
  if (leaving > 0) {
    ending.reserve(leaving);
    std::erase_if(tweens_, [&ending](TweenPtr& p) {
      if (p->leaving_ == kStay) return false;
      p->registered_ = false;
      p->stopRequested_ = false;
      ending.push_back(std::move(p));
      return true;
    });
  }
  if (!pending_.empty()) {
    for (auto& p : pending_) tweens_.push_back(std::move(p));
    pending_.clear();
  }
  if (ending.empty()) return;

  // Then the end callbacks, in driver order. The list is read when its turn comes, so a
  // callback that removes a later tween (clearing its callbacks) keeps those from running.
  for (auto& p : ending) {
    unsigned char why = p->leaving_;
    p->leaving_ = kStay;
    if (why == kDrop || !p->TargetAlive()) {
      Log::Debug("tween: element destroyed, tween dropped without callbacks: " + p->Describe());
      continue;
    }
    if (p->callbacks_.empty()) continue;
    auto callbacks = p->callbacks_;  // a callback may replace the list (SetLoop)
    for (auto& cb : callbacks)
      if (cb) cb();
  }
}

}  // namespace engine::tween
