/*
 * Drives the real lottery page inside a simulated app: the typed count, the balls shot one at a
 * time, and the list of all drawn inside the announcement. The draw is settled once the count is
 * accepted, so Skip merely ends the show early and the tests compare what appears with Result().
 * Again draws anew with the same count and leaves out the welcome panel. The show is a chain of
 * timed steps, so several tests skip, repeat or leave in the middle and then let time pass to see
 * that no old step still fires. History, very long lists, fairness, long texts and a partly used
 * round follow on the same rig.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "content/game02/Game02Pack.h"
#include "engine/Log.h"
#include "game/GameRig.h"
#include "game/TextFitCheck.h"
#include "game/framework/Fairness.h"
#include "game/framework/NotificationView.h"
#include "game/framework/ToolbarView.h"
#include "game/minigames/lottery/Game02View.h"
#include "game/minigames/lottery/LotteryCount.h"
#include "game/minigames/lottery/RegisterLottery.h"
#include "model/QuestionBank.h"
#include "model/ResultHistory.h"
#include "support/AppFixture.h"

using Game::Game02View;

namespace {

// The app with the real lottery page, pack and fairness player.
struct LotteryApp : game_test::GameRig<Game02View> {
  LotteryApp() : GameRig(EGame::LOTTERY, minigames::RegisterLottery, content::RegisterGame02Pack) {}
  // Both overloads settle on one host, so the tests only choose the options.
  void Open(int n) { GameRig::Open(n, ECharacter::PIG); }
  void Open(const std::vector<std::string>& options) { GameRig::Open(options, ECharacter::PIG); }
  // Types the count and taps start, as the player does.
  void Count(const std::string& text) {
    // The button's click is called directly rather than by a tap on the screen; the frame after it
    // lets the page act before the test looks.
    Page()->Input()->SetText(text);
    static_cast<engine::Button*>(Page()->StartButton())->OnClick();
    Frames(1);
  }
  void Skip() {
    static_cast<engine::Button*>(Page()->SkipButton())->OnClick();
    Frames(1);
  }
  bool BackShown() { return Toolbar()->m_Back->GetNode().ActiveInHierarchy(); }
};

bool Shown(engine::Node* n) {
  return n && n->ActiveInHierarchy();
}
// For components, which are asked through their node. A plain node pointer still goes to the
// function above, since an exact match that is no template is preferred.
template <typename T>
bool Shown(T* c) {
  return c && c->GetNode().ActiveInHierarchy();
}

TEST(LotteryCount, ReadsWholeNumbersOnly) {
  struct Case {
    const char* text;
    std::optional<int> count;
  };
  // An empty count stands for a refusal. White space around the number, a plus sign, leading zeros
  // and full-width digits are taken; a fraction, a minus sign, inner spaces and trailing letters
  // are not. 2147483647 is the largest 32-bit int, and one more is refused instead of wrapping
  // round to a negative number.
  const Case cases[] = {
      {"3", 3},           {" 3 ", 3},
      {"\t11\t", 11},     {"３", 3},
      {"１２", 12},       {"\u30003\u3000", 3},
      {"+3", 3},          {"007", 7},
      {"3.0", {}},        {"x", {}},
      {"-1", {}},         {"", {}},
      {"  ", {}},         {"3 4", {}},
      {"3x", {}},         {"2147483647", 2147483647},
      {"2147483648", {}}, {"99999999999999999999", {}},
      {"+", {}},          {"\xff", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(minigames::lottery::ParseCount(c.text), c.count);
  }
}

TEST(Lottery, TheWelcomeListsEveryOptionAndHidesTheMachine) {
  LotteryApp app;
  app.Open(12);
  Game02View* page = app.Page();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->WelcomeShown());
  EXPECT_TRUE(Shown(page->StartButton()));
  EXPECT_TRUE(app.BackShown());
  // Nothing of the draw shows over the welcome panel: skip there would end no draw.
  EXPECT_FALSE(Shown(page->SkipButton()));
  EXPECT_FALSE(Shown(page->Ball()));
  EXPECT_FALSE(Shown(page->Talk()));
  EXPECT_FALSE(Shown(page->ResultPanel()));
  auto* list = page->OptionScroll();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->DataCount(), 12);
  // Balls are counted from 1 while rows are counted from 0, so row 11 is ball 12.
  EXPECT_EQ(list->Row(0), "第1顆：選項1");
  EXPECT_EQ(list->Row(11), "第12顆：選項12");
  EXPECT_FALSE(list->GetDynamicScrollViewVertical()->Loop());
  // The top row shows the first option.
  auto* first = list->GetListChildObject()[1]->GetComponent<Game::ImgTxt>();
  EXPECT_EQ(first->GetText(), "第1顆：選項1");
  // Rows alternate between the template's first two colours.
  auto colour = [&](size_t row) {
    return list->GetListChildObject()[row]->GetComponent<Game::ImgTxt>()->m_Image->GetColor();
  };
  EXPECT_NE(colour(1), colour(2));
  EXPECT_EQ(colour(1), colour(3));
}

TEST(Lottery, ACountOutsideOneToNMinusOneIsRefusedWithTheWarningAndTheBackButtonStays) {
  LotteryApp app;
  app.Open(12);
  Game02View* page = app.Page();
  // With twelve options the range ends at 11, so "12" is the first number too high and "0" the
  // first too low. Text that is no number gets the same warning as a number out of range.
  for (const char* text : {"12", "0", "3.0", "x", "-1", "99999999999", ""}) {
    SCOPED_TRACE(text);
    app.Count(text);
    EXPECT_TRUE(page->WelcomeShown());
    EXPECT_TRUE(Shown(page->Warning()));
    EXPECT_EQ(page->Warning()->GetText(), "請輸入1~11之間的數字");
    EXPECT_TRUE(page->Mask()->ActiveSelf());
    EXPECT_TRUE(app.BackShown());
    EXPECT_TRUE(page->Drawn().empty());
    // Closing also empties the text, so the next pass has to raise the warning afresh and cannot
    // read the old one.
    page->CloseWarm();
    EXPECT_FALSE(Shown(page->Warning()));
    EXPECT_EQ(page->Warning()->GetText(), "");
    EXPECT_FALSE(page->Mask()->ActiveSelf());
    EXPECT_TRUE(app.BackShown());
  }
  // None of the refused entries may leave a count behind that a later draw would use.
  EXPECT_EQ(page->ChooseCount(), 0);
}

TEST(Lottery, ValidCountsStartADrawOfThatManyDistinctOptions) {
  for (const char* text : {"11", " 3 ", "３"}) {
    SCOPED_TRACE(text);
    // A new app for each text, because the welcome panel does not return once a draw has begun.
    LotteryApp app;
    app.Open(12);
    Game02View* page = app.Page();
    app.Count(text);
    // The padded and the full-width text both mean 3.
    const int k = std::string(text) == "11" ? 11 : 3;
    EXPECT_EQ(page->ChooseCount(), k);
    EXPECT_FALSE(page->WelcomeShown());
    EXPECT_FALSE(Shown(page->Warning()));
    EXPECT_TRUE(Shown(page->SkipButton()));
    EXPECT_FALSE(app.BackShown());
    EXPECT_TRUE(app.Audio()->ControlPlayer()->IsPlaying());
    // A set drops repeats, so a size of k proves that the options are distinct. It is sorted as
    // well, which makes the first and last elements the lowest and the highest index.
    std::set<int> drawn(page->Drawn().begin(), page->Drawn().end());
    EXPECT_EQ(drawn.size(), static_cast<size_t>(k));
    EXPECT_GE(*drawn.begin(), 0);
    EXPECT_LT(*drawn.rbegin(), 12);
  }
}

// The argument counts from zero and the text from one: 0 becomes "01", 9 becomes "10", and 99
// keeps its three digits as "100".
TEST(Lottery, BallsAreNumberedWithTwoDigitsAtLeast) {
  EXPECT_EQ(Game02View::BallText(0), "01");
  EXPECT_EQ(Game02View::BallText(9), "10");
  EXPECT_EQ(Game02View::BallText(99), "100");
}

// Each ball in turn: 0.6 s churn, 0.8 s shooting, then the numbered ball grows, the host
// names it after 0.5 s more, and the next churn begins 2 s later.
TEST(Lottery, OneBallAtATimeThenTheListOfAllDrawnInTheAnnouncement) {
  LotteryApp app;
  app.Open(5);
  Game02View* page = app.Page();
  app.Count("3");
  // Copied before the first ball, so the show is measured against the draw as it stood at the
  // start.
  const std::vector<Game02View::ShowData> result = page->Result();
  ASSERT_EQ(result.size(), 3u);
  std::vector<std::string> balls, talks;
  // The frame limit makes a show that does not end fail at the assertion below instead of hanging
  // the test.
  for (int f = 0; f < 16 * 30 && page->ResultCount() == 0; ++f) {
    // Noted only when the text changes, and not while it is empty, as a ball can be visible before
    // it has its number. This gives one entry per ball because no number comes twice in a draw.
    if (Shown(page->Ball()) && (balls.empty() || balls.back() != page->Ball()->GetText()) &&
        !page->Ball()->GetText().empty())
      balls.push_back(page->Ball()->GetText());
    if (Shown(page->Talk()) && (talks.empty() || talks.back() != page->Talk()->GetText()))
      talks.push_back(page->Talk()->GetText());
    app.Frames(1);
  }
  ASSERT_EQ(page->ResultCount(), 1);
  ASSERT_EQ(balls.size(), 3u);
  ASSERT_EQ(talks.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(balls[i], Game02View::BallText(result[i].iNo));
    EXPECT_EQ(talks[i], result[i].sValue);
  }
  // The end: the list inside the announcement, the machine and host gone, the sound stopped.
  EXPECT_TRUE(page->Ended());
  EXPECT_TRUE(Shown(page->ResultPanel()));
  // The panel is moved out of the page into the overlay for the end of the show, so the page has
  // to take it back when it is left.
  EXPECT_TRUE(page->ResultPanel()->IsChildOf(app.Overlay()->m_Special));
  EXPECT_FALSE(app.Overlay()->m_Character->GetNode().ActiveSelf());
  EXPECT_FALSE(app.Overlay()->m_Talk->GetNode().ActiveSelf());
  EXPECT_FALSE(Shown(page->SkipButton()));
  EXPECT_FALSE(app.Audio()->ControlPlayer()->IsPlaying());
  EXPECT_TRUE(Shown(app.Toolbar()->m_Again));
  std::vector<std::string> rows;
  for (const auto& d : result) rows.push_back(page->RowText(d));
  std::vector<std::string> shown;
  for (int i = 0; i < page->ResultScroll()->DataCount(); ++i)
    shown.push_back(page->ResultScroll()->Row(i));
  // Comparing the whole lists checks the number of rows and their order at once.
  EXPECT_EQ(shown, rows);
  EXPECT_FALSE(page->ResultScroll()->GetDynamicScrollViewVertical()->Loop());
}

TEST(Lottery, EachDrawGoesIntoTheListsHistoryAsOneEntryOfAllItsBalls) {
  LotteryApp app;
  app.Open(8);
  Game02View* page = app.Page();
  // The list that was just opened is the last one by name.
  const std::string list = app.Reg().QuestionBank()->m_QuestionData()->m_ListListNamesView().back();
  Model::ResultHistory& history = *app.Reg().ResultHistory();
  std::vector<std::vector<std::string>> draws;
  app.Count("3");
  // The first pass ends the draw begun by the typed count; the second has to start its own with
  // Again.
  for (int play = 0; play < 2; ++play) {
    if (play) {
      app.Toolbar()->ClickAgain();
      app.Frames(1);
    }
    app.Skip();
    ASSERT_EQ(page->ResultCount(), play + 1);
    std::vector<std::string> drawn;
    for (const auto& d : page->Result()) drawn.push_back(d.sValue);
    ASSERT_EQ(drawn.size(), 3u);
    draws.push_back(drawn);
  }
  std::vector<Model::HistoryEntry> entries = history.Latest("Unlimited", list, 20);
  ASSERT_EQ(entries.size(), 2u);
  // Latest gives the newest entry first, so entry 0 belongs to the second draw.
  EXPECT_EQ(entries[0].results, draws[1]);
  EXPECT_EQ(entries[1].results, draws[0]);
  EXPECT_EQ(entries[0].game, "LOTTERY");
  EXPECT_GT(entries[0].time, 0);
  // Nothing went to the other bank's list of that name.
  EXPECT_FALSE(history.Last("DefaultQuestion", list).has_value());
}

TEST(Lottery, TheBallOfTheFirstOptionReadsZeroOne) {
  LotteryApp app;
  app.Open(2);
  Game02View* page = app.Page();
  app.Count("1");
  // Again until option 0 is drawn (half the draws).
  for (int play = 0; play < 30 && page->Drawn().at(0) != 0; ++play) {
    app.Skip();
    app.Toolbar()->ClickAgain();
    app.Frames(1);
  }
  ASSERT_EQ(page->Drawn().at(0), 0);
  // The churn and the shooting take 0.6 + 0.8 = 1.4 s, so at 1.6 s the ball is out and has its
  // number.
  app.Seconds(1.6f);
  ASSERT_TRUE(Shown(page->Ball()));
  EXPECT_EQ(page->Ball()->GetText(), "01");
  EXPECT_EQ(page->RowText(page->Result().at(0)), "第1顆：選項1");
}

TEST(Lottery, SkipDuringTheFirstChurnListsAllDrawnAtOnceAndEndsOnce) {
  LotteryApp app;
  app.Open(12);
  Game02View* page = app.Page();
  app.Count("11");
  // Half of the 0.6 s churn, so no ball has been shot yet.
  app.Seconds(0.3f);
  ASSERT_EQ(page->BallsShot(), 0);
  app.Skip();
  EXPECT_EQ(page->ResultCount(), 1);
  EXPECT_EQ(page->ResultScroll()->DataCount(), 11);
  EXPECT_FALSE(app.Audio()->ControlPlayer()->IsPlaying());
  // A second skip, and the steps the draw had pending, end nothing more.
  page->GoEnd();
  // Long enough for the first ball, due after 1.4 s, to appear if its steps had survived the skip.
  app.Seconds(6);
  EXPECT_EQ(page->ResultCount(), 1);
  EXPECT_EQ(page->BallsShot(), 0);
  EXPECT_FALSE(Shown(page->Ball()));
  EXPECT_FALSE(Shown(page->Talk()));
}

TEST(Lottery, SkipAfterTheLastBallEndsNothingMore) {
  LotteryApp app;
  app.Open(4);
  Game02View* page = app.Page();
  app.Count("1");
  // The end of a one-ball draw lies between 4.4 s and 4.7 s: none is counted here and one after
  // the next 0.3 s. Changing the length of a step in the show moves this window.
  app.Seconds(4.4f);
  ASSERT_EQ(page->ResultCount(), 0);
  app.Seconds(0.3f);
  ASSERT_EQ(page->ResultCount(), 1);
  page->GoEnd();
  app.Frames(2);
  EXPECT_EQ(page->ResultCount(), 1);
}

// The fault this guards: the old draw's pending bubble and next-ball steps running inside the
// new draw (a second chain of balls, a bubble of the old draw, a read past the drawn list).
TEST(Lottery, SkipThenAgainAtOnceRunsOnlyTheNewDraw) {
  LotteryApp app;
  app.Open(12);
  Game02View* page = app.Page();
  app.Count("3");
  // Skip while the first ball's bubble is due: its steps are pending.
  app.Seconds(1.9f);
  ASSERT_EQ(page->BallsShot(), 1);
  app.Skip();
  app.Toolbar()->ClickAgain();
  app.Frames(1);
  EXPECT_FALSE(page->WelcomeShown());
  EXPECT_EQ(page->ChooseCount(), 3);
  EXPECT_FALSE(app.BackShown());
  EXPECT_FALSE(Shown(page->ResultPanel()));
  const std::vector<Game02View::ShowData> result = page->Result();
  ASSERT_EQ(result.size(), 3u);
  // Holds the names of the new draw; a bubble left from the old one is caught when its option was
  // not drawn again.
  std::set<std::string> allowed;
  for (const auto& d : result) allowed.insert(d.sValue);
  std::vector<std::string> balls;
  int most = 0;
  // The skipped draw has already counted as one result, so the loop runs until the new draw makes
  // it two.
  for (int f = 0; f < 16 * 30 && page->ResultCount() == 1; ++f) {
    if (Shown(page->Talk())) {
      EXPECT_TRUE(allowed.count(page->Talk()->GetText()));
    }
    if (Shown(page->Ball()) && !page->Ball()->GetText().empty() &&
        (balls.empty() || balls.back() != page->Ball()->GetText()))
      balls.push_back(page->Ball()->GetText());
    // Keeps the highest value of the whole show: a second chain of balls would push it past three
    // even if the number were lower again at the end.
    most = std::max(most, page->BallsShot());
    app.Frames(1);
  }
  EXPECT_EQ(page->ResultCount(), 2);
  EXPECT_EQ(most, 3);
  ASSERT_EQ(balls.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(balls[i], Game02View::BallText(result[i].iNo));
  EXPECT_EQ(page->ResultScroll()->DataCount(), 3);
  EXPECT_EQ(page->ResultScroll()->Row(0), page->RowText(result[0]));
}

TEST(Lottery, AgainDrawsTheSameCountAnewWithoutTheWelcome) {
  LotteryApp app;
  app.Open(10);
  Game02View* page = app.Page();
  app.Count("4");
  // Drawn keeps the order of the balls, so four of ten can come out in 10 * 9 * 8 * 7 = 5040 ways;
  // five equal draws would mean that Again repeats the old one.
  std::set<std::vector<int>> draws;
  for (int play = 0; play < 5; ++play) {
    ASSERT_FALSE(page->WelcomeShown());
    ASSERT_EQ(page->Drawn().size(), 4u);
    draws.insert(page->Drawn());
    app.Skip();
    app.Toolbar()->ClickAgain();
    app.Frames(1);
  }
  EXPECT_GT(draws.size(), 1u);
}

TEST(Lottery, LeavingMidDrawStopsTheChurningSoundAndEveryPendingStep) {
  // Leaves once by a direct change of page and once by the phone's key, as both have to clear up
  // in the same way.
  for (bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey);
    LotteryApp app;
    app.Open(6);
    app.Count("3");
    app.Seconds(1.7f);  // the ball is growing, the bubble is due
    ASSERT_TRUE(app.Audio()->ControlPlayer()->IsPlaying());
    if (byBackKey)
      app.tw.input.InjectKey(engine::Key::Back);
    else
      app.Pages().GoTargetPage(EPage::CHOOSE_GAME);
    app.Frames(2);
    EXPECT_EQ(app.Scene(), "ChooseGame");
    EXPECT_FALSE(app.Audio()->ControlPlayer()->IsPlaying());
    // Gives the remaining steps time to fire; one that did could start the sound again or open the
    // announcement over another page.
    app.Seconds(10);
    EXPECT_FALSE(app.Overlay()->AnnounceShown());
    EXPECT_FALSE(app.Audio()->ControlPlayer()->IsPlaying());
    EXPECT_EQ(app.Overlay()->m_Special->ChildCount(), 0u);
  }
}

TEST(Lottery, LeavingAfterTheResultTakesTheResultPanelOutOfTheOverlay) {
  LotteryApp app;
  app.Open(6);
  app.Count("2");
  app.Skip();
  // Confirms that the panel is in the overlay before leaving; otherwise the zero at the end would
  // prove nothing.
  ASSERT_EQ(app.Overlay()->m_Special->ChildCount(), 1u);
  app.Toolbar()->ClickHome();
  app.Seconds(2);
  EXPECT_EQ(app.Overlay()->m_Special->ChildCount(), 0u);
}

TEST(Lottery, AHundredThousandOptionsRecycleTheirRowsAndFiftyThousandFillTheResult) {
  LotteryApp app;
  app.Open(100000);
  Game02View* page = app.Page();
  auto* list = page->OptionScroll();
  EXPECT_EQ(list->DataCount(), 100000);
  // The nodes are reused for the rows in view, so their number must not grow with the data.
  EXPECT_LT(list->GetListChildObject().size(), 20u);
  // Row gives the text by index in the data, even for a row far outside the view.
  EXPECT_EQ(list->Row(99999), "第100000顆：選項100000");
  app.Count("50000");
  app.Skip();
  auto* result = page->ResultScroll();
  EXPECT_EQ(result->DataCount(), 50000);
  EXPECT_LT(result->GetListChildObject().size(), 20u);
  std::set<std::string> rows;
  for (int i = 0; i < result->DataCount(); ++i) rows.insert(result->Row(i));
  // Each row carries its option's number, so 50000 different rows mean that no option was drawn
  // twice.
  EXPECT_EQ(rows.size(), 50000u);
  // The history keeps the first 100 in the order they came out, and how many were drawn.
  const std::string name = app.Reg().QuestionBank()->m_QuestionData()->m_ListListNamesView().back();
  const auto entries = app.Reg().ResultHistory()->Latest("Unlimited", name, 1);
  ASSERT_EQ(entries.size(), 1u);
  ASSERT_EQ(entries[0].results.size(), 100u);
  // The total is stored beside the names, since the shortened list no longer tells how many came
  // out.
  EXPECT_EQ(entries[0].drawn, 50000);
  for (size_t i = 0; i < 100; ++i)
    EXPECT_EQ(entries[0].results[i], page->Options()[static_cast<size_t>(page->Drawn()[i])]);
}

TEST(Lottery, FairnessThroughThePage) {
  LotteryApp app;
  Game::FairnessHost host{app.world, [&app] { app.Frames(1); }};
  Game::FairnessSettings s;
  s.game = EGame::LOTTERY;
  s.plays = 120;
  s.options = 6;
  s.count = 3;
  s.seed = 4;
  Game::FairnessReport r = Game::RunFairness(host, s);
  EXPECT_TRUE(r.Passed()) << r.Text(s);
  EXPECT_EQ(r.mismatches, 0);
  EXPECT_EQ(r.repeats, 0);
  // Three balls in each of 120 plays make 3 * 120 = 360. Starting from 0L keeps the sum in long.
  EXPECT_EQ(std::accumulate(r.counts.begin(), r.counts.end(), 0L), 360);
}

// The rows a list shows, their labels.
std::vector<engine::Text*> RowLabels(View::DynamicScrollVerticalManager& list) {
  // Collects the labels of the row nodes in use, not of the data, so a list of a hundred gives
  // just a few. After a scroll the tests ask for them again.
  std::vector<engine::Text*> out;
  for (engine::Node* row : list.GetListChildObject())
    out.push_back(row->GetComponent<Game::ImgTxt>()->m_Text);
  return out;
}

TEST(LotteryFit, LongestOptionsKeepToTheirRowsTheBubbleAndTheResultList) {
  for (const fit_check::Script& script : fit_check::kScripts) {
    SCOPED_TRACE(script.name);
    LotteryApp app;
    app.Open(fit_check::LongOptions(script, 100));
    Game02View* page = app.Page();
    View::DynamicScrollVerticalManager& list = *page->OptionScroll();
    EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces(RowLabels(list)));
    fit_check::Shot(app.world, std::string("lottery-list-") + script.name);
    // The last rows, whose numbers are longest.
    list.SetCurrentFirstIndexLowest();
    // The rows are filled again within this frame; only then do their labels belong to the new
    // place.
    app.Frames(1);
    // Shows that the list really moved; otherwise the next check would measure the first rows
    // again.
    EXPECT_GT(list.FirstIndex(), 90);
    EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces(RowLabels(list)));

    // The highest count that a hundred options allow, which gives the longest result list.
    app.Count("99");
    ASSERT_TRUE(app.Until([&] { return Shown(page->Talk()); }, 16));
    EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces({page->Talk()->m_Text}));
    fit_check::Shot(app.world, std::string("lottery-talk-") + script.name);

    app.Skip();
    ASSERT_TRUE(page->Ended());
    View::DynamicScrollVerticalManager& result = *page->ResultScroll();
    EXPECT_EQ(result.DataCount(), 99);
    EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces(RowLabels(result)));
    fit_check::Shot(app.world, std::string("lottery-result-") + script.name);
    // The result list is measured at both ends as well, as its last rows are not among those in
    // view at first.
    result.SetCurrentFirstIndexLowest();
    app.Frames(1);
    EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces(RowLabels(result)));
  }
}

TEST(Lottery, InARoundTheCountRangeFollowsWhatIsLeftAndALargerCountTakesWhatIsLeft) {
  struct Case {
    const char* typed;
    bool drawn;
    int count;
  };
  // Two of ten left in the round: 1 or 2 draw as asked, 3 to 9 take the two and say so, 10 is
  // outside the list's own range.
  const Case cases[] = {{"1", true, 1}, {"2", true, 2}, {"4", true, 2}, {"10", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    LotteryApp app;
    // Indices from zero, so the fourth and the eighth options are left.
    const std::vector<int> left{3, 7};
    // Has to be set before Open, as the page is made with this plan.
    app.plan = [left] {
      DrawPlan plan;
      plan.inPlay = left;
      plan.noRepeat = true;
      plan.roundSize = 10;
      return plan;
    };
    app.Open(10);
    Game02View* page = app.Page();
    app.Count(c.typed);
    if (!c.drawn) {
      // Two limits are at work: the whole list decides what is refused, here anything above 9,
      // while the warning names what is left in the round, 1 to 2.
      EXPECT_EQ(page->Warning()->GetText(), "請輸入1~2之間的數字");
      EXPECT_TRUE(page->Drawn().empty());
      continue;
    }
    // For "4" the request is cut to the two that are left, so the count is 2, and the message
    // checked below tells the player.
    EXPECT_EQ(page->ChooseCount(), c.count);
    ASSERT_EQ(page->DrawnInList().size(), static_cast<size_t>(c.count));
    for (int d : page->DrawnInList()) EXPECT_TRUE(d == 3 || d == 7) << d;
    const bool said = std::string(c.typed) == "4";
    // Compared in both directions: "1" and "2" are met in full and must bring up no message, even
    // though "2" empties the round too.
    EXPECT_EQ(app.Overlay()->ToastShown(), said);
    if (said) {
      EXPECT_EQ(app.Overlay()->m_ToastText->GetText(),
                "這一輪只剩 2 個，全部抽出來了！下一次從新的一輪開始。");
    }
  }
}

}  // namespace
