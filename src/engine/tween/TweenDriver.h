#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"

namespace engine {
class World;
}

namespace engine::tween {

// Runs tweens: a component that, once per frame (its Update), advances every registered
// tween by frame time / duration and, after the whole pass, takes the finished and stopped
// ones off and runs their end callbacks. Callbacks may register, play, stop or remove any
// tween, the one that just ended included. A tween whose element has been destroyed is
// dropped without its callbacks (logged at debug level).
//
// A driver is a service of its world: the most recently awakened (or made current) driver is
// the one the world's tweens play on.
class TweenDriver : public Component {
 public:
  TweenDriver();
  ~TweenDriver() override;

  // The driver the world's tweens play on; none before one is awake or after it is destroyed.
  static TweenDriver* Of(const World& world);
  // Makes this driver the one its world's tweens play on.
  void MakeCurrent();

  // Adds the tween to the driver unless it is registered already. During a pass the tween
  // waits for the next pass. A tween that left at the end of this pass and is played again from
  // an end callback (a loop) takes back its place; any other goes last. Keeping the order keeps
  // a frame's walk over memory in the order the tweens were made.
  void Register(const TweenPtr& tween);
  // One pass with the given frame time, then the end-of-pass removal and callbacks.
  void Tick(float deltaTime);
  // Takes every tween off without running callbacks (the driver going away).
  void Clear();

  size_t Count() const { return slots_.size() - vacant_ + pending_.size(); }
  // The registered tweens, in driver order (those waiting for the next pass last).
  std::vector<TweenPtr> Tweens() const;
  // (1 / screen width, 1 / screen height) of the reference canvas, recorded on creation.
  Vec2 InvertedScreenDimension() const { return invertedScreen_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum : unsigned char { kStay = 0, kEnd = 1, kDrop = 2 };  // kEnd, kDrop: the slot is vacant
  // One registered tween, in one contiguous array: the pass reads the next tweens' addresses
  // from here to fetch them (and their nodes) before it reaches them.
  struct Slot {
    TweenPtr tween;
    const void* node;  // the element's node and component and what else a frame reads, as
    const void* part;  // they were when the tween was registered: only ever fetched ahead
    const void* reads;
    uint32_t readBytes;
    unsigned char leaving;
  };
  static Slot SlotOf(const TweenPtr& tween);
  // A tween leaving at the end of a pass, with what its end needs fetched ahead.
  struct Leaver {
    TweenPtr tween;
    const void* node;
    unsigned char why;
  };
  void Leave();
  void End(const std::vector<Leaver>& ending);
  std::vector<Slot> slots_;
  std::vector<uint32_t> leaving_;  // the slots the pass marked, in driver order
  std::vector<Slot> pending_;      // registered during a pass
  size_t vacant_ = 0;              // slots left by tweens whose end callbacks are running
  World* served_ = nullptr;        // the world this driver is the current one of
  Vec2 invertedScreen_;
  bool ticking_ = false;
};

}  // namespace engine::tween
