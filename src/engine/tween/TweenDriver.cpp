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

// Bytes of another tween's memory fetched ahead at most.
constexpr uint32_t kMostReadBytes = 256;

// Cache lines of an object, a line apart from `from` up to `to` bytes: a tween's state and its
// kind's, a node's flags and transform (its handle's count sits just before it), a graphic's
// colour and sprite.
inline void Fetch(const void* p, std::ptrdiff_t from, std::ptrdiff_t to) {
#if defined(__GNUC__)
  const char* c = static_cast<const char*>(p);
  for (std::ptrdiff_t off = from; off < to; off += 64) __builtin_prefetch(c + off);
#else
  (void)p, (void)from, (void)to;
#endif
}

// Every cache line of a small block read elsewhere (a kind's effect or frames).
inline void FetchAll(const void* p, uint32_t bytes) {
#if defined(__GNUC__)
  const uintptr_t at = reinterpret_cast<uintptr_t>(p);
  for (uintptr_t line = at & ~uintptr_t{63}; line < at + bytes; line += 64)
    __builtin_prefetch(reinterpret_cast<const void*>(line));
#else
  (void)p, (void)bytes;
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
  for (auto* list : {&slots_, &pending_})
    for (auto& s : *list) {
      if (s.leaving != kStay) continue;  // already off, its callbacks under way
      s.tween->registered_ = false;
      s.tween->stopRequested_ = false;
    }
  slots_.clear();
  pending_.clear();
  vacant_ = 0;
}

std::vector<TweenPtr> TweenDriver::Tweens() const {
  std::vector<TweenPtr> out;
  out.reserve(Count());
  for (const auto& s : slots_)
    if (s.leaving == kStay) out.push_back(s.tween);
  for (const auto& s : pending_) out.push_back(s.tween);
  return out;
}

TweenDriver::Slot TweenDriver::SlotOf(const TweenPtr& tween) {
  Tween::Reads reads = tween->FrameReads();
  return {tween,
          tween->TargetNode(),
          tween->TargetComponent(),
          reads.at,
          static_cast<uint32_t>(std::min<size_t>(reads.bytes, kMostReadBytes)),
          kStay};
}

void TweenDriver::Register(const TweenPtr& tween) {
  if (!tween || tween->registered_) return;
  tween->registered_ = true;
  if (vacant_ > 0) {
    size_t at = tween->leftSlot_;
    if (at < slots_.size() && slots_[at].tween == tween && slots_[at].leaving != kStay) {
      slots_[at] = SlotOf(tween);
      --vacant_;
      return;
    }
  }
  (ticking_ ? pending_ : slots_).push_back(SlotOf(tween));
}

void TweenDriver::Tick(float deltaTime) {
  // The pass: tweens registered meanwhile wait in pending_, so the array does not move.
  ticking_ = true;
  leaving_.clear();
  const size_t count = slots_.size();
  for (size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) {
      const Slot& ahead = slots_[i + kAhead];
      Fetch(ahead.tween.get(), 0, 160);
      if (ahead.node) Fetch(ahead.node, -16, 160);
      if (ahead.part) Fetch(ahead.part, -16, 192);
      if (ahead.reads) FetchAll(ahead.reads, ahead.readBytes);
    }
    Slot& slot = slots_[i];
    if (slot.leaving != kStay) continue;  // left in a pass whose callbacks are still running
    Tween& t = *slot.tween;
    unsigned char why = kStay;
    if (!t.TargetAlive())
      why = kDrop;
    else if (t.stopRequested_)
      why = kEnd;
    else if (!t.paused_ && t.Advance(deltaTime))
      why = kEnd;
    if (why == kStay) continue;
    slot.leaving = why;
    leaving_.push_back(static_cast<uint32_t>(i));
  }
  ticking_ = false;

  // Off the driver first, all of them, so callbacks see a consistent driver. Their slots stay,
  // vacant, until the callbacks have run: a loop that plays its tween again takes its place
  // back. Only the leaving tweens are visited again, fetched ahead: at this point the pass has
  // pushed them out of the cache.
  std::vector<Leaver> ending;
  ending.reserve(leaving_.size());
  for (size_t k = 0; k < leaving_.size(); ++k) {
    if (k + kAhead < leaving_.size()) Fetch(slots_[leaving_[k + kAhead]].tween.get(), -16, 48);
    Slot& s = slots_[leaving_[k]];
    s.tween->registered_ = false;
    s.tween->stopRequested_ = false;
    s.tween->leftSlot_ = leaving_[k];
    ending.push_back({s.tween, s.node, s.leaving});
  }
  vacant_ += ending.size();
  if (!pending_.empty()) {
    for (auto& s : pending_) slots_.push_back(std::move(s));
    pending_.clear();
  }
  if (ending.empty()) return;
  End(ending);

  // The places nobody took back.
  if (vacant_ > 0) {
    std::erase_if(slots_, [](const Slot& s) { return s.leaving != kStay; });
    vacant_ = 0;
  }
}

void TweenDriver::End(const std::vector<Leaver>& ending) {
  // The end callbacks, in driver order. The list is read when its turn comes, so a callback
  // that removes a later tween (clearing its callbacks) keeps those from running.
  const size_t n = ending.size();
  for (size_t j = 0; j < n; ++j) {
    if (j + kAhead < n) {
      const Leaver& ahead = ending[j + kAhead];
      Fetch(ahead.tween.get(), -16, 160);
      if (ahead.node) Fetch(ahead.node, -16, 160);
    }
    Tween& p = *ending[j].tween;
    if (ending[j].why == kDrop || !p.TargetAlive()) {
      Log::Debug("tween: element destroyed, tween dropped without callbacks: " + p.Describe());
      continue;
    }
    if (p.loop_ != Tween::kNoLoop) {  // what SetLoop's callback does
      p.Repeat(p.loop_ == Tween::kPingPong);
      continue;
    }
    if (p.cold_->callbacks.empty()) continue;
    auto callbacks = p.cold_->callbacks;  // a callback may replace the list (SetLoop)
    for (auto& cb : callbacks)
      if (cb) cb();
  }
}

}  // namespace engine::tween
