#include "core/PublicFunction.h"

#include <algorithm>
#include <random>

#include "core/GameCatalog.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Model {

// The games are the catalog's: a game added by its registration is a game page here too.
bool PublicFunction::IsGamePage(EPage page) {
  return GameCatalog::Instance().FindByPage(page) != nullptr;
}

EPage PublicFunction::EGameToEPage(EGame game) {
  const GameEntry* entry = GameCatalog::Instance().Find(game);
  if (!entry) {
    engine::Log::Error("EGameToEPage");
    return EPage::GAME_DART;
  }
  return entry->page;
}

EGame PublicFunction::EPageToEGame(EPage page) {
  const GameEntry* entry = GameCatalog::Instance().FindByPage(page);
  if (!entry) {
    engine::Log::Error("EPageToEGame");
    return EGame::DART;
  }
  return entry->game;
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
