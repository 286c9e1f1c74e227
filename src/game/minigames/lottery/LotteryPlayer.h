#pragma once

#include <vector>

#include "game/framework/Fairness.h"

namespace Game {

// Plays the lottery as a person: types the count, taps start, then waits for the end or
// skips after a while; reads the drawn options off the rows of the result list.
class LotteryPlayer : public FairnessPlayer {
 public:
  void Begin(const FairnessSettings& settings) override;
  void Act(GameView& page, float frameTime) override;
  std::vector<int> Landed(GameView& page) override;
  // The result list is the lottery's announcement: it says the drawn options, as they landed.
  std::vector<int> Announced(GameView& page) override { return Landed(page); }

 private:
  static constexpr float kMaxWait = 5.0f;
  static constexpr int kMaxWatched = 20;  // balls of 4.5 s each
  int count_ = 3;
  int play_ = -1;
  float wait_ = 0;  // before skipping; below 0: watch to the end
  float waited_ = 0;
};

}  // namespace Game
