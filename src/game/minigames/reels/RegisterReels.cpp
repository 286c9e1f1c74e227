/*
 * Enters the reels game in three catalogs with one call: the game's, the page's and the fairness
 * run's. The game and page entries take the page id, scene and pack from the same constants, so
 * they agree, and EGame::ROLLING ties the game entry to its fairness player.
 */
#include "game/minigames/reels/RegisterReels.h"

#include "core/ConstClass.h"
#include "core/GameCatalog.h"
#include "core/PageCatalog.h"
#include "game/framework/Fairness.h"
#include "game/framework/GameView.h"
#include "game/minigames/reels/Game04Controller.h"
#include "game/minigames/reels/ReelsNames.h"
#include "game/minigames/reels/ReelsPlayer.h"

namespace minigames {

void RegisterReels() {
  GameEntry game;
  game.game = EGame::ROLLING;
  game.page = EPage::GAME_ROLLING;
  game.scene = reels::kScene;
  game.pack = reels::kPack;
  game.music = EAudio::BGM_GAME04;
  game.musicClip = reels::kMusicClip;
  // Only the recipe is stored: a controller is built each time this is called, none at
  // registration.
  game.makeController = [] { return std::make_unique<Controller::Game04Controller>(); };
  game.minOptions = 2;
  game.maxOptions = ConstClass::MAX_OPTION;
  game.descriptionKey = "Game04_Description";
  game.characterModel = Game::GameView::GameDataName::GAME04_DATA;
  game.historyName = "紙捲軸";
  game.choiceCard = "Btn_ROLLING";
  game.choiceCardPressed = "Btn_ROLLING_pressed";
  // The reels start from a lever-like random button.
  game.optionButton = {"Random_button", "Random_button_light"};
  // The entry is moved from here, so the lines below use the constants and not its fields.
  GameCatalog::Instance().Add(std::move(game));
  PageCatalog::Instance().Add({EPage::GAME_ROLLING, reels::kScene, reels::kPack});
  Game::FairnessCatalog::Instance().Add(
      {EGame::ROLLING, [] { return std::make_unique<Game::ReelsPlayer>(); }, false, {}, ""});
  Game::FairnessCatalog::Instance().AddName("reels", EGame::ROLLING);
}

}  // namespace minigames
