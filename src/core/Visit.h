#pragma once

#include <memory>
#include <random>

#include "core/Enums.h"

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
};
