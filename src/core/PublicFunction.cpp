#include "core/PublicFunction.h"

#include <algorithm>
#include <random>

#include "engine/Log.h"
#include "engine/Random.h"

namespace Model {

bool PublicFunction::IsGamePage(EPage page) {
  int v = static_cast<int>(page);
  return v >= static_cast<int>(EPage::GAME_DART) && v <= static_cast<int>(EPage::GAME_HORSE);
}

EPage PublicFunction::EGameToEPage(EGame game) {
  int v = static_cast<int>(game);
  if (v < 0 || v > 5) {
    engine::Log::Error("EGameToEPage");
    return EPage::GAME_DART;
  }
  return static_cast<EPage>(static_cast<int>(EPage::GAME_DART) + v);
}

EGame PublicFunction::EPageToEGame(EPage page) {
  if (!IsGamePage(page)) {
    engine::Log::Error("EPageToEGame");
    return EGame::DART;
  }
  return static_cast<EGame>(static_cast<int>(page) - static_cast<int>(EPage::GAME_DART));
}

std::vector<int> PublicFunction::GetRandomListOrder(int length) {
  std::vector<int> order;
  if (length <= 0) return order;
  // A fresh generator per call, seeded from the app-wide one so --seed repeats a run.
  std::mt19937 gen(engine::Random::NextSeed());
  std::uniform_int_distribution<int> draw(0, 2147483646);
  std::vector<std::pair<int, int>> keyed;
  keyed.reserve(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i) keyed.emplace_back(draw(gen), i);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  order.reserve(keyed.size());
  for (const auto& k : keyed) order.push_back(k.second);
  return order;
}

}  // namespace Model
