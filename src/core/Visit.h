#pragma once

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "core/Enums.h"

// How a play draws from the list: which options are still in play and how much each counts.
// A list without settings plays every option, each counting once.
struct DrawPlan {
  static constexpr int kLeastWeight = 1;
  static constexpr int kMostWeight = 10;
  // Indices into the list of the options in play, in list order; empty means every option.
  std::vector<int> inPlay;
  // How many times each option in play counts (1..10), one per entry of inPlay (or per
  // option when inPlay is empty); empty means each counts once.
  std::vector<int> weights;
  // Drawn options sit out until every option of the list was drawn once.
  bool noRepeat = false;
  // The options of the whole round (the list's size) when noRepeat is on, for "k of n left".
  int roundSize = 0;
};

// What the road chose for one game: the option page hands it over, the game page reads it
// (character, game, bank and list by name, and the generator its draws come from).
struct Visit {
  ECharacter character = ECharacter::LUMO;
  EGame game = EGame::DART;
  EQuestionBank bank = EQuestionBank::DEFAULT;
  // The chosen list's index in the bank.
  int list = 0;
  // The generator of the game's draws; when none is given the game page makes one seeded
  // from the app-wide generator (so --seed repeats a run). A test may give its own.
  std::shared_ptr<std::mt19937> generator;
  // Asked as each play starts; none means every option, each counting once.
  std::function<DrawPlan()> plan;
  // Told the list indices of each announced result, so a no-repeat round moves on.
  std::function<void(const std::vector<int>& listIndices)> drawn;
};
