#pragma once

#include <vector>

#include "game/framework/Fairness.h"

namespace Game {

// Taps start after a short random wait and watches the race to the end. It reads the winner
// off the screen: the horse furthest along, the board's first rank and the announcement must
// agree.
class HorsePlayer : public FairnessPlayer {
 public:
  static constexpr float kMaxWait = 0.5f;
  void Act(GameView& page, float frameTime) override;
  std::vector<int> Landed(GameView& page) override;
  // The tie rule through the field's own ranking: level horses, keys drawn as a start does.
  std::vector<RuleCheck> CheckRules(GameView& page, const FairnessSettings& settings) override;
  static constexpr int kTieRaces = 3000;

 private:
  int play_ = -1;
  float wait_ = 0;
  float waited_ = 0;
};

}  // namespace Game
