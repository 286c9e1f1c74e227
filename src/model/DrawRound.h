#pragma once

#include <vector>

namespace model {

// A no-repeat round is the list indices drawn since it began; an option drawn sits out until
// every option of the list had its turn. Options are told apart by place, not text.

// The list indices still in play, in list order (every option when the round is full or
// holds indices the list no longer has).
inline std::vector<int> OptionsLeft(const std::vector<int>& drawnInRound, int optionCount) {
  std::vector<bool> out(optionCount > 0 ? optionCount : 0, false);
  for (int i : drawnInRound)
    if (i >= 0 && i < optionCount) out[i] = true;
  std::vector<int> left;
  for (int i = 0; i < optionCount; ++i)
    if (!out[i]) left.push_back(i);
  if (left.empty())
    for (int i = 0; i < optionCount; ++i) left.push_back(i);
  return left;
}

// The round after a play drew `drawn` (list indices): they join it, and once every option
// was drawn the next round begins empty. Places the list no longer has leave the round.
inline std::vector<int> AfterDraw(const std::vector<int>& drawnInRound,
                                  const std::vector<int>& drawn, int optionCount) {
  std::vector<bool> in(optionCount > 0 ? optionCount : 0, false);
  std::vector<int> round;
  auto join = [&](int i) {
    if (i < 0 || i >= optionCount || in[i]) return;
    in[i] = true;
    round.push_back(i);
  };
  for (int i : drawnInRound) join(i);
  if (static_cast<int>(round.size()) >= optionCount) {  // a full round starts over
    round.clear();
    in.assign(in.size(), false);
  }
  for (int i : drawn) join(i);
  if (static_cast<int>(round.size()) >= optionCount) round.clear();
  return round;
}

}  // namespace model
