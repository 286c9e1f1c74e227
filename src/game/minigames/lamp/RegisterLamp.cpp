/*
 * Enters the magic lamp in the game, page and fairness catalogs. The scene and pack names come
 * from the same constants in the game and page entries, which keeps the two in step.
 */
#include "game/minigames/lamp/RegisterLamp.h"

#include "core/ConstClass.h"
#include "core/GameCatalog.h"
#include "core/PageCatalog.h"
#include "game/framework/Fairness.h"
#include "game/framework/GameView.h"
#include "game/minigames/lamp/Game03Controller.h"
#include "game/minigames/lamp/LampNames.h"
#include "game/minigames/lamp/LampPlayer.h"

namespace minigames {

void RegisterLamp() {
  GameEntry game;
  game.game = EGame::MAGIC_LAMP;
  game.page = EPage::GAME_MAGIC_LAMP;
  game.scene = lamp::kScene;
  game.pack = lamp::kPack;
  game.music = EAudio::BGM_GAME03;
  game.musicClip = lamp::kMusicClip;
  // A factory: the controller is made when this is called, not at registration.
  game.makeController = [] { return std::make_unique<Controller::Game03Controller>(); };
  game.minOptions = 2;
  game.maxOptions = ConstClass::MAX_OPTION;
  game.descriptionKey = "Game03_Description";
  game.characterModel = Game::GameView::GameDataName::GAME03_DATA;
  game.historyName = "神燈";
  game.choiceCard = "Btn_MAGIC_LAMP";
  game.choiceCardPressed = "Btn_MAGIC_LAMP_pressed";
  // The entry is moved away here, so the registrations below repeat the constants and don't read
  // its fields.
  GameCatalog::Instance().Add(std::move(game));
  PageCatalog::Instance().Add({EPage::GAME_MAGIC_LAMP, lamp::kScene, lamp::kPack});
  Game::FairnessCatalog::Instance().Add({EGame::MAGIC_LAMP,
                                         [] { return std::make_unique<Game::LampPlayer>(); },
                                         /*drawsWithoutRepetition=*/false,
                                         /*expectedShare=*/{},
                                         /*note=*/""});
  // Ties a short text name to the same EGame value as the entry above.
  Game::FairnessCatalog::Instance().AddName("lamp", EGame::MAGIC_LAMP);
}

}  // namespace minigames
