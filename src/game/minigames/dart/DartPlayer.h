#pragma once

#include <vector>

#include "game/framework/Fairness.h"

namespace Game {

// The fairness run's player of the dart game: lets the dart wobble for a random time, taps
// shoot, and reads the result as a person would: the label the dart's point sticks nearest
// to, which the announcement must name too.
class DartPlayer : public FairnessPlayer {
 public:
  // The longest wait before the tap, in seconds of the wobble.
  static constexpr float kMaxWait = 1.5f;
  void Act(GameView& page, float frameTime) override;
  std::vector<int> Landed(GameView& page) override;

 private:
  int play_ = -1;
  float wait_ = 0;
  float waited_ = 0;
};

}  // namespace Game
