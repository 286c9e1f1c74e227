#pragma once

#include <vector>

#include "game/framework/Fairness.h"

namespace minigames::disc {

// Holds the disc until the result is announced, then lets go; reads the answer off the
// board: the text of the slot under the pointer.
class DiscPlayer : public Game::FairnessPlayer {
 public:
  void Act(Game::GameView& page, float frameTime) override;
  std::vector<int> Landed(Game::GameView& page) override;

 private:
  bool holding_ = false;
  int results_ = 0;
};

}  // namespace minigames::disc
