#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EAudio.h"
#include "core/Enums.h"
#include "core/GameController.h"

// Every game the app knows, filled by each game's own registration at start-up; the game
// factory and the audio service read it, so no switch over the games lives below the games.
struct GameEntry {
  EGame game = EGame::DART;
  EPage page = EPage::GAME_DART;
  std::string scene;  // the game page's scene
  std::string pack;   // the game page's pack, which also holds its music
  EAudio music = EAudio::BGM_WELCOME;
  std::string musicClip;  // the music's clip name in the pack
  std::function<std::unique_ptr<Controller::GameController>()> makeController;
  // How many options the game can draw from.
  int minOptions = 2;
  int maxOptions = 2;
};

class GameCatalog {
 public:
  // The app's one catalog.
  static GameCatalog& Instance();

  // Adds the game, or replaces what an earlier registration said about it.
  void Add(GameEntry entry);
  const GameEntry* Find(EGame game) const;
  const GameEntry* FindByPage(EPage page) const;
  const GameEntry* FindByMusic(EAudio music) const;
  const std::vector<GameEntry>& Entries() const { return entries_; }

 private:
  std::vector<GameEntry> entries_;
};
