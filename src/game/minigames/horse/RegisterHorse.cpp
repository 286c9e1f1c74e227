/*
 * Describes the horse race to the game, page and fairness catalogs, which receive factories rather
 * than finished objects, so controller and player are created when a factory is called.
 */
#include "game/minigames/horse/RegisterHorse.h"

#include "core/ConstClass.h"
#include "core/GameCatalog.h"
#include "core/PageCatalog.h"
#include "game/framework/Fairness.h"
#include "game/framework/GameView.h"
#include "game/minigames/horse/Game06Controller.h"
#include "game/minigames/horse/HorseNames.h"
#include "game/minigames/horse/HorsePlayer.h"

namespace minigames {

void RegisterHorse() {
  GameEntry game;
  game.game = EGame::HORSE;
  game.page = EPage::GAME_HORSE;
  game.scene = horse::kScene;
  game.pack = horse::kPack;
  game.music = EAudio::BGM_GAME06;
  game.musicClip = horse::kMusicClip;
  game.makeController = [] { return std::make_unique<Controller::Game06Controller>(); };
  // The ranking board's pictures and the tie check also start at two horses.
  game.minOptions = 2;
  game.maxOptions = ConstClass::MAX_OPTION;
  game.descriptionKey = "Game06_Description";
  game.characterModel = Game::GameView::GameDataName::GAME06_DATA;
  game.historyName = "賽馬";
  game.choiceCard = "Btn_HORSE";
  game.choiceCardPressed = "Btn_HORSE_pressed";
  GameCatalog::Instance().Add(std::move(game));
  // Uses the same page id, scene and pack as the game entry, read from the constants because game
  // has been moved from.
  PageCatalog::Instance().Add({EPage::GAME_HORSE, horse::kScene, horse::kPack});
  Game::FairnessCatalog::Instance().Add(
      {EGame::HORSE, [] { return std::make_unique<Game::HorsePlayer>(); }, false, {}, ""});
}

}  // namespace minigames
