/*
 * Enters the lottery in three catalogues: the game, its page and the player for fairness runs. The
 * two factories are lambdas without captures, so no controller or player exists until one of them
 * is called.
 */
#include "game/minigames/lottery/RegisterLottery.h"

#include <climits>

#include "core/ConstClass.h"
#include "core/GameCatalog.h"
#include "core/PageCatalog.h"
#include "game/framework/Fairness.h"
#include "game/framework/GameView.h"
#include "game/minigames/lottery/Game02Controller.h"
#include "game/minigames/lottery/LotteryNames.h"
#include "game/minigames/lottery/LotteryPlayer.h"

namespace minigames {

void RegisterLottery() {
  // Fields not set here keep GameEntry's own defaults.
  GameEntry game;
  game.game = EGame::LOTTERY;
  game.page = EPage::GAME_LOTTERY;
  game.scene = lottery::kScene;
  game.pack = lottery::kPack;
  game.music = EAudio::BGM_GAME02;
  game.musicClip = lottery::kMusicClip;
  game.makeController = [] { return std::make_unique<Controller::Game02Controller>(); };
  game.minOptions = 2;
  game.maxOptions = INT_MAX;
  game.descriptionKey = "Game02_Description";
  game.characterModel = Game::GameView::GameDataName::GAME02_DATA;
  game.historyName = "樂透機";
  game.choiceCard = "Btn_LOTTERY";
  game.choiceCardPressed = "Btn_LOTTERY_pressed";
  // Its lists hold any number of options.
  game.bank = EQuestionBank::UNLIMITED;
  // The entry is moved from here, so game must not be read afterwards; the two entries below take
  // their values from the enum and the shared constants instead.
  GameCatalog::Instance().Add(std::move(game));
  PageCatalog::Instance().Add({EPage::GAME_LOTTERY, lottery::kScene, lottery::kPack});
  Game::FairnessCatalog::Instance().Add(
      {EGame::LOTTERY, [] { return std::make_unique<Game::LotteryPlayer>(); }, true, {}, ""});
}

}  // namespace minigames
