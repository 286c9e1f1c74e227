/*
 * Keeps one entry per game in registration order and scans the list for each lookup, giving null
 * when nothing matches. The returned pointers lead into the vector, so a later Add can overwrite
 * the entry or leave them dangling.
 */
#include "core/GameCatalog.h"

GameCatalog& GameCatalog::Instance() {
  // Built on the first call, so registrations that run during static initialisation find it ready.
  static GameCatalog catalog;
  return catalog;
}

void GameCatalog::Add(GameEntry entry) {
  for (GameEntry& e : entries_)
    if (e.game == entry.game) {
      e = std::move(entry);
      return;
    }
  entries_.push_back(std::move(entry));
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
