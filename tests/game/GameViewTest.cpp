#include <gtest/gtest.h>

#include "core/PageCatalog.h"
#include "engine/Log.h"
#include "game/TestGames.h"
#include "model/DrawRound.h"

using namespace game_test;

namespace {

// A null button counts as not shown, and so does one whose parent is hidden.
bool Shown(engine::Button* b) {
  return b && b->GetNode().ActiveInHierarchy();
}

// A node kept across pages, as the overlay's widgets are: its tweens are not dropped with the
// page by themselves.
engine::Node* PersistentNode(engine::World& world) {
  // Persistence is set on the canvas, and the returned child is what the game moves.
  engine::Node* n = content::MakeCanvas(world, "Keeper", 0);
  n->SetPersistent(true);
  return content::MakeNode(*n, "Moved", content::Place::Center({0, 0}, {10, 10}));
}

TEST(GameView, LeavingDropsEveryStepTheGameScheduledAndStopsItsLoopingSound) {
  for (bool byBackKey : {false, true}) {
    GameSetup setup;
    GameFixture app(setup);
    // Set through TheSetup after the fixture exists, because the node needs the fixture's world,
    // but before Open, because the game starts its tween there.
    TheSetup().tweenTarget = PersistentNode(app.world);
    app.Open(4);
    ASSERT_EQ(TheProbe().started, 1);
    // Without this check, the silence expected after leaving would prove nothing.
    ASSERT_TRUE(app.Audio()->ControlPlayer()->IsPlaying());
    app.Seconds(0.2f);
    // Back in the middle of a play: the countdowns and the tween's end are still pending.
    if (byBackKey)
      app.tw.input.InjectKey(engine::Key::Back);
    else
      TheToolbar(app)->ClickBack();
    app.Frames(2);
    EXPECT_EQ(app.Scene(), "ChooseGame");
    EXPECT_FALSE(app.Audio()->ControlPlayer()->IsPlaying());
    // The late step is due 2 s into a play, so three more seconds would have run it had it not
    // been dropped.
    app.Seconds(3);
    EXPECT_EQ(TheProbe().draws, 0) << "back key " << byBackKey;
    EXPECT_EQ(TheProbe().lateSteps, 0);
    // A step scheduled for the whole visit survives the again button, but it must end with the
    // page like the others.
    EXPECT_EQ(TheProbe().visitSteps, 0);
    EXPECT_EQ(TheProbe().tweenEnds, 0);
    // Nothing was announced on the page after the game.
    EXPECT_FALSE(Overlay(app)->AnnounceShown());
  }
}

TEST(GameView, AgainDropsTheStepsOfThePreviousPlay) {
  GameFixture app;
  app.Open(3);
  // Long enough for the draw and its result, and well before the late step at 2 s.
  app.Seconds(0.7f);
  ASSERT_EQ(app.Page()->ResultCount(), 1);
  // The result state: game buttons and mask shown, back hidden, the drawn text announced.
  View::ToolbarView* toolbar = TheToolbar(app);
  EXPECT_TRUE(Shown(toolbar->m_Again));
  EXPECT_TRUE(Shown(toolbar->m_Home));
  EXPECT_FALSE(Shown(toolbar->m_Back));
  EXPECT_TRUE(app.Page()->Mask()->ActiveSelf());
  EXPECT_TRUE(Overlay(app)->AnnounceShown());
  EXPECT_EQ(Overlay(app)->m_ResultText->GetText(),
            app.Page()->Options()[static_cast<size_t>(app.Page()->Drawn()[0])]);

  toolbar->ClickAgain();  // at 0.7 s; the first play's late step was due at 2.0 s
  app.Frames(1);
  EXPECT_EQ(TheProbe().started, 2);
  EXPECT_FALSE(Overlay(app)->AnnounceShown());
  EXPECT_FALSE(app.Page()->Mask()->ActiveSelf());
  EXPECT_FALSE(Shown(toolbar->m_Again));
  EXPECT_TRUE(Shown(toolbar->m_Back));
  app.Seconds(1.6f);  // past the first play's late step, before the second's
  EXPECT_EQ(TheProbe().lateSteps, 0);
  EXPECT_EQ(TheProbe().visitSteps, 1) << "a step for the whole visit outlives a play";
  // The second play began at about 0.7 s, so its late step is due at about 2.7 s. The wait of 1.6
  // s stopped near 2.3 s, and this half second carries it to about 2.8 s.
  app.Seconds(0.5f);
  // One and not two: the first play's step was dropped, not merely delayed.
  EXPECT_EQ(TheProbe().lateSteps, 1);
  EXPECT_EQ(app.Page()->ResultCount(), 2);
}

TEST(GameView, AListOutsideTheGamesRangeGoesBackToTheOptionPage) {
  struct Case {
    int options, minOptions, maxOptions;
    bool plays;
  };
  // Covers both sides of each limit: 1 and 11 are refused where 2 and 10 are played. A maximum of
  // 0 means no limit.
  const Case cases[] = {
      {1, 2, 10, false}, {11, 2, 10, false}, {2, 2, 10, true},
      {10, 2, 10, true}, {40, 2, 0, true},  // no upper bound (the lottery)
  };
  for (const Case& c : cases) {
    GameFixture app({}, c.minOptions, c.maxOptions);
    // Must exist before Open, since the refusal is logged while the page opens.
    engine::LogCapture log;
    app.Open(c.options);
    app.Frames(2);
    // A refused list must be turned away before the game prepares anything, not just before it
    // starts.
    EXPECT_EQ(TheProbe().prepared, c.plays ? 1 : 0) << c.options << " options";
    if (c.plays) continue;
    EXPECT_EQ(app.Scene(), "ChooseOpition") << c.options << " options";
    bool said = false;
    for (const auto& line : log.Lines())
      if (line.find("cannot play a list of " + std::to_string(c.options)) != std::string::npos)
        said = true;
    EXPECT_TRUE(said) << c.options << " options";
    app.Seconds(1);
    EXPECT_EQ(TheProbe().draws, 0);
  }
}

TEST(GameView, LeavingResetsTheOverlayForTheNextPage) {
  GameFixture app;
  app.Open(4);
  app.Seconds(0.7f);
  // The overlay outlives the page, so this pointer is still good after leaving, and a layout set
  // by one game would carry over to the next page unless it were reset.
  View::NotificationView* overlay = Overlay(app);
  ASSERT_TRUE(overlay->AnnounceShown());
  // A game's own layout of the announcement.
  overlay->SetTextRect(40, 40, 20, 75);
  overlay->SetTalkRect({0, -90}, EAlignment::CENT);
  overlay->SetCharacterRect({0, -380}, EAlignment::CENT);
  TheToolbar(app)->ClickHome();
  app.Frames(2);
  EXPECT_FALSE(overlay->AnnounceShown());
  // The text goes back to a margin of 20 on each side; in offsets measured from the corners that
  // is +20 at the lower left and -20 at the upper right.
  EXPECT_EQ(overlay->m_ResultText->Transform().offsetMin(), (engine::Vec2{20, 20}));
  EXPECT_EQ(overlay->m_ResultText->Transform().offsetMax(), (engine::Vec2{-20, -20}));
  EXPECT_EQ(overlay->m_Talk->Transform().LocalPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(overlay->m_Character->Transform().LocalPosition(), (engine::Vec3{0, -200, 0}));
}

TEST(GameView, TheGameButtonsShowThePicturesOfTheGamesOwnPackElseTheKits) {
  GameFixture app;
  // The page's own pack, holding only the home pictures; the catalog is the process's, so
  // the dart's entry is put back afterwards.
  const PageEntry* before = PageCatalog::Instance().Find(EPage::GAME_DART);
  // Copied by value, because the Add below may change the entry that before points to.
  PageEntry kept = before ? *before : PageEntry{EPage::GAME_DART, "Game01", "Game01"};
  // A destructor does the restoring, so the entry is put back even when an ASSERT leaves the test
  // early.
  struct Restore {
    PageEntry entry;
    ~Restore() { PageCatalog::Instance().Add(entry); }
  } restore{kept};
  PageCatalog::Instance().Add({EPage::GAME_DART, "TestGame", "TestGamePack"});
  auto home = engine::Sprite::CreateBlank("Back_button", 4, 4);
  auto homeLight = engine::Sprite::CreateBlank("Back_button_light", 4, 4);
  app.tw.assets.RegisterPack("TestGamePack").AddSprite(home);
  app.tw.assets.RegisterPack("TestGamePack").AddSprite(homeLight);
  engine::LogCapture log;
  app.Open(3);
  View::ToolbarView* toolbar = TheToolbar(app);
  // Compares the sprite objects themselves, so a kit picture of the same look or name would not
  // pass.
  EXPECT_EQ(toolbar->m_Home->NormalSprite(), home);
  EXPECT_EQ(toolbar->m_Home->PressedSprite(), homeLight);
  // The pack has no again picture: the kit's, and the pack's missing-object line.
  ASSERT_TRUE(toolbar->m_Again->NormalSprite());
  EXPECT_EQ(toolbar->m_Again->NormalSprite()->Name(), "Btn_Again");
  bool said = false;
  for (const auto& line : log.Lines())
    if (line.find("查無物件名稱: Again_button") != std::string::npos) said = true;
  EXPECT_TRUE(said);
}

TEST(GameView, TheConfirmButtonIgnoresTapsDuringTheTurnAndStartsTheGameAfter) {
  GameSetup setup;
  setup.withCards = true;
  GameFixture app(setup);
  app.Open(4);
  Game::OptionButtonView* button = app.Page()->OptionButton();
  ASSERT_TRUE(button);
  ASSERT_TRUE(app.Page()->OptionList());
  app.Seconds(0.2f);
  // 0.2 s is inside the turn; the 0.6 s that follow take the total past 0.7 s.
  EXPECT_FALSE(button->AcceptsTouches());
  app.Tap(button->m_BtnConfirm->GetNode());  // within the 0.7 s turn
  EXPECT_EQ(TheProbe().started, 0);
  EXPECT_TRUE(button->GetNode().ActiveInHierarchy());
  app.Seconds(0.6f);
  EXPECT_TRUE(button->AcceptsTouches());
  app.Tap(button->m_BtnConfirm->GetNode());
  // Exactly one start after two taps, so the tap made during the turn was dropped and not saved
  // for later.
  EXPECT_EQ(TheProbe().started, 1);
  EXPECT_FALSE(button->GetNode().ActiveInHierarchy());
  EXPECT_FALSE(app.Page()->OptionList()->GetNode().ActiveSelf());
}

}  // namespace

namespace {

TEST(GameView, WithADescriptionDialogTheGameStartsOnceFromItsCloseButton) {
  GameSetup setup;
  setup.withCards = true;
  setup.withPopup = true;
  GameFixture app(setup);
  app.Open(3);
  // Waits out the 0.7 s turn, so the confirm button accepts the tap.
  app.Seconds(0.8f);
  Game::OptionButtonView* button = app.Page()->OptionButton();
  app.Tap(button->m_BtnConfirm->GetNode());
  // With a dialog, confirming does not start the game; closing the dialog does.
  EXPECT_EQ(TheProbe().started, 0);
  auto* dialog = app.Page()->GetNode().GetComponentInChildren<Game::DialogView>();
  ASSERT_TRUE(dialog);
  app.Tap(dialog->m_BtnClose->GetNode());
  EXPECT_EQ(TheProbe().started, 1);
  EXPECT_FALSE(dialog->GetNode().ActiveSelf());
}

}  // namespace

namespace {

TEST(GameView, ThePagesCharacterComesFromTheGamesCharacterModel) {
  GameFixture app;
  auto entry = [](ECharacter c) {
    auto d = std::make_shared<CharacterData>();
    d->m_eCharacter = c;
    d->m_CharacterSprite = engine::Sprite::CreateBlank(EnumName(c), 2, 2);
    return d;
  };
  CharacterModel model;
  // Two entries for the same character, with another in front, tell the first match apart from
  // both the first and the last entry.
  model.m_ArrData = {entry(ECharacter::PIG), entry(ECharacter::LUMO), entry(ECharacter::LUMO)};
  // Registered before Open, because the page looks up its character while it opens.
  app.tw.assets.RegisterData("Game01", "Game01CharacterData", model);
  app.Open(3);
  auto* page = dynamic_cast<TestGame*>(app.Page());
  ASSERT_TRUE(page && page->Character());
  // The entries are shared pointers, so their addresses stay the same even if the model is copied.
  EXPECT_EQ(page->Character(), model.m_ArrData[1].get()) << "the first entry of the character";
  // A character with no entry gives null instead of a substitute.
  EXPECT_FALSE(model.GetCharacterData(ECharacter::SEVEN));
}

}  // namespace

namespace {

// The page takes the road's choice from the visit alone, and its draws from the visit's
// generator: the same generator gives the same plays whatever the app-wide one does.
TEST(GameView, TheGameReadsTheVisitAndDrawsFromItsGenerator) {
  auto plays = [](uint64_t seed, uint64_t appSeed) {
    GameFixture app;
    engine::Random::Seed(appSeed);
    Game::GameView* page =
        app.Open(GameFixture::Numbered(8), ECharacter::PIG, std::make_shared<std::mt19937>(seed));
    if (!page) return std::vector<int>{};
    EXPECT_EQ(page->TheVisit().character, ECharacter::PIG);
    EXPECT_EQ(page->Options(), GameFixture::Numbered(8)) << "the visit's list";
    std::vector<int> drawn;
    for (int play = 0; play < 6; ++play) {
      app.Seconds(0.7f);
      if (page->Drawn().size() != 1) return std::vector<int>{};
      drawn.push_back(page->Drawn()[0]);
      TheToolbar(app)->ClickAgain();
      app.Frames(1);
    }
    return drawn;
  };
  const std::vector<int> first = plays(7, 1);
  ASSERT_EQ(first.size(), 6u);
  EXPECT_EQ(plays(7, 99), first);
  EXPECT_NE(plays(8, 1), first) << "another generator, other plays";
}

}  // namespace

namespace {

// The option page's part in a no-repeat round, by the model's own round steps.
struct Round {
  explicit Round(int n) : options(n) {}
  int options = 0;
  std::vector<int> drawnInRound;
  std::vector<std::vector<int>> told;  // what the page said it drew, by list index
  void Attach(GameFixture& app) {
    app.plan = [this] {
      DrawPlan plan;
      plan.noRepeat = true;
      plan.roundSize = options;
      plan.inPlay = model::OptionsLeft(drawnInRound, options);
      return plan;
    };
    app.drawn = [this](const std::vector<int>& d) {
      told.push_back(d);
      drawnInRound = model::AfterDraw(drawnInRound, d, options);
    };
  }
};

}  // namespace

TEST(GameView, APlayShowsTheOptionsLeftInItsRoundAndAgainBuildsAFreshPageForTheNext) {
  GameFixture app;
  Round round(5);
  round.Attach(app);
  const std::vector<std::string> all = GameFixture::Numbered(5);
  Game::GameView* page = app.Open(all);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Options(), all);
  std::vector<int> drawnOrder;
  for (int play = 1; play <= 4; ++play) {
    SCOPED_TRACE(play);
    page = app.Page();
    ASSERT_TRUE(app.Until([&] { return page->ResultCount() == play; }));
    ASSERT_EQ(round.told.size(), static_cast<size_t>(play));
    ASSERT_EQ(round.told.back().size(), 1u);
    const int listIndex = round.told.back()[0];
    EXPECT_EQ(page->DrawnInList(), round.told.back());
    // The announcement names the list's option the page said it drew.
    EXPECT_EQ(Overlay(app)->m_ResultText->GetText(), all[static_cast<size_t>(listIndex)]);
    drawnOrder.push_back(listIndex);
    TheToolbar(app)->ClickAgain();
    app.Frames(1);
    Game::GameView* next = app.Page();
    EXPECT_EQ(next->PlayCount(), play + 1) << "the same visit goes on";
    // Only the options left: one fewer each play, none drawn before.
    ASSERT_EQ(next->Options().size(), static_cast<size_t>(5 - play));
    for (int d : drawnOrder)
      EXPECT_EQ(std::count(next->InPlay().begin(), next->InPlay().end(), d), 0);
  }
  // One option left: it is the round's last draw, announced at once without a game.
  page = app.Page();
  EXPECT_TRUE(page->PlayedWithoutGame());
  EXPECT_EQ(page->ResultCount(), 5);
  ASSERT_EQ(round.told.size(), 5u);
  drawnOrder.push_back(round.told.back()[0]);
  std::vector<int> sorted = drawnOrder;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4})) << "each option once in the round";
  EXPECT_EQ(Overlay(app)->m_ResultText->GetText(), page->Options().front());
  EXPECT_TRUE(round.drawnInRound.empty()) << "the next round begins";
  // The next round plays the whole list again, on a page built for it.
  TheToolbar(app)->ClickAgain();
  app.Frames(1);
  EXPECT_EQ(app.Page()->Options(), all);
  EXPECT_FALSE(app.Page()->PlayedWithoutGame());
  EXPECT_TRUE(app.Until([&] { return app.Page()->ResultCount() == 6; }));
}

TEST(GameView, NothingTheReplacedPageScheduledRunsAfterIt) {
  GameFixture app;
  Round round(4);
  round.Attach(app);
  app.Open(4);
  app.Seconds(0.7f);
  ASSERT_EQ(app.Page()->ResultCount(), 1);
  TheToolbar(app)->ClickAgain();  // at 0.7 s; the old page's late and visit steps at 2.0 s
  app.Frames(1);
  ASSERT_EQ(app.Page()->Options().size(), 3u);
  app.Seconds(1.6f);
  EXPECT_EQ(TheProbe().lateSteps, 0);
  EXPECT_EQ(TheProbe().visitSteps, 0) << "the page that scheduled it is gone";
  app.Seconds(0.6f);
  EXPECT_EQ(TheProbe().lateSteps, 1) << "the new page's own step";
}

TEST(GameView, APlanThatDoesNotFitTheListPlaysEveryOptionOnce) {
  struct Case {
    const char* name;
    DrawPlan plan;
    std::vector<int> inPlay, weights;
  };
  const Case cases[] = {
      {"an option the list lacks", {{0, 7}, {}, true, 4}, {0, 1, 2, 3}, {}},
      {"out of order", {{2, 1}, {}, true, 4}, {0, 1, 2, 3}, {}},
      {"a weight too many", {{}, {1, 2, 3, 4, 5}, false, 0}, {0, 1, 2, 3}, {}},
      {"a weight out of range", {{}, {1, 2, 0, 4}, false, 0}, {0, 1, 2, 3}, {}},
      {"equal weights draw plainly", {{}, {3, 3, 3, 3}, false, 0}, {0, 1, 2, 3}, {}},
      {"weights of the options left", {{1, 3}, {2, 5}, true, 4}, {1, 3}, {2, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture app;
    const DrawPlan plan = c.plan;
    app.plan = [plan] { return plan; };
    Game::GameView* page = app.Open(4);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->InPlay(), c.inPlay);
    EXPECT_EQ(page->Weights(), c.weights);
    EXPECT_TRUE(app.Until([&] { return page->ResultCount() == 1; }));
  }
}

TEST(GameView, AVisitOpenedWithOneOptionLeftAnnouncesItWithoutAGame) {
  GameFixture app;
  Round round(4);
  round.drawnInRound = {0, 1, 3};
  round.Attach(app);
  Game::GameView* page = app.Open(4);
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->PlayedWithoutGame());
  EXPECT_EQ(TheProbe().prepared, 0) << "no game for one option";
  EXPECT_EQ(page->ResultCount(), 1);
  EXPECT_EQ(round.told, (std::vector<std::vector<int>>{{2}}));
  EXPECT_EQ(Overlay(app)->m_ResultText->GetText(), "選項3");
  // Again: a new round, and the game plays it on a fresh page.
  TheToolbar(app)->ClickAgain();
  app.Frames(1);
  EXPECT_EQ(app.Page()->Options().size(), 4u);
  EXPECT_EQ(TheProbe().prepared, 1);
  EXPECT_TRUE(app.Until([&] { return app.Page()->ResultCount() == 2; }));
}
