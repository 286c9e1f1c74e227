/*
 * Checks the page where a game is picked: the order and layout of its six buttons, the storing of
 * the choice and the ways back. GameChoiceApp reaches the page by confirming a mascot and replaces
 * the following scene with a small builder that records the stored game at the moment it runs.
 * That record shows whether the choice was written before the scene change, and the build count
 * shows whether extra taps caused a second change.
 */
#include <gtest/gtest.h>

#include "engine/LayoutGroup.h"
#include "pages/PagesFixture.h"
#include "pages/choosegame/GameChoose.h"

using testing_support::PagesApp;

namespace {

// The game choice page, reached the way a user reaches it.
struct GameChoiceApp : PagesApp {
  // Means something only once nextPageBuilds is above zero; until then it is just a starting
  // value.
  EGame seenByNextPage = EGame::HORSE;
  int nextPageBuilds = 0;
  GameChoiceApp() : PagesApp(false) {
    // The next page reads the game when it is made.
    world.RegisterScene("ChooseOpition", [this](engine::World& w) {
      // The builder captures this, so the fixture must stay at the address where it was
      // constructed.
      ++nextPageBuilds;
      seenByNextPage = Reg().DataManager()->GetInfo<EGame>();
      content::MakeCanvas(w, "Canvas_Option", 1);
    });
    Tap("Canvas_ChooseCharacter/Confirm");
    Frames(1);
  }
  GameChoose* Page() { return Find<GameChoose>(); }
};

TEST(GameChoosePage, TheSixButtonsStandInGameOrderInCellsOfTheFirstTemplatesSize) {
  GameChoiceApp app;
  ASSERT_EQ(app.Scene(), "ChooseGame");
  GameChoose* page = app.Page();
  ASSERT_TRUE(page && page->m_Contnent);
  const std::vector<std::string> order = {"DART",    "LOTTERY", "MAGIC_LAMP",
                                          "ROLLING", "DISC",    "HORSE"};
  const std::vector<std::string> names = {"射飛鏢", "樂透機", "神燈", "紙捲軸", "推圓盤", "賽馬"};
  const auto& children = page->m_Contnent->Children();
  ASSERT_EQ(children.size(), order.size());
  auto* grid = page->m_Contnent->GetComponent<engine::GridLayoutGroup>();
  ASSERT_TRUE(grid);
  auto tpl = app.Reg()
                 .ResourceManager()
                 ->GetResourcePack("ChooseGame")
                 ->GetObject<engine::Template>("DART");
  ASSERT_TRUE(tpl);
  // The cell size is compared with a live copy of the template, which is destroyed once its size
  // has been read.
  engine::Node* probe = tpl->Instantiate(*app.world.RootNodes().front());
  EXPECT_EQ(grid->CellSize(), probe->Transform().sizeDelta());
  probe->Destroy();
  // The start values are extreme so that the first button passes its check. After that, odd
  // indexes must lie right of their neighbour and even ones lower than the button before, which
  // means two columns with y growing upwards.
  engine::Vec2 previous{-1e9f, 1e9f};
  for (size_t i = 0; i < children.size(); ++i) {
    EXPECT_EQ(children[i]->Name(), order[i]);
    engine::Vec2 at = children[i]->Transform().ScreenPosition();
    // Reading order: left to right, then the next row down.
    if (i % 2)
      EXPECT_GT(at.x, previous.x) << order[i];
    else
      EXPECT_LT(at.y, previous.y) << order[i];
    previous = at;
    EXPECT_TRUE(app.Shows(names[i])) << names[i];
  }
}

TEST(GameChoosePage, ATapStoresTheGameBeforeTheNextPageIsMade) {
  for (const char* game : {"DART", "ROLLING", "HORSE"}) {
    GameChoiceApp app;
    // LOTTERY is not among the tapped games, so a value that was never updated cannot match.
    app.seenByNextPage = EGame::LOTTERY;
    app.Tap(std::string("Content/") + game);
    app.Frames(1);
    EXPECT_EQ(app.Scene(), "ChooseOpition") << game;
    EXPECT_EQ(EnumName(app.seenByNextPage), game);
    EXPECT_EQ(app.nextPageBuilds, 1);
  }
}

TEST(GameChoosePage, TapsAfterTheFirstAreIgnoredUntilThePageChanges) {
  GameChoiceApp app;
  GameChoose* page = app.Page();
  // Both calls come without a frame between them, while the first scene change is still pending;
  // DISC must survive DART.
  page->Game(EGame::DISC);
  page->Game(EGame::DART);
  EXPECT_EQ(app.Reg().DataManager()->GetInfo<EGame>(), EGame::DISC);
  app.Frames(2);
  EXPECT_EQ(app.seenByNextPage, EGame::DISC);
  EXPECT_EQ(app.nextPageBuilds, 1);
}

TEST(GameChoosePage, BackReturnsToTheCharactersAndAgainRedrawsTheStoredMascot) {
  GameChoiceApp app;
  GameChoose* page = app.Page();
  app.Reg().DataManager()->SetInfo<ECharacter>(ECharacter::SEVEN);
  // The mascot was changed behind the page's back, so Restart has to read the stored value again
  // for the sprite to follow.
  page->Restart();
  EXPECT_EQ(page->m_Character->GetSprite()->Name(), "Character_pic小7");
  app.Tap("Toolbar/Back");
  app.Frames(1);
  EXPECT_EQ(app.Scene(), "ChooseCharacters");
}

}  // namespace
