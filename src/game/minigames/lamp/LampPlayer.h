#pragma once

#include <vector>

#include "game/framework/Fairness.h"

namespace Game {

// The fairness run's player of the magic lamp: confirms the cards once they have turned,
// waits a random moment, taps the prompt, and reads the result off the announcement.
class LampPlayer : public FairnessPlayer {
 public:
  // The longest wait before the tap on the prompt, in seconds.
  static constexpr float kMaxWait = 1.0f;
  void Act(GameView& page, float frameTime) override;
  std::vector<int> Landed(GameView& page) override;

 private:
  int play_ = -1;
  float wait_ = 0;
  float waited_ = 0;
};

}  // namespace Game
