#include "core/PublicFunction.h"

#include <algorithm>
#include <numeric>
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
  return GetRandomListOrder(length, length);
}

std::vector<int> PublicFunction::GetRandomListOrder(int length, int count) {
  if (length <= 0 || count <= 0) return {};
  // A fresh generator per call, seeded from the app-wide one so --seed repeats a run.
  std::mt19937 gen(engine::Random::NextSeed());
  return GetRandomListOrder(length, count, gen);
}

std::vector<int> PublicFunction::GetRandomListOrder(int length, int count, std::mt19937& gen) {
  std::vector<int> order;
  if (length <= 0 || count <= 0) return order;
  count = std::min(count, length);
  order.resize(static_cast<size_t>(length));
  std::iota(order.begin(), order.end(), 0);
  // Fisher-Yates, stopped once the places asked for are drawn.
  for (int i = 0; i < count && i < length - 1; ++i) {
    std::uniform_int_distribution<int> pick(i, length - 1);
    std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(pick(gen))]);
  }
  order.resize(static_cast<size_t>(count));
  return order;
}

}  // namespace Model
