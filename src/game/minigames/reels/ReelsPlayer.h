#pragma once

#include <vector>

#include "game/framework/Fairness.h"

namespace Game {

// The fairness run's player of the reels: confirms the grid once it has unrolled, throws the
// token whenever the roll button shows, and reads the result as a person would: the option
// written on the reel when the token says yes, which the announcement must name too.
class ReelsPlayer : public FairnessPlayer {
 public:
  void Act(GameView& page, float frameTime) override;
  std::vector<int> Landed(GameView& page) override;
};

}  // namespace Game
