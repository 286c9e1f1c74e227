/*
 * Drives the toolbar of a running app with clicks, injected keys and direct calls, then checks the
 * commands it sends and the state of its buttons. ToolbarFixture starts the app, finds the toolbar
 * and records what it sends in order; a test then acts and compares that record or reads the
 * buttons. The last test installs no recorder, because it watches the app's own answer to Back.
 */
#include <gtest/gtest.h>

#include "game/TestGames.h"

using namespace game_test;
using testing_support::AppFixture;

namespace {

struct ToolbarFixture : AppFixture {
  View::ToolbarView* toolbar = nullptr;
  std::vector<EToolBar> sent;
  ToolbarFixture() {
    prefs.SetInt("FirstPlayAPPKey", 0);
    Start();
    toolbar = dynamic_cast<View::ToolbarView*>(Pages().GetToolbar());
    Frames(1);  // the toolbar's first run wires it
    // The callback captures this, so the fixture has to stay where it was built: a copy or move
    // would leave the callback writing to the old object's list.
    toolbar->SetButton([this](EToolBar c) { sent.push_back(c); });
  }
};

TEST(Toolbar, TheBackKeySendsBackWhileTheBackButtonIsHidden) {
  ToolbarFixture app;
  ASSERT_TRUE(app.toolbar);
  app.toolbar->SetToolButton(SetToolbar{});
  // Fails early if the default request left Back visible, since the key press below would then
  // prove nothing about a hidden button.
  ASSERT_FALSE(app.toolbar->m_Back->GetNode().ActiveSelf());
  app.tw.input.InjectKey(engine::Key::Back);
  app.Frames(1);
  app.Frames(1);  // one press, one command
  EXPECT_EQ(app.sent, (std::vector<EToolBar>{EToolBar::BACK}));
}

TEST(Toolbar, EachButtonSendsItsCommand) {
  ToolbarFixture app;
  Click(app.toolbar->m_Back);
  Click(app.toolbar->m_Home);
  Click(app.toolbar->m_Again);
  Click(app.toolbar->m_Share);
  // Comparing the whole list checks order and count as well: a click that sent its command twice
  // would fail here.
  EXPECT_EQ(app.sent, (std::vector<EToolBar>{EToolBar::BACK, EToolBar::HOME, EToolBar::AGAIN,
                                             EToolBar::SHARE}));
}

TEST(Toolbar, ARequestWithoutBackPicturesKeepsThePreviousOnes) {
  ToolbarFixture app;
  SetToolbar first;
  first.g_bBack = true;
  first.backSprite = engine::Sprite::CreateBlank("back", 2, 2);
  first.backPressedSprite = engine::Sprite::CreateBlank("backPressed", 2, 2);
  app.toolbar->SetToolButton(first);
  // Asks for Back but sets neither picture, so the sprites of the first request have to survive
  // this one.
  SetToolbar second;
  second.g_bBack = true;
  second.g_bGame = true;
  app.toolbar->SetToolButton(second);
  EXPECT_EQ(app.toolbar->m_Back->NormalSprite(), first.backSprite);
  EXPECT_EQ(app.toolbar->m_Back->PressedSprite(), first.backPressedSprite);
  // The picture being drawn is checked apart from the stored one, as a button could hold the right
  // sprite and still show another.
  EXPECT_EQ(app.toolbar->m_Back->TargetGraphic()->GetSprite(), first.backSprite);
  EXPECT_TRUE(app.toolbar->m_Home->GetNode().ActiveSelf());
  EXPECT_TRUE(app.toolbar->m_Share->GetNode().ActiveSelf());
}

TEST(Toolbar, AlignmentMovesTheGameButtonsByOneOffsetAndUpOrDownLeavesThem) {
  ToolbarFixture app;
  struct Case {
    EAlignment alignment;
    float x;
  };
  // Applied in this order, so UP and DOWN find the buttons where RIGHT left them.
  const Case cases[] = {{EAlignment::LEFT, -153},
                        {EAlignment::CENT, 0},
                        {EAlignment::RIGHT, 153},
                        {EAlignment::UP, 153},
                        {EAlignment::DOWN, 153}};
  // Each x is an absolute place, not a step: CENT after LEFT must give 0, whereas adding offsets
  // up would leave the buttons at -153.
  for (const Case& c : cases) {
    app.toolbar->SetAlignment(c.alignment);
    for (engine::Button* b : {app.toolbar->m_Home, app.toolbar->m_Again, app.toolbar->m_Share}) {
      EXPECT_EQ(b->Transform().anchoredPosition().x, c.x) << static_cast<int>(c.alignment);
      EXPECT_EQ(b->Transform().anchoredPosition().y, 0);
    }
  }
  // Shifted, the row stays inside the safe margins.
  for (EAlignment a : {EAlignment::LEFT, EAlignment::RIGHT}) {
    app.toolbar->SetAlignment(a);
    for (engine::Button* b : {app.toolbar->m_Home, app.toolbar->m_Share}) {
      auto corners = b->Transform().WorldCorners();
      for (const auto& c : corners) {
        float x = engine::WorldToScreen(c).x;
        // The allowed range is 24 to 720 - 24 = 696, widened by half a pixel for rounding, so 23.5
        // to 696.5.
        EXPECT_GE(x, 24 - 0.5f);
        EXPECT_LE(x, 720 - 24 + 0.5f);
      }
    }
  }
}

TEST(Toolbar, TheSaveButtonRunsItsListenerAndNothingWithoutOne) {
  ToolbarFixture app;
  int saved = 0;
  app.toolbar->SetSaveToolbal(true, true, [&saved] { ++saved; });
  EXPECT_TRUE(app.toolbar->m_Save->GetNode().ActiveSelf());
  Click(app.toolbar->m_Save);
  EXPECT_EQ(saved, 1);
  app.toolbar->SetSaveToolbal(false, false, nullptr);
  EXPECT_FALSE(app.toolbar->m_Save->GetNode().ActiveSelf());
  EXPECT_FALSE(app.toolbar->m_Save->Interactable());
  // The direct call goes round the hidden button, so the missing listener has to be handled in
  // ClickSave itself; the count stays at 1.
  app.toolbar->ClickSave();  // a stray press, as a script could make
  EXPECT_EQ(saved, 1);
  EXPECT_TRUE(app.sent.empty());
}

TEST(Toolbar, OneBackPressAtStartShowsTheToastASecondWithinTheWindowQuits) {
  AppFixture app;
  app.prefs.SetInt("FirstPlayAPPKey", 0);
  app.Start();
  ASSERT_EQ(app.Scene(), "ChooseCharacters");
  auto* toolbar = dynamic_cast<View::ToolbarView*>(app.Pages().GetToolbar());
  // Within the first 1.5 s of the run.
  ASSERT_LT(app.world.GetTime().unscaledTime, 1.0f);
  toolbar->ClickBack();
  EXPECT_FALSE(app.world.QuitRequested());
  EXPECT_TRUE(Overlay(app)->ToastShown());
  // Puts one second between the presses, so the window has to last longer than that for the second
  // one to quit.
  app.Seconds(1.0f);
  toolbar->ClickBack();
  EXPECT_TRUE(app.world.QuitRequested());
}

}  // namespace
