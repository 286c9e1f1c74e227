/*
 * Drives the real disc page through the app's event system and checks what a player would notice:
 * candles, guide, sound, vibration, the slot under the pointer and the announced answer. DiscApp
 * seeds the random generator and swaps in a counting vibrator; Hold presses a target, passes
 * frames at 30 a second and lets a callback look at the page after each one. Visits is such a
 * callback's recorder, turning changes of the board's target into a list of slots. The later tests
 * play hundreds of rounds for fairness and hold length, and try long option texts for fit. Seeding
 * must come before a page is opened, as the draws follow from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "content/game05/Game05Pack.h"
#include "core/GameCatalog.h"
#include "engine/Random.h"
#include "engine/Script.h"
#include "engine/World.h"
#include "game/GameRig.h"
#include "game/TextFitCheck.h"
#include "game/framework/Fairness.h"
#include "game/framework/NotificationView.h"
#include "game/framework/ToolbarView.h"
#include "game/minigames/disc/DiscPlayer.h"
#include "game/minigames/disc/Game05View.h"
#include "game/minigames/disc/RegisterDisc.h"
#include "model/QuestionBank.h"
#include "services/Vibrate.h"
#include "support/AppFixture.h"
#include "ui/CustomPointerEvent.h"

namespace {

// Counts vibration requests instead of vibrating.
struct VibrationLog {
  int calls = 0;
};
class CountingVibrator : public IVibrator {
 public:
  explicit CountingVibrator(VibrationLog& log) : log_(log) {}
  void Init() override {}
  void VibrateFor(std::int64_t) override { ++log_.calls; }
  std::string Name() const override { return "counting"; }

 private:
  // A reference into the DiscApp that owns the log, so this vibrator must not stay installed
  // longer than that object lives.
  VibrationLog& log_;
};

// The app with the real disc page, opened on a list of options.
struct DiscApp : game_test::GameRig<Game05View> {
  // Seeded, so each test plays the same draws every run.
  explicit DiscApp(uint64_t seed = 1)
      : GameRig(EGame::DISC, minigames::RegisterDisc, content::RegisterGame05Pack) {
    // The rig's base is built by now and no page is open yet, so the draws of the first play
    // already come from this seed.
    engine::Random::Seed(seed);
    Vibrate::SetBackend(std::make_unique<CountingVibrator>(vibration));
  }
  // Vibrate holds the backend globally while the log it writes to is a member here. The destructor
  // body runs before members are destroyed, so the counting backend goes while its log still
  // exists.
  ~DiscApp() { Vibrate::SetBackend(nullptr); }

  Game05View* Open(int n) { return GameRig::Open(n); }
  Game05View* Open(const std::vector<std::string>& options) { return GameRig::Open(options); }
  // False also when there is no control player or the audio manager is of another type. A test
  // that expects silence therefore says more when the same test has seen this return true, as the
  // hold and leaving tests do.
  bool DiscSounds() {
    auto* audio = dynamic_cast<Controller::AudioManager*>(Reg().IAudioManager());
    return audio && audio->ControlPlayer() && audio->ControlPlayer()->IsPlaying();
  }
  bool Announced() {
    auto* overlay = dynamic_cast<View::NotificationView*>(Pages().GetNotification());
    return overlay && overlay->AnnounceShown();
  }
  // A finger on the target (a node path, as scripts name them) for the seconds, through the
  // real event system; each runs after every frame.
  void Hold(const std::string& target, float seconds, const std::function<void()>& each = {}) {
    // The target is resolved once. The release goes to the same screen point as the press, even if
    // the node has moved in between.
    engine::Vec2 at;
    std::string why;
    // A failed ASSERT in a void helper leaves only Hold; the calling test goes on and fails at its
    // own checks.
    ASSERT_TRUE(engine::ScriptRunner::ResolveTarget(world, target, at, why)) << why;
    tw.input.InjectPointerDown(at);
    // Rounded to the nearest frame: 2.5 s gives 75 frames, and Tap's 1/30 s gives one. The
    // callback runs once more after the frame of the release, so it sees one call more than the
    // frames held.
    const int frames = static_cast<int>(seconds * 30 + 0.5f);
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (each) each();
    }
    tw.input.InjectPointerUp(at);
    Frames(1);
    if (each) each();
  }
  void Tap(const std::string& target) { Hold(target, 1.0f / 30); }
  VibrationLog vibration;
};

// Compares positions on the board's plane; a difference in depth does not count.
float Distance(engine::Vec3 a, engine::Vec3 b) {
  engine::Vec3 d = a - b;
  d.z = 0;
  return d.Length();
}

// The slots the pointer lay on each time the board set off somewhere new, then the one it
// rests on once the result is up.
struct Visits {
  // Build it after the page is open and before the hold: it takes the board's present target as
  // the one to compare with.
  explicit Visits(Game05View& page) : page(page), target(page.Board()->Target()) {}
  void Sample(bool announced) {
    Game05OptionText* board = page.Board();
    if (announced) {
      // The announcement stays up for many frames, so the resting slot is added on the first of
      // them and done blocks the rest.
      if (!done) slots.push_back(Under());
      done = true;
      return;
    }
    if (!moving) {
      // The first move of the hold: the board may head where an earlier play's move went.
      if (board->Moving() && !board->Stopped()) {
        moving = true;
        target = board->Target();
      }
      return;
    }
    // A new target means the last move has ended and the pointer is still at its slot. Three moves
    // to A, B and C thus give A when B is set, B when C is set, and C at the announcement: three
    // entries.
    if (board->Target() == target) return;
    slots.push_back(Under());
    target = board->Target();
  }
  int Under() const {
    Game05OptionText* board = page.Board();
    for (int i = 0; i < board->SlotCount(); ++i)
      if (Distance(board->GetGlobalPos(i), page.PointerPos()) <=
          Game05OptionText::Value::END_DISTANCE)
        return i;
    // -1 stands for a pointer between slots. It goes into the list like any slot, so a move that
    // stopped short fails the comparison with the expected order.
    return -1;
  }
  Game05View& page;
  engine::Vec3 target;
  bool moving = false, done = false;
  std::vector<int> slots;
};

TEST(DiscGame, AReleaseBeforeTheLongPressStartsNoMoveAndPutsTheCandlesBack) {
  // The longest of these is 42 frames. A later test expects a 1.6 s hold to move the board, so the
  // two together bracket the long press.
  for (float held : {0.3f, 1.0f, 1.4f}) {
    SCOPED_TRACE(held);
    DiscApp app;
    Game05View* page = app.Open(4);
    ASSERT_NE(page, nullptr);
    const engine::Vec3 before = page->Board()->GetPos();
    // Takes the peak over the hold, so the check does not depend on what the count is after the
    // release.
    int mostFlashes = 0;
    app.Hold("Disc", held, [&] { mostFlashes = std::max(mostFlashes, page->FlashCount()); });
    app.Frames(10);
    EXPECT_GE(mostFlashes, 2) << "the candles flicker while held";
    // Exact equality is meant: the board must not have moved at all, not merely by little.
    EXPECT_EQ(Distance(page->Board()->GetPos(), before), 0.0f);
    EXPECT_EQ(page->MoveCount(), 0);
    EXPECT_EQ(page->CandleFrame(0), 0);
    EXPECT_EQ(page->CandleFrame(1), 0);
    EXPECT_FALSE(page->BGMask()->ActiveSelf());
    EXPECT_FALSE(page->Guide()->ActiveSelf()) << "the guide stays hidden";
    EXPECT_FALSE(app.DiscSounds());
    EXPECT_FALSE(app.Announced());
  }
}

TEST(DiscGame, AHoldVisitsTwoSlotsThenStopsOnAnotherShowingTheAnswer) {
  for (int seed : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(seed);
    DiscApp app(static_cast<uint64_t>(seed));
    Game05View* page = app.Open(5);
    ASSERT_NE(page, nullptr);
    Visits visits(*page);
    bool soundWhileMoving = false;
    float movingFor = 0;
    // Sixteen seconds is far more than a play needs, so the hold runs on past the announcement and
    // the checks below see the finished state.
    app.Hold("Disc", 16, [&] {
      visits.Sample(app.Announced());
      if (page->Board()->Moving() && !app.Announced()) {
        soundWhileMoving = soundWhileMoving || app.DiscSounds();
        movingFor += 1.0f / 30;
      }
    });
    ASSERT_TRUE(app.Announced());
    const std::vector<int>& order = page->RandomOrder();
    // The pointer starts between slots, so every rest is a move's end.
    ASSERT_EQ(visits.slots.size(), 3u);
    EXPECT_EQ(visits.slots[0], order[0]);
    EXPECT_EQ(visits.slots[1], order[1]);
    EXPECT_EQ(visits.slots[2], page->ResultSlot());
    // A last move to the slot already under the pointer would end at once, with nothing to see;
    // the result has to lie elsewhere.
    EXPECT_NE(page->ResultSlot(), order[1]);
    EXPECT_EQ(page->Board()->SlotNearest(page->PointerPos()), page->ResultSlot());
    // Two kinds of index meet here: drawn counts options, ResultSlot counts places on the board.
    // Five options share ten or more slots, so the texts are compared and not the numbers.
    const int drawn = page->Drawn().at(0);
    EXPECT_EQ(page->SlotTexts()[static_cast<size_t>(page->ResultSlot())],
              page->Options()[static_cast<size_t>(drawn)]);
    EXPECT_TRUE(soundWhileMoving);
    EXPECT_FALSE(app.DiscSounds()) << "silent once the answer is shown";
    EXPECT_LT(movingFor, 4.0f) << "a hold's three moves take about three seconds";
  }
}

TEST(DiscGame, AReleaseDuringAMoveFreezesTheBoardAndTheNextHoldGoesOnFromThere) {
  DiscApp app;
  Game05View* page = app.Open(6);
  ASSERT_NE(page, nullptr);
  const engine::Vec3 start = page->Board()->GetPos();
  // Long enough to pass the long press and be in the first move, short enough that the move has
  // not ended, which is why the move count is still 0 below.
  app.Hold("Disc", 2.5f);
  const engine::Vec3 frozen = page->Board()->GetPos();
  EXPECT_GT(Distance(frozen, start), 0.1f) << "the board had moved";
  // One and a half seconds without a finger: a move that was only paused would show as drift here.
  app.Frames(45);
  EXPECT_EQ(Distance(page->Board()->GetPos(), frozen), 0.0f);
  EXPECT_EQ(page->MoveCount(), 0);
  EXPECT_FALSE(app.DiscSounds());
  EXPECT_FALSE(app.Announced());

  // The next hold starts where the board stopped; a release during it stops the sound too.
  float firstStep = -1;
  app.Hold("Disc", 1.6f, [&] {
    if (firstStep < 0 && page->Board()->Moving() && !page->Board()->Stopped())
      firstStep = Distance(page->Board()->GetPos(), frozen);
  });
  EXPECT_GE(firstStep, 0.0f);
  // One frame's travel at most. A board that jumped back to its start before moving would be over
  // 0.1 away.
  EXPECT_LT(firstStep, 0.02f);
  EXPECT_FALSE(app.DiscSounds());
  app.Hold("Disc", 16);
  EXPECT_TRUE(app.Announced());
  EXPECT_EQ(page->Board()->SlotNearest(page->PointerPos()), page->ResultSlot());
}

TEST(DiscGame, EveryOptionStandsOnTheBoardAndEverySlotShowsAnOption) {
  for (int n : {2, 7, 10}) {
    SCOPED_TRACE(n);
    DiscApp app;
    Game05View* page = app.Open(n);
    ASSERT_NE(page, nullptr);
    // Fewer options than slots means texts repeat, so two options fill ten slots between them.
    ASSERT_GE(page->Board()->SlotCount(), 10);
    std::set<std::string> onBoard;
    for (TextFont* slot : page->Board()->m_ArrText) {
      ASSERT_TRUE(slot->GetNode().ActiveInHierarchy());
      onBoard.insert(slot->GetText());
    }
    const auto& options = page->Options();
    // Equal sets check both ways: an option missing from the board fails, and so does a slot with
    // an empty or foreign text. Repeats fall together in the set.
    EXPECT_EQ(onBoard, std::set<std::string>(options.begin(), options.end()));
  }
}

TEST(DiscGame, TheBoardMovesByEachFramesOwnTime) {
  DiscApp app;
  Game05View* page = app.Open(4);
  ASSERT_NE(page, nullptr);
  Game05OptionText* board = page->Board();
  // Bring the farthest slot to a point well away, then watch a few frames of mixed length.
  int called = 0;
  // Clears whatever move the page may have under way, so the distance measured belongs to the one
  // set next.
  board->Stop(false);
  board->SetCenter(0, board->GetGlobalPos(9), [&] { ++called; });
  const engine::Vec3 p0 = board->GetPos();
  float elapsed = 0;
  // The steps add up to 0.3 s, so the board should be 0.3 times SPEED_RATE from its start. A fixed
  // step per frame would give five equal steps and miss that.
  for (float dt : {1.0f / 30, 1.0f / 60, 0.05f, 0.1f, 0.1f}) {
    app.tw.Frame(dt);
    elapsed += dt;
  }
  // Shown on whole pixels: within half a pixel a way.
  EXPECT_NEAR(Distance(board->GetPos(), p0), elapsed * Game05OptionText::Value::SPEED_RATE,
              0.75f / engine::kPixelsPerUnit);
  // The move must still be going; had it arrived, the distance would be cut short at the slot and
  // say nothing about speed.
  EXPECT_EQ(called, 0);

  // A move to the slot already under the point calls back at once.
  board->SetCenter(3, board->GetGlobalPos(3), [&] { ++called; });
  // One and not two: the callback ran inside SetCenter, and the move it replaced did not call its
  // own.
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(board->Moving());
}

TEST(DiscGame, VibratesOncePerPulseWhileHeldNotEveryFrame) {
  DiscApp app;
  Game05View* page = app.Open(3);
  ASSERT_NE(page, nullptr);
  app.Hold("Disc", 1.0f);
  // 100 ms pulses over one second held: about ten, where every frame would make thirty.
  EXPECT_GE(app.vibration.calls, 9);
  EXPECT_LE(app.vibration.calls, 12);
  // Another second of frames would add about ten calls if the pulses outlived the release.
  const int afterRelease = app.vibration.calls;
  app.Frames(30);
  EXPECT_EQ(app.vibration.calls, afterRelease);
}

TEST(DiscGame, LeavingDuringAMoveStopsTheSoundAndEveryPendingMove) {
  for (bool key : {true, false}) {
    SCOPED_TRACE(key ? "back key" : "back button");
    DiscApp app;
    Game05View* page = app.Open(5);
    ASSERT_NE(page, nullptr);
    auto* events = page->Disc()->GetComponent<CustomPointerEvent>();
    engine::PointerEventData e;
    // Pressed on the component itself, since Hold would lift the finger at its end and the page
    // has to be left while still held.
    events->OnPointerDown(e);
    app.Seconds(2.5f);
    ASSERT_TRUE(page->Board()->Moving());
    ASSERT_TRUE(app.DiscSounds());
    const int results = page->ResultCount();
    // Leaving may destroy the page, so from here it is reached through a handle that gives null
    // once it is gone.
    engine::Ref<Game05View> ref = page->Handle<Game05View>();
    if (key) {
      app.tw.input.InjectKey(engine::Key::Back);
      app.Frames(3);
    } else {
      app.Tap("Back");
      app.Frames(2);
    }
    if (Game05View* still = ref.Get()) {
      EXPECT_FALSE(still->InVisit());
    }
    EXPECT_FALSE(app.DiscSounds());
    // Longer than the 16 s hold that reaches an answer elsewhere, so a move or result still
    // pending would have come up by now.
    app.Seconds(20);
    EXPECT_FALSE(app.DiscSounds());
    EXPECT_FALSE(app.Announced());
    if (Game05View* still = ref.Get()) {
      EXPECT_EQ(still->ResultCount(), results);
    }
  }
}

TEST(DiscGame, AgainStartsTheNextPlayWithTwoRandomMovesEvenWithoutARelease) {
  DiscApp app(9);
  Game05View* page = app.Open(4);
  ASSERT_NE(page, nullptr);
  auto* events = page->Disc()->GetComponent<CustomPointerEvent>();
  engine::PointerEventData e;
  events->OnPointerDown(e);
  // At most 900 frames, or 30 s; the ASSERT after it tells a timeout from an announcement.
  for (int i = 0; i < 30 * 30 && !app.Announced(); ++i) app.Frames(1);
  ASSERT_TRUE(app.Announced());
  ASSERT_EQ(page->MoveCount(), Game05View::Value::RANDOM_TIMES);
  // The finger never lifted; again must not carry the move count over.
  dynamic_cast<View::ToolbarView*>(app.Pages().GetToolbar())->ClickAgain();
  app.Frames(1);
  EXPECT_EQ(page->MoveCount(), 0);
  EXPECT_TRUE(page->Guide()->ActiveSelf());
  // Made after again, so its starting target is the one the finished play left behind; Visits
  // waits for the first real move before comparing.
  Visits visits(*page);
  app.Hold("Disc", 16, [&] { visits.Sample(app.Announced()); });
  EXPECT_TRUE(app.Announced());
  // Two random stops and the answer. A move count carried over from the last play would leave
  // fewer.
  EXPECT_EQ(visits.slots.size(), 3u);
}

TEST(DiscGame, FairOverTheOptionsAndLandsOnTheDraw) {
  DiscApp app;
  app.Start();
  Game::FairnessSettings s;
  s.game = EGame::DISC;
  s.plays = 400;
  s.options = 7;
  s.seed = 11;
  // No page is opened here: the run gets the world and a way to pass one frame, and drives the
  // plays itself.
  Game::FairnessHost host{app.world, [&app] { app.Frames(1); }};
  // With 400 plays over 7 options, each should come up about 57 times.
  Game::FairnessReport r = Game::RunFairness(host, s);
  EXPECT_TRUE(r.Passed()) << r.Text(s);
  EXPECT_EQ(r.mismatches, 0);
  // Makes sure the verdict rests on the full number of plays and not on a run that ended early.
  EXPECT_EQ(r.plays, 400);
}

TEST(DiscGame, APlayHoldsAtMostEightSecondsAndFiveOnAverage) {
  for (int n : {2, 5, 10}) {
    DiscApp app(static_cast<uint64_t>(n));
    Game05View* page = app.Open(n);
    ASSERT_NE(page, nullptr);
    minigames::disc::DiscPlayer player;
    // Frames from the touch to the announcement, the long press included.
    std::vector<int> holds;
    for (int play = 0; play < 1000; ++play) {
      // The end of a play is read from this count going up, so it has to be taken before the
      // touch.
      const int before = page->ResultCount();
      int frames = 0;
      player.Act(*page, 1.0f / 30);  // the touch
      // Gives up after 1800 frames, a minute of play, so a play that hangs fails by number and
      // does not block the binary.
      while (page->ResultCount() == before && frames < 30 * 60) {
        app.Frames(1);
        ++frames;
        player.Act(*page, 1.0f / 30);
      }
      ASSERT_NE(page->ResultCount(), before) << "play " << play << " never ended";
      holds.push_back(frames);
      const int drawn = page->Drawn().at(0);
      ASSERT_EQ(page->SlotTexts()[static_cast<size_t>(page->ResultSlot())],
                page->Options()[static_cast<size_t>(drawn)]);
      dynamic_cast<View::ToolbarView*>(app.Pages().GetToolbar())->ClickAgain();
      app.Frames(1);
    }
    const int most = *std::max_element(holds.begin(), holds.end());
    const int least = *std::min_element(holds.begin(), holds.end());
    double mean = 0;
    for (int h : holds) mean += h;
    mean /= static_cast<double>(holds.size());
    std::printf("disc hold, %d options, 1000 plays: mean %.2f s, least %.2f s, most %.2f s\n", n,
                mean / 30, least / 30.0, most / 30.0);
    // In frames: 240 for the longest hold and 150 for the mean.
    EXPECT_LE(most, 8 * 30) << n;
    EXPECT_LE(mean, 5 * 30) << n;
  }
}

TEST(DiscFit, LongestOptionsKeepToTheirSlotsAndAreAnnouncedWhole) {
  for (const fit_check::Script& script : fit_check::kScripts) {
    SCOPED_TRACE(script.name);
    DiscApp app;
    Game05View* page = app.Open(fit_check::LongOptions(script, 10));
    ASSERT_NE(page, nullptr);
    // The fit checks take plain Text pointers, so the board's own list is copied into one of that
    // type.
    std::vector<engine::Text*> slots(page->Board()->m_ArrText.begin(),
                                     page->Board()->m_ArrText.end());
    for (engine::Text* slot : slots)
      EXPECT_TRUE(fit_check::BoxWithin(*slot, fit_check::Area(page->Board()->GetNode())));
    EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces(slots));
    fit_check::Shot(app.world, std::string("disc-") + script.name);

    app.Hold("Disc", 16);
    ASSERT_TRUE(app.Announced());
    engine::Text* result = app.Overlay()->m_ResultText;
    EXPECT_EQ(result->GetText(), page->Options()[static_cast<size_t>(page->Drawn().at(0))]);
    // The string can be complete while its layout is cut off, so both are checked.
    EXPECT_FALSE(result->LaidOutCut());
    EXPECT_TRUE(fit_check::GlyphsKeepToTheirPlaces({result}));
    fit_check::Shot(app.world, std::string("disc-result-") + script.name);
  }
}

}  // namespace
