/*
 * Puts the dart game into three catalogs. One GameEntry gathers its page, music, option limits and
 * controller factory for GameCatalog; PageCatalog gets the page on its own, and FairnessCatalog a
 * factory for the player.
 */
#include "game/minigames/dart/RegisterDart.h"

#include "core/ConstClass.h"
#include "core/GameCatalog.h"
#include "core/PageCatalog.h"
#include "game/framework/Fairness.h"
#include "game/framework/GameView.h"
#include "game/minigames/dart/DartNames.h"
#include "game/minigames/dart/DartPlayer.h"
#include "game/minigames/dart/Game01Controller.h"

namespace minigames {

void RegisterDart() {
  GameEntry game;
  game.game = EGame::DART;
  game.page = EPage::GAME_DART;
  game.scene = dart::kScene;
  game.pack = dart::kPack;
  game.music = EAudio::BGM_GAME01;
  game.musicClip = dart::kMusicClip;
  // A factory, so each call builds a fresh controller and none exists at registration.
  game.makeController = [] { return std::make_unique<Controller::Game01Controller>(); };
  game.minOptions = 2;
  game.maxOptions = ConstClass::MAX_OPTION;
  game.descriptionKey = "Game01_Description";
  game.characterModel = Game::GameView::GameDataName::GAME01_DATA;
  game.historyName = "射飛鏢";
  game.choiceCard = "Btn_DART";
  game.choiceCardPressed = "Btn_DART_pressed";
  // The entry is moved from here, so the calls below repeat the constants instead of reading it.
  GameCatalog::Instance().Add(std::move(game));
  PageCatalog::Instance().Add({EPage::GAME_DART, dart::kScene, dart::kPack});
  Game::FairnessCatalog::Instance().Add(
      {EGame::DART, [] { return std::make_unique<Game::DartPlayer>(); }, false, {}, ""});
}

}  // namespace minigames
