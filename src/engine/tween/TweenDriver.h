#pragma once

#include <cstddef>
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
  // waits for the next pass.
  void Register(const TweenPtr& tween);
  // One pass with the given frame time, then the end-of-pass removal and callbacks.
  void Tick(float deltaTime);
  // Takes every tween off without running callbacks (the driver going away).
  void Clear();

  size_t Count() const { return slots_.size() + pending_.size(); }
  // The registered tweens, in driver order (those waiting for the next pass last).
  std::vector<TweenPtr> Tweens() const;
  // (1 / screen width, 1 / screen height) of the reference canvas, recorded on creation.
  Vec2 InvertedScreenDimension() const { return invertedScreen_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum : unsigned char { kStay = 0, kEnd = 1, kDrop = 2 };
  // One registered tween, in one contiguous array: the pass reads the next tweens' addresses
  // from here to fetch them (and their nodes) before it reaches them.
  struct Slot {
    TweenPtr tween;
    const void* node;  // the element's node and component when registered, only ever
    const void* part;  // fetched ahead
    unsigned char leaving;
  };
  void Leave();
  std::vector<Slot> slots_;
  std::vector<Slot> pending_;  // registered during a pass
  World* served_ = nullptr;    // the world this driver is the current one of
  Vec2 invertedScreen_;
  bool ticking_ = false;
};

}  // namespace engine::tween
