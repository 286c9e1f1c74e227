#include "core/PublicFunction.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <unordered_map>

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
  // Fisher-Yates, stopped once the places asked for are drawn. A few places of a long list
  // keep only the swapped slots, so the cost follows the draws, not the list; both ways take
  // the same picks from the generator and give the same order.
  const int steps = std::min(count, length - 1);
  if (count < length / 8) {
    std::unordered_map<int, int> moved;
    moved.reserve(static_cast<size_t>(2 * count));
    auto at = [&moved](int i) {
      auto it = moved.find(i);
      return it == moved.end() ? i : it->second;
    };
    order.reserve(static_cast<size_t>(count));
    for (int i = 0; i < steps; ++i) {
      const int j = std::uniform_int_distribution<int>(i, length - 1)(gen);
      const int picked = at(j);
      moved[j] = at(i);
      order.push_back(picked);
    }
    return order;
  }
  order.resize(static_cast<size_t>(length));
  std::iota(order.begin(), order.end(), 0);
  for (int i = 0; i < steps; ++i) {
    std::uniform_int_distribution<int> pick(i, length - 1);
    std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(pick(gen))]);
  }
  order.resize(static_cast<size_t>(count));
  return order;
}

}  // namespace Model
