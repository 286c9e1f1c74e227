#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/game01/Game01Pack.h"
#include "content/game02/Game02Pack.h"
#include "content/game03/Game03Pack.h"
#include "content/game04/Game04Pack.h"
#include "content/game05/Game05Pack.h"
#include "content/game06/Game06Pack.h"
#include "engine/Fonts.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "game/GameRig.h"
#include "game/framework/Fairness.h"
#include "game/framework/GameView.h"
#include "game/minigames/dart/RegisterDart.h"
#include "game/minigames/disc/RegisterDisc.h"
#include "game/minigames/horse/RegisterHorse.h"
#include "game/minigames/lamp/RegisterLamp.h"
#include "game/minigames/lottery/RegisterLottery.h"
#include "game/minigames/reels/RegisterReels.h"

namespace {

// One option a script the list fields take.
const std::vector<std::string> kScripts = {
    "Pizza tonight", "Ελληνικά ή ά", "Пельмени", "ก๋วยเตี๋ยว", "مرحبا بالعالم",
    "שלום עולם",     "ラーメン",     "비빔밥",   "牛肉麵",  "☺ ✁ ➱",
};

// Each game played by its scripted player on that list, every frame drawn: no character is
// drawn without a glyph, and the player reads every result off the screen.
TEST(ScriptsPlay, EveryGameDrawsAListInEveryScriptWithRealGlyphs) {
  const struct {
    EGame game;
    void (*registerGame)();
    void (*registerPack)(engine::World&, engine::Assets&);
  } games[] = {
      {EGame::DART, minigames::RegisterDart, content::RegisterGame01Pack},
      {EGame::LOTTERY, minigames::RegisterLottery, content::RegisterGame02Pack},
      {EGame::MAGIC_LAMP, minigames::RegisterLamp, content::RegisterGame03Pack},
      {EGame::ROLLING, minigames::RegisterReels, content::RegisterGame04Pack},
      {EGame::DISC, minigames::RegisterDisc, content::RegisterGame05Pack},
      {EGame::HORSE, minigames::RegisterHorse, content::RegisterGame06Pack},
  };
  auto renderer = engine::Renderer::CreateHeadless();
  ASSERT_TRUE(renderer);
  for (const auto& g : games) {
    SCOPED_TRACE(EnumName(g.game));
    engine::LogCapture log;
    // Fonts of the game's own, so its fallback faces are opened (and logged) afresh.
    engine::Fonts fonts;
    ASSERT_TRUE(fonts.Ok());
    game_test::GameRig<Game::GameView> rig(g.game, g.registerGame, g.registerPack);
    rig.world.SetFonts(&fonts);
    rig.Start();
    Game::FairnessHost host{rig.world, [&] {
                              rig.Frames(1);
                              renderer->Render(rig.world);
                            }};
    Game::FairnessSettings s;
    s.game = g.game;
    s.plays = 2;
    s.options = static_cast<int>(kScripts.size());
    s.texts = kScripts;
    s.count = 3;
    Game::FairnessReport r = Game::RunFairness(host, s);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.plays, 2);
    EXPECT_EQ(r.mismatches, 0);
    EXPECT_EQ(r.unfinished, 0);
    for (const std::string& line : log.Lines())
      EXPECT_EQ(line.find("no glyph for"), std::string::npos) << line;
    // The list's own texts were laid out: their fallback faces were opened.
    EXPECT_TRUE(log.Contains("fallback font")) << "no fallback face opened";
  }
}

}  // namespace
