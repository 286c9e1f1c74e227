#include "engine/tween/TweenDriver.h"

#include <algorithm>
#include <cstdint>

#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/World.h"

namespace engine::tween {
namespace {

// How many tweens ahead the pass fetches: enough to cover a trip to memory.
constexpr size_t kAhead = 8;

// The cache lines of an object from `from` to `to` bytes: a tween's state and its kind's, a
// node's flags and transform (its handle's count sits just before it), a graphic's colour and
// sprite.
inline void Fetch(const void* p, std::ptrdiff_t from, std::ptrdiff_t to) {
#if defined(__GNUC__)
  const char* c = static_cast<const char*>(p);
  for (std::ptrdiff_t off = from; off < to; off += 64) __builtin_prefetch(c + off);
#else
  (void)p, (void)from, (void)to;
#endif
}

}  // namespace

TweenDriver::TweenDriver() : invertedScreen_(1.0f / kReferenceWidth, 1.0f / kReferenceHeight) {}

TweenDriver::~TweenDriver() {
  Clear();
  Leave();
}

TweenDriver* TweenDriver::Of(const World& world) {
  return world.GetService<TweenDriver>();
}

void TweenDriver::MakeCurrent() {
  served_ = &GetWorld();
  served_->SetService<TweenDriver>(this);
}

void TweenDriver::Awake() {
  MakeCurrent();
}

void TweenDriver::Update() {
  Tick(GetWorld().GetTime().deltaTime);
}

void TweenDriver::OnDestroy() {
  Clear();
  Leave();
}

void TweenDriver::Leave() {
  if (served_ && served_->GetService<TweenDriver>() == this)
    served_->SetService<TweenDriver>(nullptr);
  served_ = nullptr;
}

void TweenDriver::Clear() {
  for (auto& s : slots_) {
    s.tween->registered_ = false;
    s.tween->stopRequested_ = false;
  }
  for (auto& s : pending_) {
    s.tween->registered_ = false;
    s.tween->stopRequested_ = false;
  }
  slots_.clear();
  pending_.clear();
}

std::vector<TweenPtr> TweenDriver::Tweens() const {
  std::vector<TweenPtr> out;
  out.reserve(Count());
  for (const auto& s : slots_) out.push_back(s.tween);
  for (const auto& s : pending_) out.push_back(s.tween);
  return out;
}

void TweenDriver::Register(const TweenPtr& tween) {
  if (!tween || tween->registered_) return;
  tween->registered_ = true;
  (ticking_ ? pending_ : slots_)
      .push_back({tween, tween->TargetNode(), tween->TargetComponent(), kStay});
}

void TweenDriver::Tick(float deltaTime) {
  // The pass: tweens registered meanwhile wait in pending_, so the array does not move.
  ticking_ = true;
  size_t leaving = 0;
  const size_t count = slots_.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) {
      const Slot& ahead = slots_[i + kAhead];
      Fetch(ahead.tween.get(), 0, 160);
      if (ahead.node) Fetch(ahead.node, -16, 160);
      if (ahead.part) Fetch(ahead.part, -16, 192);
    }
    Slot& slot = slots_[i];
    Tween& t = *slot.tween;
    if (!t.TargetAlive()) {
      slot.leaving = kDrop;
      ++leaving;
      continue;
    }
    if (t.stopRequested_) {
      slot.leaving = kEnd;
      ++leaving;
      continue;
    }
    if (t.paused_) continue;
    if (t.Advance(deltaTime)) {
      slot.leaving = kEnd;
      ++leaving;
    }
  }
  ticking_ = false;

  // Off the driver first, all of them, so callbacks see a consistent driver. Only the slots
  // are read here: the tweens that stay are not visited twice.
  std::vector<std::pair<TweenPtr, unsigned char>> ending;
  if (leaving > 0) {
    ending.reserve(leaving);
    std::erase_if(slots_, [&ending](Slot& s) {
      if (s.leaving == kStay) return false;
      s.tween->registered_ = false;
      s.tween->stopRequested_ = false;
      ending.emplace_back(std::move(s.tween), s.leaving);
      return true;
    });
  }
  if (!pending_.empty()) {
    for (auto& s : pending_) slots_.push_back(std::move(s));
    pending_.clear();
  }
  if (ending.empty()) return;

  // Then the end callbacks, in driver order. The list is read when its turn comes, so a
  // callback that removes a later tween (clearing its callbacks) keeps those from running.
  for (auto& [p, why] : ending) {
    if (why == kDrop || !p->TargetAlive()) {
      Log::Debug("tween: element destroyed, tween dropped without callbacks: " + p->Describe());
      continue;
    }
    if (p->cold_->callbacks.empty()) continue;
    auto callbacks = p->cold_->callbacks;  // a callback may replace the list (SetLoop)
    for (auto& cb : callbacks)
      if (cb) cb();
  }
}

}  // namespace engine::tween
