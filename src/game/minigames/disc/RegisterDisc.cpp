/*
 * Enters the disc game in the game, page and fairness catalogs, using the same names and enum
 * values in each so that the entries agree.
 */
#include "game/minigames/disc/RegisterDisc.h"

#include "core/ConstClass.h"
#include "core/GameCatalog.h"
#include "core/PageCatalog.h"
#include "game/framework/Fairness.h"
#include "game/framework/GameView.h"
#include "game/minigames/disc/DiscNames.h"
#include "game/minigames/disc/DiscPlayer.h"
#include "game/minigames/disc/Game05Controller.h"

namespace minigames {

void RegisterDisc() {
  GameEntry game;
  game.game = EGame::DISC;
  game.page = EPage::GAME_DISC;
  game.scene = disc::kScene;
  game.pack = disc::kPack;
  game.music = EAudio::BGM_GAME05;
  game.musicClip = disc::kMusicClip;
  // A factory, so registration itself builds no controller and each call makes a new one.
  game.makeController = [] { return std::make_unique<Controller::Game05Controller>(); };
  game.minOptions = 2;
  game.maxOptions = ConstClass::MAX_OPTION;
  game.descriptionKey = "Game05_Description";
  game.characterModel = Game::GameView::GameDataName::GAME05_DATA;
  game.historyName = "推圓盤";
  game.choiceCard = "Btn_DISC";
  game.choiceCardPressed = "Btn_DISC_pressed";
  // The entry is moved into the catalog, so its fields have to be filled in above this line.
  GameCatalog::Instance().Add(std::move(game));
  PageCatalog::Instance().Add({EPage::GAME_DISC, disc::kScene, disc::kPack});
  Game::FairnessCatalog::Instance().Add(
      {EGame::DISC, [] { return std::make_unique<disc::DiscPlayer>(); }, false, {}, ""});
}

}  // namespace minigames
