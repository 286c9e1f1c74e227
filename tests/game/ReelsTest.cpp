/*
 * Plays the reels game through its real page, from the grid of options to the announcement. The
 * usual path is Open with options and a seed, Confirm once the grid has unrolled, then throws
 * until the overlay announces a result. As the seed fixes the draws, SeedFor can search for one
 * that puts the target first or last, and a fresh app given the same seed repeats that play.
 * Around this path the tests check layout, button timing, replay, leaving midway, the fairness run
 * and whether long texts fit.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/game04/Game04Pack.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "game/GameRig.h"
#include "game/TestGames.h"
#include "game/TextFitCheck.h"
#include "game/minigames/reels/Game04View.h"
#include "game/minigames/reels/ReelFactory.h"
#include "game/minigames/reels/ReelsPlayer.h"
#include "game/minigames/reels/RegisterReels.h"

using Game::Game04View;

namespace {

// The app with the real reels page, pack and fairness player.
struct ReelsApp : game_test::GameRig<Game04View> {
  ReelsApp() : GameRig(EGame::ROLLING, minigames::RegisterReels, content::RegisterGame04Pack) {}
  // The page's draws come from a generator of that seed.
  void Open(const std::vector<std::string>& options, uint64_t seed = 1) {
    // The generator is seeded afresh for every Open, so the same options and seed give the same
    // order and target in another app.
    GameRig::Open(options, ECharacter::PIG, std::make_shared<std::mt19937>(seed));
  }
  // The grid unrolls, the user confirms it; the game has started.
  void Confirm() {
    // The confirm button takes touches only after the reels have unrolled. Tapping earlier would
    // do nothing and the game would not start.
    Seconds(1.1f);
    Game::OptionButtonView* b = Page()->OptionButton();
    // A failed ASSERT returns from Confirm alone, and the calling test carries on with its next
    // line.
    ASSERT_TRUE(b && b->AcceptsTouches());
    Tap(b->m_BtnConfirm->GetNode());
  }
  bool RollShown() {
    // The button may not exist yet, which counts as not shown. ActiveInHierarchy also covers a
    // button hidden through one of its parents.
    CustomButton* b = Page()->RollButtonView();
    return b && b->GetNode().ActiveInHierarchy();
  }
  // Frames until the roll button shows (at most the seconds given).
  bool UntilRoll(float seconds = 3) {
    // Counts 30 frames to the second, so the default of 3 seconds allows 90 frames before giving
    // up.
    for (int i = 0; i < static_cast<int>(seconds * 30) && !RollShown(); ++i) Frames(1);
    return RollShown();
  }
  // Throws until the announcement; the reel's text at each throw.
  std::vector<std::string> ThrowUntilAnnounced(int maxThrows) {
    std::vector<std::string> seen;
    // Each round is one throw, so the size of the returned list is the number of throws made. The
    // limit keeps a game that never announces from looping forever.
    for (int t = 0; t < maxThrows && !Overlay()->AnnounceShown(); ++t) {
      if (!UntilRoll()) break;
      // Read before the tap, because after a "no" the reel rolls up and comes back with the next
      // option.
      seen.push_back(Page()->Reel()->GetText());
      Tap(Page()->RollButtonView()->GetNode());
      // Waits for one of two endings: the button returns after a "no", or the overlay opens after
      // a "yes". This relies on the tap hiding the button at once. Otherwise the wait would end
      // immediately and the same text could be recorded twice.
      for (int i = 0; i < 90 && !RollShown() && !Overlay()->AnnounceShown(); ++i) Frames(1);
    }
    return seen;
  }
};

// The texts are all different, so a set of them counts how many different options were seen.
std::vector<std::string> Numbered(int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back("選項" + std::to_string(i + 1));
  return out;
}

// A seed whose first play draws the target at the position wanted.
uint64_t SeedFor(int n, bool last) {
  // Each try starts a whole app, so a seed once found is kept for the other tests that run in the
  // same process.
  static std::map<std::pair<int, bool>, uint64_t> found;
  if (auto it = found.find({n, last}); it != found.end()) return it->second;
  for (uint64_t seed = 1; seed < 200; ++seed) {
    ReelsApp app;
    app.Open(Numbered(n), seed);
    app.Confirm();
    // This is a position in the order of throws, not in the list as entered. For n = 5 the last
    // position is 4, which takes five throws to reach.
    const int target = app.Page()->TargetOptionIndex();
    if (target == (last ? n - 1 : 0)) return found[{n, last}] = seed;
  }
  // Seeds are tried from 1, so 0 can stand for "none found".
  return 0;
}

TEST(ReelsGrid, TwoColumnsOfReelsRowsApartLabelledWithTheWholeOption) {
  // Covers the smallest grid, an odd count that leaves the last row half filled, and a full grid
  // of five rows.
  for (int n : {2, 5, 10}) {
    std::vector<std::string> options = Numbered(n);
    options[0] = "一二三四五六七八九十壹貳參";
    ReelsApp app;
    app.Open(options);
    Game04View* page = app.Page();
    ASSERT_TRUE(page && page->OptionList());
    auto* grid = dynamic_cast<Game::ReelFactory*>(page->OptionList()->m_OptionFactory.get());
    ASSERT_TRUE(grid) << n;
    ASSERT_EQ(grid->Reels().size(), static_cast<size_t>(n));
    // The confirm button waits for the reels to unroll.
    EXPECT_FALSE(page->OptionButton()->AcceptsTouches()) << n;
    app.Seconds(1.1f);
    EXPECT_TRUE(page->OptionButton()->AcceptsTouches()) << n;
    for (int k = 0; k < n; ++k) {
      engine::Node* reel = grid->Reels()[static_cast<size_t>(k)].Reel.Get();
      ASSERT_TRUE(reel);
      // Even k goes left and odd k right, with a new row every second reel. For k = 3 that is x =
      // 169 and y = -190 - 139 = -329.
      const engine::Vec2 expected{k % 2 == 0 ? -169.0f : 169.0f,
                                  -190.0f - 139.0f * static_cast<float>(k / 2)};
      EXPECT_EQ(reel->Transform().anchoredPosition(), expected) << "n " << n << " k " << k;
      EXPECT_EQ(reel->Transform().sizeDelta(), (engine::Vec2{338, 139}));
      TextFont* label = grid->Labels()[static_cast<size_t>(k)].Get();
      ASSERT_TRUE(label);
      EXPECT_TRUE(label->GetNode().ActiveInHierarchy());
      EXPECT_EQ(label->GetText(), options[static_cast<size_t>(k)]);
      // The first option is thirteen characters long, so this also proves that the label shrinks
      // or wraps it without cutting anything off.
      EXPECT_FALSE(label->LaidOutCut()) << k;
    }
    // Positions come in whole rows, so an odd count is rounded up: 5 options give 6 positions,
    // while only 5 reels are made.
    EXPECT_EQ(Game::ReelFactory::ReelPosition(n).size(), static_cast<size_t>(n + n % 2));
  }
}

TEST(ReelsFlow, WithTheTargetFirstTheFirstThrowSaysYes) {
  const uint64_t seed = SeedFor(4, false);
  ASSERT_NE(seed, 0u);
  ReelsApp app;
  app.Open(Numbered(4), seed);
  app.Confirm();
  Game04View* page = app.Page();
  // Kept from before the throw, to compare with what the overlay announces afterwards.
  const std::string first = page->Reel()->GetText();
  EXPECT_EQ(app.ThrowUntilAnnounced(4).size(), 1u);
  EXPECT_TRUE(app.Overlay()->AnnounceShown());
  EXPECT_EQ(page->Token()->Face(), page->Token()->m_OKSprite);
  EXPECT_EQ(app.Overlay()->m_ResultText->GetText(), first);
  // Drawn() holds indices into Options(), not positions in the order of throws, so it is turned
  // into text through Options().
  EXPECT_EQ(page->Options()[static_cast<size_t>(page->Drawn()[0])], first);
  EXPECT_FALSE(page->GodEnd()->ActiveSelf()) << "the announcement replaces the ending figure";
  // Nothing of the yes badge peeks out from behind the announcement's scroll.
  EXPECT_FALSE(page->ResultNode()->ActiveInHierarchy() &&
               fit_check::Overlap(fit_check::Area(*page->ResultNode()),
                                  fit_check::Area(app.Overlay()->m_Talk->GetNode())));
  fit_check::Shot(app.world, "reels-yes");
}

TEST(ReelsFlow, WithTheTargetLastTheUserThrowsNTimesAndSeesEveryOptionOnce) {
  const int n = 5;
  const uint64_t seed = SeedFor(n, true);
  ASSERT_NE(seed, 0u);
  ReelsApp app;
  app.Open(Numbered(n), seed);
  app.Confirm();
  // Allows two throws more than needed, so a game that went past its last option would show up as
  // a longer list and not be hidden by the limit.
  std::vector<std::string> seen = app.ThrowUntilAnnounced(n + 2);
  ASSERT_EQ(seen.size(), static_cast<size_t>(n));
  EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), static_cast<size_t>(n));
  // The announced option must be the one on the reel at the last throw.
  EXPECT_EQ(app.Overlay()->m_ResultText->GetText(), seen.back());
}

TEST(ReelsFlow, ALongOptionIsAnnouncedWhole) {
  const std::string longest = "一二三四五六七八九十壹貳參肆";
  ReelsApp app;
  // Both options carry the same text, so the outcome does not depend on which one is drawn.
  app.Open({longest, longest});
  app.Confirm();
  app.ThrowUntilAnnounced(3);
  ASSERT_TRUE(app.Overlay()->AnnounceShown());
  EXPECT_EQ(app.Page()->Reel()->GetText(), longest) << "the reel itself shows it whole";
  EXPECT_EQ(app.Overlay()->m_ResultText->GetText(), longest);
  EXPECT_FALSE(app.Overlay()->m_ResultText->LaidOutCut());
}

TEST(ReelsFlow, TheRollButtonStaysHiddenWhileTheReelRolls) {
  // With the target last, the first throw is certain to be a "no", so the reel has to roll up and
  // unroll again before the button returns.
  const uint64_t seed = SeedFor(6, true);
  ReelsApp app;
  app.Open(Numbered(6), seed);
  app.Confirm();
  Game04View* page = app.Page();
  EXPECT_FALSE(app.RollShown()) << "hidden while the reel first unrolls";
  ASSERT_TRUE(app.UntilRoll());
  app.Tap(page->RollButtonView()->GetNode());
  EXPECT_FALSE(app.RollShown());
  // Through the throw, the verdict, the roll up and the unroll with the next option.
  bool wasClosed = false;
  // Steps a single frame at a time, so that a button shown too early ends the loop early and the
  // checks after it fail.
  while (!app.RollShown()) {
    app.Frames(1);
    // Below a width of 200 the reel counts as rolled up. This is the stretch in which a stray
    // click must not start anything.
    if (page->Reel()->m_ReelImage->Transform().sizeDelta().x < 200) {
      wasClosed = true;
      // A click that reaches the hidden button starts no throw.
      static_cast<engine::Button*>(page->RollButtonView())->OnClick();
      EXPECT_FALSE(page->Token()->ReadyDisappearTween()->IsRegistered());
    }
    ASSERT_LT(page->PlayCount(), 2);
  }
  // Proves that the loop really met a rolled-up reel, and so that the stray clicks were tried.
  EXPECT_TRUE(wasClosed);
  EXPECT_TRUE(page->Reel()->IsOpen());
  EXPECT_EQ(page->CurrentOptionIndex(), 1);
}

TEST(ReelsFlow, AgainBringsTheGodBackWithItsIdleLoopAndHidesTheEndingFigure) {
  ReelsApp app;
  app.Open(Numbered(3), 7);
  app.Confirm();
  Game04View* page = app.Page();
  EXPECT_TRUE(page->IdlePlaying());
  app.ThrowUntilAnnounced(3);
  ASSERT_TRUE(app.Overlay()->AnnounceShown());
  EXPECT_FALSE(page->IdlePlaying());
  EXPECT_FALSE(page->God()->ActiveSelf());
  // Starts with the first play's order and gains one per replay, seven in all. Three options have
  // only 6 orders, so at least one must repeat, and the final check asks just for more than one.
  std::set<std::vector<int>> orders{page->Order()};
  for (int play = 0; play < 6; ++play) {
    app.Toolbar()->ClickAgain();
    app.Frames(1);
    EXPECT_TRUE(page->God()->ActiveSelf());
    EXPECT_TRUE(page->IdlePlaying());
    EXPECT_FALSE(page->GodEnd()->ActiveSelf());
    EXPECT_FALSE(page->ResultNode()->ActiveSelf());
    EXPECT_EQ(page->CurrentOptionIndex(), 0);
    orders.insert(page->Order());
    // The god goes through its idle frames again.
    auto* picture = page->God()->GetComponent<engine::Image>();
    std::set<engine::Sprite*> frames;
    // 36 frames are 1.2 s at 30 a second. Collecting sprite pointers shows that the picture really
    // changes, which IdlePlaying alone would not prove.
    for (int f = 0; f < 36; ++f) {
      frames.insert(picture->GetSprite().get());
      app.Frames(1);
    }
    EXPECT_GE(frames.size(), 4u);
    app.ThrowUntilAnnounced(3);
    ASSERT_TRUE(app.Overlay()->AnnounceShown());
  }
  EXPECT_GT(orders.size(), 1u) << "each play draws a new order";
}

TEST(ReelsFlow, LeavingDuringTheVerdictStepsRunsNothingAfterwards) {
  // Seconds after the token lands: in the 0.4 s before the verdict, in the 1 s after a "no",
  // in the 1 s after the "yes".
  struct Case {
    bool last;
    float after;
  };
  // With last set the first throw is a "no", otherwise a "yes". 0.2 s falls in the wait before the
  // verdict and 0.9 s in the wait after it, so both waits are interrupted on both outcomes.
  const Case cases[] = {{true, 0.2f}, {true, 0.9f}, {false, 0.2f}, {false, 0.9f}};
  for (const Case& c : cases) {
    const uint64_t seed = SeedFor(3, c.last);
    ReelsApp app;
    engine::LogCapture log;
    app.Open(Numbered(3), seed);
    app.Confirm();
    Game04View* page = app.Page();
    ASSERT_TRUE(app.UntilRoll());
    app.Tap(page->RollButtonView()->GetNode());
    // The ready fade-out and fade-in, then the throw: 0.75 s until the token lands.
    app.Seconds(0.75f + c.after);
    ASSERT_FALSE(app.Overlay()->AnnounceShown());
    app.tw.input.InjectKey(engine::Key::Back);
    app.Frames(2);
    EXPECT_EQ(app.Scene(), "ChooseGame");
    // Longer than any of the waits that were cut short, so a step still pending would have run by
    // now.
    app.Seconds(3);
    EXPECT_FALSE(app.Overlay()->AnnounceShown()) << c.after;
    // No animation may stay registered once the page is gone, as it would go on driving nodes that
    // no longer exist.
    EXPECT_EQ(UIAnimatorManager::Driver(app.world)->Count(), 0u) << c.after;
    for (const std::string& line : log.Lines())
      EXPECT_EQ(line.find("reels"), std::string::npos) << line;
  }
}

TEST(ReelsFairness, TheRunPassesThroughThePageAndItsLandingCheckCanFail) {
  ReelsApp app;
  app.Start();
  // The run advances the app through this callback, one frame at a time.
  Game::FairnessHost host{app.world, [&app] { app.Frames(1); }};
  Game::FairnessSettings s;
  s.game = EGame::ROLLING;
  s.plays = 300;
  s.options = 5;
  s.seed = 4;
  Game::FairnessReport r = Game::RunFairness(host, s);
  EXPECT_TRUE(r.Passed()) << r.Text(s);
  EXPECT_EQ(r.plays, 300);
  // With 300 plays over 5 options each is expected about 60 times, so a count of 0 means an option
  // cannot be drawn.
  for (long count : r.counts) EXPECT_GT(count, 0);

  // The player reads the reel: another option written on it is another result.
  Game04View* page = app.Page();
  ASSERT_TRUE(page);
  Game::ReelsPlayer reader;
  const int drawn = page->Drawn()[0];
  ASSERT_EQ(reader.Landed(*page), std::vector<int>{drawn});
  // A shift of 2 modulo 5 always lands on another option: drawn 4 gives 6 % 5 = 1. The draw itself
  // is unchanged, so only a player that reads the reel can notice.
  page->Reel()->SetText(page->Options()[static_cast<size_t>((drawn + 2) % 5)]);
  EXPECT_NE(reader.Landed(*page), std::vector<int>{drawn});
}

TEST(ReelsFit, LongestOptionsKeepToTheirReelsAndAreAnnouncedWhole) {
  for (const fit_check::Script& script : fit_check::kScripts) {
    SCOPED_TRACE(script.name);
    ReelsApp app;
    app.Open(fit_check::LongOptions(script, 10));
    Game04View* page = app.Page();
    auto* grid = dynamic_cast<Game::ReelFactory*>(page->OptionList()->m_OptionFactory.get());
    ASSERT_TRUE(grid);
    app.Seconds(1.1f);  // unrolled
    std::vector<engine::Text*> labels;
    for (size_t k = 0; k < grid->Labels().size(); ++k) {
      TextFont* label = grid->Labels()[k].Get();
      EXPECT_TRUE(fit_check::BoxWithin(*label, fit_check::Area(*grid->Reels()[k].Reel.Get())));
      labels.push_back(label);
    }
    // Guards the glyph check below, which would have nothing to compare if the grid had made no
    // labels.
    ASSERT_EQ(labels.size(), 10u);
    EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces(labels));
    fit_check::Shot(app.world, std::string("reels-grid-") + script.name);

    app.Tap(page->OptionButton()->m_BtnConfirm->GetNode());
    ASSERT_TRUE(app.UntilRoll());
    Game::ReelAnimation* reel = page->Reel();
    EXPECT_TRUE(fit_check::BoxWithin(*reel->m_Text, fit_check::Area(reel->m_ReelImage->GetNode())));
    EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces({reel->m_Text}));
    fit_check::Shot(app.world, std::string("reels-reel-") + script.name);

    // Ten options need at most ten throws, so 12 leaves room without cutting a play short.
    app.ThrowUntilAnnounced(12);
    ASSERT_TRUE(app.Overlay()->AnnounceShown());
    engine::Text* result = app.Overlay()->m_ResultText;
    EXPECT_EQ(result->GetText(), page->Options()[static_cast<size_t>(page->Drawn()[0])]);
    EXPECT_FALSE(result->LaidOutCut());
    EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces({result}));
    // Inside the frame drawn on the scroll's paper: 50..550 across, 204..514 down its 600 x 560.
    const fit_check::Quad talk = fit_check::Area(app.Overlay()->m_Talk->GetNode());
    float left = talk[0].x, right = talk[0].x, top = talk[0].y, bottom = talk[0].y;
    for (const engine::Vec2& p : talk) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      // Screen y grows upwards here, so the top edge is the largest y and the bottom edge the
      // smallest.
      top = std::max(top, p.y);
      bottom = std::min(bottom, p.y);
    }
    // Screen units for each unit of the 600 x 560 scroll. If the scroll is 300 wide on screen, w
    // is 0.5 and the frame starts 25 in from its left edge.
    const float w = (right - left) / 600, h = (top - bottom) / 560;
    // Distances given downwards are subtracted from top. The corners run bottom left, bottom
    // right, top right, top left.
    const fit_check::Quad frame{engine::Vec2{left + 50 * w, top - 514 * h},
                                {left + 550 * w, top - 514 * h},
                                {left + 550 * w, top - 204 * h},
                                {left + 50 * w, top - 204 * h}};
    EXPECT_TRUE(fit_check::BoxWithin(*result, frame));
    fit_check::Shot(app.world, std::string("reels-result-") + script.name);
  }
}

}  // namespace
