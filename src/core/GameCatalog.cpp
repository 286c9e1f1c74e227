/*
 * Keeps the registered games in one vector with one entry per game, and searches it from the
 * front. The Find methods return pointers into that vector, or null, so a pointer must not be kept
 * across a later Add or Remove.
 */
#include "core/GameCatalog.h"

GameCatalog& GameCatalog::Instance() {
  static GameCatalog catalog;
  return catalog;
}

void GameCatalog::Add(GameEntry entry) {
  for (GameEntry& e : entries_)
    if (e.game == entry.game) {
      e = std::move(entry);
      return;
    }
  // Stops at the first higher game: with 0 and 3 held, 2 goes in before 3.
  auto at = entries_.begin();
  while (at != entries_.end() && static_cast<int>(at->game) < static_cast<int>(entry.game)) ++at;
  entries_.insert(at, std::move(entry));
}

void GameCatalog::Remove(EGame game) {
  std::erase_if(entries_, [game](const GameEntry& e) { return e.game == game; });
}

const GameEntry* GameCatalog::Find(EGame game) const {
  for (const GameEntry& e : entries_)
    if (e.game == game) return &e;
  return nullptr;
}

const GameEntry* GameCatalog::FindByPage(EPage page) const {
  for (const GameEntry& e : entries_)
    if (e.page == page) return &e;
  return nullptr;
}

const GameEntry* GameCatalog::FindByMusic(EAudio music) const {
  for (const GameEntry& e : entries_)
    if (e.music == music) return &e;
  return nullptr;
}
