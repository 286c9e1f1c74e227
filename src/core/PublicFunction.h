#pragma once

#include <random>
#include <vector>

#include "core/Enums.h"

namespace Model {

class PublicFunction {
 public:
  static bool IsGamePage(EPage page);
  static EPage EGameToEPage(EGame game);
  static EGame EPageToEGame(EPage page);
  // A uniformly shuffled order of 0..length-1 from a freshly seeded generator.
  static std::vector<int> GetRandomListOrder(int length);
  // The first `count` places of such an order (all of it when count >= length): each choice
  // of `count` distinct positions in each order is equally likely.
  static std::vector<int> GetRandomListOrder(int length, int count);
  // The same from the caller's generator (a game's draw, from its visit).
  static std::vector<int> GetRandomListOrder(int length, int count, std::mt19937& gen);
};

}  // namespace Model
