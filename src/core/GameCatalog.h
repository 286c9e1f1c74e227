#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EAudio.h"
#include "core/EnumFactory.h"
#include "core/Enums.h"
#include "core/GameController.h"

// Every game the app knows, filled by each game's own registration at start-up. A game's
// record is everything the rest of the app asks of it (pages, factories, the audio service,
// the fairness run), so nothing outside its folders lists the games.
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
  // Whether the game can draw a list whose options count these many times each (1..10); none:
  // every weight set fits. The editor refuses a weight the chosen game cannot show, and says so.
  std::function<bool(const std::vector<int>& weights)> weightsFit;
  // The bank its lists come from.
  EQuestionBank bank = EQuestionBank::DEFAULT;
  // Its name and rules in the text sheet ("Game01_Description").
  std::string descriptionKey;
  // The character model in its pack ("Game01CharacterData").
  std::string characterModel;
  // The confirm button under its option cards.
  OptionButtonSpriteNames optionButton{"Game_button01", "Game_button01_light"};
  // Its name in a list's history when the text sheet has none.
  std::string historyName;
  // Its card on the game choice page, looked up in that page's pack, then in the game's own.
  std::string choiceCard;
  std::string choiceCardPressed;
};

class GameCatalog {
 public:
  // The app's one catalog.
  static GameCatalog& Instance();

  // Adds the game, or replaces what an earlier registration said about it; the entries stay
  // in EGame order, the order every list of games shows them in.
  void Add(GameEntry entry);
  // Takes the game out again (a test's own game).
  void Remove(EGame game);
  const GameEntry* Find(EGame game) const;
  const GameEntry* FindByPage(EPage page) const;
  const GameEntry* FindByMusic(EAudio music) const;
  const std::vector<GameEntry>& Entries() const { return entries_; }

 private:
  std::vector<GameEntry> entries_;
};
