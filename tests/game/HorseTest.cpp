/*
 * Plays horse races on the real page, pack and toolbar and checks what a player would see and
 * hear. Typically a test opens the page with some options, starts the race from the start button
 * and steps frames until the field stops racing. It then compares the announced option, the
 * ranking board, the horses' positions and the page's drawn list with one another. Other tests
 * drive the field or the board directly, or hand the rig to the fairness player. Races advance per
 * frame, so their lengths are bounded in frames rather than seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/game06/Game06Art.h"
#include "content/game06/Game06Pack.h"
#include "game/GameRig.h"
#include "game/TestGames.h"
#include "game/TextFitCheck.h"
#include "game/minigames/horse/Game06View.h"
#include "game/minigames/horse/HorsePlayer.h"
#include "game/minigames/horse/RegisterHorse.h"

using Game::Game06View;
using Game::HorsePanelControl;

namespace {

// The app with the real horse race page, pack and fairness player.
struct HorseApp : game_test::GameRig<Game06View> {
  HorseApp() : GameRig(EGame::HORSE, minigames::RegisterHorse, content::RegisterGame06Pack) {}
  // Declaring Open here hides the rig's own overloads, so both forms the tests use are forwarded.
  void Open(int n, ECharacter who = ECharacter::LUMO) { GameRig::Open(n, who); }
  void Open(const std::vector<std::string>& options) { GameRig::Open(options); }
  // Looks the page up on each call, so after the page has gone this gives null instead of an old
  // pointer.
  HorsePanelControl* Field() { return FindPage() ? FindPage()->Field() : nullptr; }
  // Runs frames of the given length until the race ends; the frames it took.
  int RunRace(float dt = 1.0f / 30) {
    // The cap of 2000 frames lies far above the 318 a race may take, so a race that does not end
    // fails a test instead of hanging it. The field is fetched again on each pass, and with no
    // race running the result is 0.
    int frames = 0;
    while (Field() && Field()->Racing() && frames < 2000) {
      tw.Frame(dt);
      ++frames;
    }
    return frames;
  }
  // Gives null when the pack is not registered. Comparing a picture with a null result could pass
  // on two nulls, so tests that rely on it also check for null.
  std::shared_ptr<engine::Sprite> Art(std::string_view name) {
    engine::Pack* pack = tw.assets.FindPack("Game06");
    return pack ? pack->FindSprite(std::string(name)) : nullptr;
  }
};

bool Shown(const engine::Node* n) {
  return n && n->ActiveInHierarchy();
}

// Index of the announced option in the page's list, or -1 when nothing is announced or the text
// matches no option. The first match counts, so the options must differ for the index to name the
// winner.
int Announced(HorseApp& app) {
  auto* overlay = game_test::Overlay(app);
  if (!overlay || !overlay->AnnounceShown()) return -1;
  const auto& options = app.Page()->Options();
  auto it = std::find(options.begin(), options.end(), overlay->m_ResultText->GetText());
  return it == options.end() ? -1 : static_cast<int>(it - options.begin());
}

TEST(Horse, TwoOptionsShowBothLanesAndTheHorseInFrontWins) {
  HorseApp app;
  app.Open(2);
  Game06View* page = app.Page();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->LaneLabels().size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(Shown(&page->LaneLabels()[i]->GetNode()));
    EXPECT_EQ(page->LaneLabels()[i]->GetText(), "選項" + std::to_string(i + 1));
    auto* horse = app.Field()->Horses()[i];
    EXPECT_EQ(horse->GetNode().Name(), "Horse (" + std::to_string(i) + ")");
    // Lanes lie 60 units apart going down: lane 0 at 0, lane 1 at -60.
    EXPECT_FLOAT_EQ(horse->Transform().anchoredPosition().y, -60.0f * i);
  }
  // Waiting: start shown, back shown, announcer and board hidden, horses standing.
  EXPECT_TRUE(Shown(&page->StartButton()->GetNode()));
  EXPECT_FALSE(Shown(page->Announcer()));
  EXPECT_FALSE(Shown(&page->Ranking()->GetNode()));
  EXPECT_TRUE(Shown(&game_test::TheToolbar(app)->m_Back->GetNode()));
  // Lets a second pass without a tap to show that the race does not start by itself.
  app.Seconds(1);
  EXPECT_FALSE(app.Field()->Racing());
  EXPECT_FALSE(Shown(page->Announcer())) << "the announcer waits for the start";

  app.Tap(page->StartButton()->GetNode());
  ASSERT_TRUE(app.Field()->Racing());
  EXPECT_FALSE(Shown(&page->StartButton()->GetNode()));
  EXPECT_FALSE(Shown(&game_test::TheToolbar(app)->m_Back->GetNode()));
  EXPECT_TRUE(Shown(page->Announcer()));
  EXPECT_TRUE(Shown(&page->Ranking()->GetNode()));
  EXPECT_TRUE(app.Audio()->ControlPlayer()->IsPlaying());
  for (auto* h : app.Field()->Horses()) EXPECT_TRUE(h->Galloping());

  app.RunRace();
  app.Frames(2);
  const int winner = Announced(app);
  ASSERT_GE(winner, 0);
  EXPECT_EQ(page->Drawn(), std::vector<int>{winner});
  const auto& horses = app.Field()->Horses();
  // Not strictly greater, because two horses can finish level. With two lanes, 1 - winner is the
  // other one.
  EXPECT_GE(horses[winner]->X(), horses[1 - winner]->X());
  // A row is the lane number counted from 1, then the option's text: winner 0 reads "1號選項1".
  EXPECT_EQ(page->Ranking()->m_ListTexts[0]->GetText(),
            std::to_string(winner + 1) + "號選項" + std::to_string(winner + 1));
  EXPECT_FALSE(app.Audio()->ControlPlayer()->IsPlaying());
  EXPECT_FALSE(Shown(page->Announcer()));
  EXPECT_FALSE(page->AnnouncerAnimation()->IsRegistered());
  for (auto* h : horses) {
    EXPECT_FALSE(h->Galloping());
    EXPECT_EQ(h->m_Image->GetSprite(), h->m_DefaultSprite);
  }
  EXPECT_TRUE(Shown(&game_test::TheToolbar(app)->m_Again->GetNode()));
  EXPECT_FALSE(Shown(&game_test::TheToolbar(app)->m_Back->GetNode()));
  // The track ran its length and no further.
  EXPECT_GT(app.Field()->TrackMoveDistance(), HorsePanelControl::TRACK_GOAL_X_POSITION);
  // The allowance is the largest step a horse takes in one frame, 24, so the track may overshoot
  // the goal by no more than the frame that crosses it.
  EXPECT_LE(app.Field()->TrackMoveDistance(), HorsePanelControl::TRACK_GOAL_X_POSITION + 24);
  // The track slides left while the distance grows, hence the opposite sign.
  EXPECT_FLOAT_EQ(page->GetTrack()->X(), -app.Field()->TrackMoveDistance());
}

TEST(Horse, TheBoardHasOneRowPerHorseInTheRunningOrderAndEveryHorseRuns) {
  for (int n : {2, 5, 7, 10}) {
    HorseApp app;
    app.Open(n);
    Game06View* page = app.Page();
    app.Tap(page->StartButton()->GetNode());
    app.Seconds(3);
    ASSERT_TRUE(app.Field()->Racing());
    Game::RankingControl* board = page->Ranking();
    const auto& labels = board->m_ListTexts;
    ASSERT_EQ(labels.size(), 10u);
    EXPECT_EQ(board->Length(), n);
    // The board's picture has exactly n rows: the one drawn for n horses.
    EXPECT_EQ(board->m_Board->GetSprite(), app.Art(content::game06::kRankingBoards[n - 2])) << n;
    // Every horse has its row, in the running order on the screen; no row is left empty.
    std::vector<float> xs;
    for (auto* h : app.Field()->Horses()) xs.push_back(h->X());
    // The field itself is asked for the order: level horses are ranked by the race's own keys,
    // which sorting the positions here could not reproduce.
    std::vector<int> order = app.Field()->Order(xs);
    std::set<std::string> shown;
    // The board has ten labels whatever n is, so the loop also covers the ranks past n, which must
    // be hidden.
    for (int k = 0; k < 10; ++k) {
      if (k >= n) {
        EXPECT_FALSE(Shown(&labels[k]->GetNode())) << "n " << n << " rank " << k + 1;
        continue;
      }
      EXPECT_TRUE(Shown(&labels[k]->GetNode()));
      EXPECT_EQ(labels[k]->GetText(), board->LabelText(order[k])) << "rank " << k + 1;
      shown.insert(labels[k]->GetText());
      // Each row lies on the board.
      const fit_check::Quad box = fit_check::Box(*labels[k]);
      // The board's corners are converted to screen coordinates so that they can be compared with
      // the label's box.
      const auto corners = board->m_Board->Transform().WorldCorners();
      fit_check::Quad picture;
      for (size_t c = 0; c < 4; ++c) picture[c] = engine::WorldToScreen(corners[c]);
      for (const engine::Vec2& p : box) EXPECT_TRUE(fit_check::Inside(picture, p, 0)) << k;
    }
    // A set drops repeats, so n different texts mean that no horse fills two rows.
    EXPECT_EQ(shown.size(), static_cast<size_t>(n));
    for (auto* h : app.Field()->Horses()) {
      EXPECT_TRUE(h->Galloping());
      EXPECT_NE(h->X(), 0.0f);
    }
    app.RunRace();
    app.Frames(2);
    const int winner = Announced(app);
    ASSERT_GE(winner, 0);
    EXPECT_EQ(labels[0]->GetText(), board->LabelText(winner));
  }
}

TEST(HorseFit, LongestOptionsKeepToTheirPillsAndRowsAndAreAnnouncedWhole) {
  for (const fit_check::Script& script : fit_check::kScripts) {
    SCOPED_TRACE(script.name);
    HorseApp app;
    app.Open(fit_check::LongOptions(script, 10));
    Game06View* page = app.Page();
    EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces(page->LaneLabels()));
    app.Tap(page->StartButton()->GetNode());
    app.Seconds(3);
    std::vector<engine::Text*> rows(page->Ranking()->m_ListTexts.begin(),
                                    page->Ranking()->m_ListTexts.end());
    EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces(rows));
    fit_check::Shot(app.world, std::string("horse-race-") + script.name);
    app.RunRace();
    app.Frames(40);
    // This also proves the announced string is complete, since a shortened one would match no
    // option and give -1.
    ASSERT_GE(Announced(app), 0);
    engine::Text* result = game_test::Overlay(app)->m_ResultText;
    EXPECT_FALSE(result->LaidOutCut());
    EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces({result}));
    fit_check::Shot(app.world, std::string("horse-result-") + script.name);
  }
}

TEST(HorseFit, TheBoardAtTwoFiveAndTenHorses) {
  for (int n : {2, 5, 10}) {
    HorseApp app;
    app.Open(n);
    app.Tap(app.Page()->StartButton()->GetNode());
    app.Seconds(4);
    // All ten labels are passed on; with two horses eight of them are hidden.
    std::vector<engine::Text*> rows(app.Page()->Ranking()->m_ListTexts.begin(),
                                    app.Page()->Ranking()->m_ListTexts.end());
    EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces(rows));
    fit_check::Shot(app.world, "horse-board-" + std::to_string(n));
  }
}

TEST(Horse, AgainPutsHorsesAndTrackBackWithoutRebuildingAndDrawsFreshSpeeds) {
  HorseApp app;
  app.Open(4);
  Game06View* page = app.Page();
  // A copy of the pointers, so the comparison after Again shows that the very same horse objects
  // were kept.
  std::vector<Game::HorseObject*> before = app.Field()->Horses();
  app.Tap(page->StartButton()->GetNode());
  app.RunRace();
  app.Frames(2);
  ASSERT_GE(Announced(app), 0);
  const std::string board = page->Ranking()->m_ListTexts[0]->GetText();

  game_test::Click(game_test::TheToolbar(app)->m_Again);
  app.Frames(1);
  EXPECT_EQ(app.Field()->Horses(), before);
  EXPECT_EQ(page->Builds(), 1);
  EXPECT_EQ(page->LaneLabels().size(), 4u);
  // Still four children: no second set of horses was added beside the first.
  EXPECT_EQ(app.Field()->GetNode().ChildCount(), 4u);
  for (auto* h : before) {
    EXPECT_FLOAT_EQ(h->X(), 0);
    EXPECT_EQ(h->m_Image->GetSprite(), h->m_DefaultSprite);
  }
  EXPECT_FLOAT_EQ(page->GetTrack()->X(), 0);
  EXPECT_TRUE(Shown(&page->StartButton()->GetNode()));
  EXPECT_FALSE(Shown(page->Announcer()));
  EXPECT_FALSE(Shown(&page->Ranking()->GetNode()));
  EXPECT_EQ(page->Ranking()->m_ListTexts[0]->GetText(), board) << "the board keeps the last order";
  app.Seconds(1);
  EXPECT_FALSE(Shown(page->Announcer()));

  // The second race draws its speeds on its first frame: every horse moved by a fresh speed
  // and the half-second clock restarted there.
  game_test::Click(page->StartButton());
  app.Frames(1);
  EXPECT_FLOAT_EQ(app.Field()->SpeedClock(), 0);
  for (int i = 0; i < 4; ++i) {
    // A step is between 15 and 24. The horses were put back to 0, so after one frame each position
    // equals exactly one step.
    EXPECT_GE(app.Field()->GetHorseMoveDistance(i), 15);
    EXPECT_LE(app.Field()->GetHorseMoveDistance(i), 24);
    EXPECT_FLOAT_EQ(before[i]->X(), app.Field()->GetHorseMoveDistance(i));
  }
  app.RunRace();
  app.Frames(2);
  EXPECT_GE(Announced(app), 0);
  // Both races count on the same page, as Again did not replace it.
  EXPECT_EQ(page->ResultCount(), 2);
}

TEST(Horse, LevelHorsesAreRankedByTheRaceKeysNotTheirLanes) {
  HorseApp app;
  app.Open(3);
  HorsePanelControl* field = app.Field();
  std::map<int, int> firsts;
  // Each pass starts and resets a race without running a frame, then ranks two horses level at 40
  // and one behind at 10. The last place is asserted to be horse 2, so the two level horses share
  // all 200 firsts. About 100 each is expected with a spread near 7, which puts the limit of 60
  // more than five spreads away from chance.
  for (int race = 0; race < 200; ++race) {
    field->StartHorseRace();
    field->ResetHorseRace();
    std::vector<int> order = field->Order({40, 40, 10});
    ASSERT_EQ(order.back(), 2);
    ++firsts[order.front()];
  }
  // Either level horse heads the order in about half the races.
  EXPECT_GT(firsts[0], 60);
  EXPECT_GT(firsts[1], 60);
}

TEST(Horse, TheRaceIsCountedInFrames) {
  // Speeds are steps per frame: 4,750 to run at 15 to 24 a frame is 198 to 317 frames.
  for (float dt : {1.0f / 30, 1.0f / 60}) {
    HorseApp app;
    app.Open(3);
    game_test::Click(app.Page()->StartButton());
    const int frames = app.RunRace(dt);
    // 4,750 / 24 is 197.9, so even the fastest race needs 198 frames; 4,750 / 15 is 316.7, so the
    // slowest needs 317. The upper bound leaves one frame more.
    EXPECT_GE(frames, 198) << dt;
    EXPECT_LE(frames, 318) << dt;
    EXPECT_EQ(app.Field()->RaceFrames(), frames);
    // So at 60 frames a second it lasts half as long: at most 5.3 s, against at least 6.6 s.
    if (dt < 1.0f / 45)
      EXPECT_LT(frames * dt, 5.3f);
    else
      EXPECT_GT(frames * dt, 6.6f);
  }
}

TEST(Horse, OneHorseWinsAlone) {
  HorseApp app;
  app.Open(2);
  HorsePanelControl* field = app.Field();
  std::vector<int> ended;
  Game::RankingControl* board = app.Page()->Ranking();
  // The page is opened with two options, then the board and the field are set up again for a
  // single horse. The end of the race is read from the callback given to the field, not from the
  // announcement.
  board->Init(1, {"獨行"});
  field->Init(
      1, app.Page()->GetTrack(), board, [&](const std::vector<int>& o) { ended = o; }, nullptr);
  field->StartHorseRace();
  app.RunRace();
  EXPECT_EQ(ended, std::vector<int>{0});
  EXPECT_EQ(board->m_ListTexts[0]->GetText(), "1號獨行");
}

TEST(Horse, LeavingMidRaceSilencesTheRaceAndRemovesEveryFlipBook) {
  for (bool byBackKey : {false, true}) {
    HorseApp app;
    app.Open(5);
    Game06View* page = app.Page();
    app.Tap(page->StartButton()->GetNode());
    app.Seconds(2);
    ASSERT_TRUE(app.Field()->Racing());
    ASSERT_TRUE(app.Audio()->ControlPlayer()->IsPlaying());
    // Shared pointers keep the flip books alive after the page is gone, so they can still be asked
    // whether they are registered.
    std::vector<std::shared_ptr<UIImageAnimation>> books{page->AnnouncerAnimation()};
    for (auto* h : app.Field()->Horses()) books.push_back(h->Animation());
    if (byBackKey)
      app.tw.input.InjectKey(engine::Key::Back);
    else
      game_test::TheToolbar(app)->ClickBack();
    app.Frames(2);
    EXPECT_EQ(app.Scene(), "ChooseGame");
    EXPECT_FALSE(app.Audio()->ControlPlayer()->IsPlaying()) << "back key " << byBackKey;
    for (auto& b : books) EXPECT_FALSE(b->IsRegistered());
    // Long enough for an abandoned race to have ended: at 30 frames a second 318 frames last 10.6
    // s, and 2 s had already run. A leftover finish would show up here as an announcement.
    app.Seconds(10);
    EXPECT_FALSE(game_test::Overlay(app)->AnnounceShown());
    EXPECT_FALSE(app.Audio()->ControlPlayer()->IsPlaying());
  }
}

TEST(Horse, EachHorseHasItsOwnPictures) {
  HorseApp app;
  app.Open(10);
  std::set<engine::Sprite*> seen;
  const auto& horses = app.Field()->Horses();
  ASSERT_EQ(horses.size(), 10u);
  for (size_t i = 0; i < horses.size(); ++i) {
    // Each horse owns three consecutive pictures, the standing one and two for the gallop: horse 2
    // has entries 6, 7 and 8.
    EXPECT_EQ(horses[i]->m_DefaultSprite, app.Art(content::game06::kHorseSprites[3 * i]));
    ASSERT_EQ(horses[i]->m_RaceSprites.size(), 2u);
    for (size_t f = 0; f < 2; ++f)
      EXPECT_EQ(horses[i]->m_RaceSprites[f],
                app.Art(content::game06::kHorseSprites[3 * i + 1 + f]));
    seen.insert(horses[i]->m_DefaultSprite.get());
  }
  EXPECT_EQ(seen.size(), 10u);
  // Art gives null for a missing picture, and two nulls would pass the comparisons above, so null
  // is ruled out here.
  EXPECT_EQ(seen.count(nullptr), 0u);
}

TEST(Horse, EachMascotAnnouncesInItsOwnFrames) {
  for (int c = 0; c < 5; ++c) {
    // A fresh app for each mascot, because the character is chosen when the page is opened.
    HorseApp other;
    other.Open(2, static_cast<ECharacter>(c));
    const auto& frames = other.Page()->AnnouncerAnimation()->m_ArrSprites;
    ASSERT_EQ(frames.size(), 5u);
    for (size_t f = 0; f < 5; ++f) {
      EXPECT_NE(frames[f], nullptr);
      EXPECT_EQ(frames[f], other.Art(content::game06::kCharacterArt[c][f])) << c;
    }
  }
}

TEST(Horse, TheBoardRewritesOnlyTheRanksThatChanged) {
  HorseApp app;
  app.Open(4);
  Game::RankingControl* board = app.Page()->Ranking();
  board->Init(4, {"甲", "乙", "丙", "一個很長很長的選項"});
  struct Step {
    std::vector<int> order;
    int rewrites;
  };
  // The rewrite count adds up over the steps. The first order fills 4 rows and the same order
  // again writes none. Swapping the first two ranks writes 2, giving 6; going from 1,0,2,3 to
  // 3,0,2,1 changes the first and last ranks, giving 8.
  const Step steps[] = {{{0, 1, 2, 3}, 4}, {{0, 1, 2, 3}, 4}, {{1, 0, 2, 3}, 6}, {{3, 0, 2, 1}, 8}};
  for (const Step& s : steps) {
    board->UpdateRankingOrderedIndex(s.order);
    EXPECT_EQ(board->Rewrites(), s.rewrites);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(board->m_ListTexts[k]->GetText(), board->LabelText(s.order[k]));
  }
  EXPECT_EQ(board->m_ListTexts[0]->GetText(), "4號一個很長很長的選項");
  // Label 4 is the fifth row, past the four horses the board was set up for.
  EXPECT_FALSE(Shown(&board->m_ListTexts[4]->GetNode()));
}

TEST(Horse, FairnessRunPasses) {
  HorseApp app;
  app.Start();
  // No race is opened here: the fairness player gets the world and a callback that advances one
  // frame, and plays by itself. With 300 plays over 5 equal options, 60 wins each are expected.
  Game::FairnessHost host{app.world, [&app] { app.Frames(1); }};
  Game::FairnessSettings s;
  s.game = EGame::HORSE;
  s.plays = 300;
  s.options = 5;
  s.seed = 11;
  Game::FairnessReport r = Game::RunFairness(host, s);
  EXPECT_TRUE(r.Passed()) << r.Text(s);
  EXPECT_EQ(r.mismatches, 0);
  EXPECT_EQ(r.plays, 300);
}

TEST(Horse, AWeightedRaceBringsEachHorseInAtItsDrawnFrameAndTheFirstWins) {
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    HorseApp app;
    const std::vector<int> weights{1, 10, 3};
    // The plan sets weights only, leaving all three options in play, and is installed before Open
    // like the seed below, so that both are in place when the page is built.
    app.plan = [weights] {
      DrawPlan plan;
      plan.weights = weights;
      return plan;
    };
    engine::Random::Seed(seed);
    app.Open(3);
    game_test::Click(app.Page()->StartButton());
    // The finish frames are known as soon as the race has started. They are copied here so that
    // the outcome can be compared with them afterwards.
    const std::vector<int> finish = app.Field()->FinishFrames();
    ASSERT_EQ(finish.size(), 3u);
    const int first =
        static_cast<int>(std::min_element(finish.begin(), finish.end()) - finish.begin());
    for (int f : finish) {
      EXPECT_GE(f, 198);
      EXPECT_LE(f, 320);
      // No two horses share a finish frame, so the smallest one names a single winner and no tie
      // has to be settled.
      EXPECT_EQ(std::count(finish.begin(), finish.end(), f), 1) << "a frame apart at least";
    }
    // Only seed 1 stops for a picture. Frame 150 is before the earliest finish at 198, so the race
    // is still on, and those 150 frames are added to what RunRace counts afterwards.
    if (seed == 1) {
      for (int f = 0; f < 150; ++f) app.tw.Frame(1.0f / 30);
      fit_check::Shot(app.world, "horse-weights-1-10-3");
    }
    // The speeds wander on the way, yet the race ends on the first horse's frame with it ahead.
    const int frames = (seed == 1 ? 150 : 0) + app.RunRace();
    EXPECT_EQ(frames, finish[static_cast<size_t>(first)]) << seed;
    EXPECT_EQ(app.Page()->Drawn(), std::vector<int>{first});
    EXPECT_EQ(Announced(app), first);
  }
}

TEST(Horse, AWeightedFairnessRunPassesAndKeepsTheTieRule) {
  HorseApp app;
  app.Start();
  Game::FairnessHost host{app.world, [&app] { app.Frames(1); }};
  Game::FairnessSettings s;
  s.game = EGame::HORSE;
  s.plays = 120;
  s.options = 2;
  s.weights = {1, 5};
  s.seed = 9;
  Game::FairnessReport r = Game::RunFairness(host, s);
  EXPECT_TRUE(r.Passed()) << r.Text(s);
  // Weights 1 and 5 give the second horse 5/6 of 120 plays, which is 100 expected wins.
  EXPECT_NEAR(r.expected[1], 100, 1e-9);
  // Must stop the test when the list is empty, since front() needs an element.
  ASSERT_FALSE(r.rules.empty());
  EXPECT_TRUE(r.rules.front().passed);
}

}  // namespace
