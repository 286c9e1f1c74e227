#pragma once

#include <cstddef>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Runs tweens: a component that, once per frame (its Update), advances every registered
// tween by frame time / duration and, after the whole pass, takes the finished and stopped
// ones off and runs their end callbacks. Callbacks may register, play, stop or remove any
// tween, the one that just ended included. A tween whose element has been destroyed is
// dropped without its callbacks (logged at debug level).
//
// The most recently awakened (or explicitly set) driver is the main one, the one that
// Tween::Play and Tween::Restart register with.
class TweenDriver : public Component {
 public:
  TweenDriver();
  ~TweenDriver() override;

  static TweenDriver* Main();
  static void SetMain(TweenDriver* driver);

  // Adds the tween to the driver unless it is registered already. During a pass the tween
  // waits for the next pass.
  void Register(const TweenPtr& tween);
  // One pass with the given frame time, then the end-of-pass removal and callbacks.
  void Tick(float deltaTime);
  // Takes every tween off without running callbacks (the driver going away).
  void Clear();

  size_t Count() const { return tweens_.size() + pending_.size(); }
  const std::vector<TweenPtr>& Tweens() const { return tweens_; }
  // (1 / screen width, 1 / screen height) of the reference canvas, recorded on creation.
  Vec2 InvertedScreenDimension() const { return invertedScreen_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum : unsigned char { kStay = 0, kEnd = 1, kDrop = 2 };
  std::vector<TweenPtr> tweens_;
  std::vector<TweenPtr> pending_;  // registered during a pass
  Vec2 invertedScreen_;
  bool ticking_ = false;
};

}  // namespace engine::tween
