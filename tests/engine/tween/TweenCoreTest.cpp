#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/tween/TweenFixture.h"

using namespace engine;
using namespace engine::tween;
using tween_test::ProbeTween;
using tween_test::TweenTest;

TEST_F(TweenTest, DurationIsRaisedToTheMinimum) {
  auto t = Probe(0.0f);
  // The literal spells out the minimum, so a change to the constant is noticed here even though
  // the next check would follow it.
  EXPECT_FLOAT_EQ(t->Duration(), 0.0000001f);
  t->SetDuration(-3);
  EXPECT_FLOAT_EQ(t->Duration(), Tween::kMinDuration);
}

TEST_F(TweenTest, ZeroDurationEndsOnTheNextFrame) {
  auto t = Probe(0.0f);
  int calls = 0;
  t->SetCallback([&] { ++calls; });
  t->Play();
  // Even at the minimum duration Play only registers the tween; its end and its callback wait for
  // a driver pass.
  EXPECT_TRUE(t->IsRegistered());
  EXPECT_EQ(calls, 0);
  Frame();
  EXPECT_EQ(t->ends, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(t->IsRegistered());
  EXPECT_EQ(driver->Count(), 0u);
}

TEST_F(TweenTest, ProgressIsNegativeDuringTheDelayAndTheStartStateShows) {
  Node* e = Element();
  // This differs from both ends of the tween, so reading (1, 1, 1) during the delay proves that
  // the start state was written and not left over.
  e->Transform().SetLocalScale({5, 5, 5});
  auto t = std::make_shared<ScaleTween>(*e, Vec3{1, 1, 1}, Vec3{2, 2, 2}, 1.0f);
  t->SetDelay(0.25f);
  EXPECT_FLOAT_EQ(t->Progress(), -0.25f);
  t->Play();
  Frame();  // 1/16 s into a 1/4 s delay
  EXPECT_LT(t->Progress(), 0);
  EXPECT_EQ(e->Transform().LocalScale(), (Vec3{1, 1, 1}));
  Frame(3);  // the delay is over exactly now
  EXPECT_FLOAT_EQ(t->Progress(), 0);
  EXPECT_EQ(e->Transform().LocalScale(), (Vec3{1, 1, 1}));
  Frame(8);
  EXPECT_FLOAT_EQ(t->Progress(), 0.5f);
  EXPECT_FLOAT_EQ(e->Transform().LocalScale().x, 1.5f);
  Frame(8);
  EXPECT_FALSE(t->IsRegistered());
  EXPECT_EQ(e->Transform().LocalScale(), (Vec3{2, 2, 2}));
}

// Each easing replaces the one before, whatever its form: a plain function, a closure or none.
TEST_F(TweenTest, SetEasingReplacesAnyEarlierEasing) {
  auto t = Probe(1.0f);
  const float k = 3;  // a closure with state
  struct Case {
    Easing easing;
    float atHalf;
  };
  const std::vector<Case> cases = {
      {easing::QuadIn, 0.25f},
      {[k](float x) { return x / k; }, 0.5f / 3},
      {easing::CubicIn, 0.125f},
      {Easing{}, 0.5f},
      {MakeEasing(EasingType::QuadOut), 0.75f},
      {[](float x) { return x; }, 0.5f},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    t->SetEasing(cases[i].easing);
    EXPECT_FLOAT_EQ(t->Ease(0.5f), cases[i].atHalf) << i;
    EXPECT_EQ(static_cast<bool>(t->GetEasing()), static_cast<bool>(cases[i].easing)) << i;
  }
}

TEST_F(TweenTest, SinglePlayResumesAPausedTweenElseRestarts) {
  auto t = Probe(1.0f);
  t->Play();
  Frame(4);
  EXPECT_FLOAT_EQ(t->Progress(), 0.25f);
  t->Pause();
  Frame(4);
  EXPECT_FLOAT_EQ(t->Progress(), 0.25f);
  EXPECT_TRUE(t->IsRegistered());
  t->Play();  // resumes where it was
  EXPECT_FALSE(t->Paused());
  Frame();
  // 0.25 + 1/16 = 0.3125: the four paused frames are not caught up.
  EXPECT_FLOAT_EQ(t->Progress(), 0.3125f);
  t->Play();  // not paused: restarts
  EXPECT_FLOAT_EQ(t->Progress(), 0);
  Frame();
  EXPECT_FLOAT_EQ(t->Progress(), 0.0625f);
}

TEST_F(TweenTest, RestartKeepsThePausedState) {
  auto t = Probe(1.0f);
  t->SetDelay(0.5f);
  t->Pause();
  // Restart registers the tween and rewinds it to the start of its delay but leaves the pause flag
  // set, so the three frames below change nothing.
  t->Restart();
  EXPECT_TRUE(t->IsRegistered());
  EXPECT_TRUE(t->Paused());
  EXPECT_FLOAT_EQ(t->Progress(), -0.5f);
  Frame(3);
  EXPECT_FLOAT_EQ(t->Progress(), -0.5f);
}

TEST_F(TweenTest, StopTakesTheTweenOffAtTheEndOfTheNextPassAndRunsItsCallbacks) {
  auto t = Probe(1.0f);
  std::vector<std::string> log;
  t->SetCallback([&] { log.push_back("a"); });
  // True appends to the callbacks already set; the order a, b in the log depends on it.
  t->SetCallback([&] { log.push_back("b"); }, true);
  t->Play();
  Frame(2);
  t->Stop();
  // Stop only marks the tween. It stays on the driver, with its callbacks still to run, until the
  // next pass.
  EXPECT_TRUE(t->IsRegistered());
  EXPECT_TRUE(log.empty());
  Frame();
  EXPECT_FALSE(t->IsRegistered());
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(t->ends, 0);                   // it did not reach its end
  EXPECT_FLOAT_EQ(t->Progress(), 0.125f);  // and did not move in the stopping pass
  Frame();
  EXPECT_EQ(log.size(), 2u);  // once
}

TEST_F(TweenTest, StopOnATweenThatIsNotRunningDoesNothing) {
  auto t = Probe(1.0f);
  int calls = 0;
  t->SetCallback([&] { ++calls; });
  t->Stop();
  Frame();
  EXPECT_EQ(calls, 0);
  t->Play();  // not stopped by the earlier call
  Frame();
  EXPECT_TRUE(t->IsRegistered());
}

TEST_F(TweenTest, ClearPauseStopLeavesWithoutCallbacksAndPlayAfterwardsRunsAgain) {
  auto t = Probe(1.0f);
  int calls = 0;
  t->SetCallback([&] { ++calls; });
  t->Play();
  Frame();
  // The callbacks are cleared before the stop, so the removal finds none to run and the count
  // stays 0.
  t->ClearCallbacks().Pause().Stop();
  Frame();
  EXPECT_FALSE(t->IsRegistered());
  EXPECT_EQ(calls, 0);
  // A removed tween is paused: the single play only resumes it (it stays off the driver)...
  t->Play();
  EXPECT_FALSE(t->IsRegistered());
  // ...and the next one restarts it.
  t->Play();
  EXPECT_TRUE(t->IsRegistered());
}

TEST_F(TweenTest, SetLoopReplacesTheCallbacksAndRepeats) {
  auto t = Probe(0.25f);  // 4 frames
  int earlier = 0;
  t->SetCallback([&] { ++earlier; });
  // SetLoop drops the callback set above, so one that must survive has to be added afterwards, as
  // the next test does.
  t->SetLoop(false);
  t->Play();
  Frame(12);
  EXPECT_EQ(earlier, 0);
  // 12 frames are 0.75 s, which makes three rounds of 0.25 s.
  EXPECT_EQ(t->ends, 3);
  EXPECT_TRUE(t->IsRegistered());
  EXPECT_EQ(t->reverses, 0);
}

TEST_F(TweenTest, AddingACallbackAfterSetLoopKeepsLooping) {
  auto t = Probe(0.25f);
  int added = 0;
  // True asks for ping-pong: the tween is reversed at each end, while false replays it in the same
  // direction.
  t->SetLoop(true);
  t->SetCallback([&] { ++added; }, true);
  t->Play();
  Frame(8);
  EXPECT_EQ(t->ends, 2);
  EXPECT_EQ(t->reverses, 2);  // ping-pong
  EXPECT_EQ(added, 2);
  EXPECT_TRUE(t->IsRegistered());
}

// What is done to a looping tween's callbacks after SetLoop decides whether it still loops.
TEST_F(TweenTest, ChangingTheCallbacksAfterSetLoopDecidesWhetherItLoops) {
  struct Case {
    const char* name;
    std::function<void(Tween&, int&)> change;
    int ends;   // over 12 frames of a 4-frame tween
    int calls;  // of the callback the change added
    bool looping;
  };
  const Case cases[] = {
      {"cleared", [](Tween& t, int&) { t.ClearCallbacks(); }, 1, 0, false},
      {"replaced", [](Tween& t, int& n) { t.SetCallback([&n] { ++n; }); }, 1, 1, false},
      {"added to", [](Tween& t, int& n) { t.SetCallback([&n] { ++n; }, true); }, 3, 3, true},
      {"nothing added", [](Tween& t, int&) { t.SetCallback(nullptr, true); }, 3, 0, true},
      {"looped again", [](Tween& t, int&) { t.SetLoop(false); }, 3, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto t = Probe(0.25f);
    int calls = 0;
    t->SetLoop(true);
    c.change(*t, calls);
    t->Play();
    Frame(12);
    EXPECT_EQ(t->ends, c.ends);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(t->IsRegistered(), c.looping);
    driver->Clear();
  }
}

// A loop that plays its tween again keeps the tween's place among the others, so of two
// tweens writing the same element the one registered later still wins after the first loops.
TEST_F(TweenTest, ALoopKeepsItsPlaceInTheDriverOrder) {
  Node* e = Element();
  auto looping = std::make_shared<ScaleTween>(*e, Vec3{1, 1, 1}, Vec3{2, 2, 2}, 0.25f);
  auto later = std::make_shared<ScaleTween>(*e, Vec3{5, 5, 5}, Vec3{5, 5, 5}, 10.0f);
  auto other = Probe(0.25f);  // ends in the same pass, played again by the loop's callback
  looping->SetLoop(false);
  looping->SetCallback([&] { other->Play(); }, true);
  looping->Play();
  other->Play();
  later->Play();
  Frame(4);  // the loop and `other` end and are played again
  Frame(1);
  EXPECT_TRUE(looping->IsRegistered());
  auto order = driver->Tweens();
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], looping);
  EXPECT_EQ(order[1], other);
  EXPECT_EQ(order[2], later);
  EXPECT_FLOAT_EQ(e->Transform().LocalScale().x, 5.0f);
}

// An end callback may take every tween off the driver, those whose callbacks are still to run
// included: theirs still run, nothing is left on the driver and it keeps working.
TEST_F(TweenTest, AnEndCallbackMayClearTheDriver) {
  auto first = Probe(0.0625f);
  auto second = Probe(0.0625f);
  auto staying = Probe(10.0f);
  int secondEnds = 0;
  first->SetCallback([&] { driver->Clear(); });
  second->SetLoop(false);
  second->SetCallback([&] { ++secondEnds; }, true);
  first->Play();
  second->Play();
  staying->Play();
  Frame(1);
  EXPECT_EQ(secondEnds, 1);
  // The loop played `second` again after the clear: it alone is on the driver.
  EXPECT_EQ(driver->Count(), 1u);
  EXPECT_FALSE(staying->IsRegistered());
  Frame(1);
  EXPECT_EQ(secondEnds, 2);
  EXPECT_EQ(second->ends, 2);
}

TEST_F(TweenTest, ALoopDoesNotKeepItsTweenAlive) {
  // A loop that held a strong pointer to its own tween would form a cycle. The weak pointer shows
  // that the tween dies with its last outside handle.
  std::weak_ptr<Tween> weak;
  {
    auto t = Probe(1.0f);
    t->SetLoop(true);
    weak = t;
  }
  EXPECT_TRUE(weak.expired());
}

TEST_F(TweenTest, SetDurationKeepsProgressAndChangesTheRemainingSpeed) {
  auto t = Probe(1.0f);
  t->Play();
  Frame(8);
  EXPECT_FLOAT_EQ(t->Progress(), 0.5f);
  // Progress is a fraction of the duration, so it stays at 0.5 while each later frame adds only
  // 0.0625 / 2 = 0.03125. Eight frames then make 0.25, and another eight reach the end.
  t->SetDuration(2.0f);
  EXPECT_FLOAT_EQ(t->Progress(), 0.5f);
  Frame(8);
  EXPECT_FLOAT_EQ(t->Progress(), 0.75f);
  Frame(7);
  EXPECT_TRUE(t->IsRegistered());
  Frame();
  EXPECT_FALSE(t->IsRegistered());
}

TEST_F(TweenTest, SetDurationDuringTheDelayKeepsTheSecondsOfDelayLeft) {
  auto t = Probe(1.0f);
  t->SetDelay(0.5f);
  t->Play();
  Frame(4);  // 0.25 s of delay left
  // The 0.25 s left are four frames whatever the duration. Carrying a progress of -0.25 over
  // unchanged would end the delay after two, since a frame is now 0.0625 / 0.5 = 0.125 of the
  // duration.
  t->SetDuration(0.5f);
  Frame(3);
  EXPECT_LT(t->Progress(), 0);
  Frame();
  EXPECT_FLOAT_EQ(t->Progress(), 0);
}

TEST_F(TweenTest, CallbacksMayRegisterPlayStopAndRemoveTweensSafely) {
  auto a = Probe(0.125f);  // ends at frame 2
  auto b = Probe(1.0f);
  auto c = Probe(1.0f);
  auto d = Probe(0.125f);  // ends with a, later in the driver
  std::vector<std::shared_ptr<ProbeTween>> made;
  int dCalls = 0, aCalls = 0;
  d->SetCallback([&] { ++dCalls; });
  a->SetCallback([&] {
    ++aCalls;
    b->Stop();                           // leaves at the end of the next pass
    c->Play();                           // a new one
    d->ClearCallbacks().Pause().Stop();  // removed: its callback must not run now
    // A list that grows this much may move its storage, so the driver must not rely on references
    // or iterators into it across a callback.
    for (int i = 0; i < 100; ++i) {      // many registrations while callbacks run
      made.push_back(Probe(1.0f));
      made.back()->Play();
    }
    // a is already off the driver when its callback runs, so this play registers it afresh at
    // progress 0.
    a->Play();  // itself again
  });
  int bCalls = 0;
  b->SetCallback([&] { ++bCalls; });
  // The order of these plays matters: a comes before d, so a's callback runs first and can still
  // withdraw d, which ends in the same frame.
  a->Play();
  b->Play();
  d->Play();
  Frame(2);
  EXPECT_EQ(aCalls, 1);
  EXPECT_EQ(dCalls, 0);
  EXPECT_TRUE(a->IsRegistered());
  EXPECT_FLOAT_EQ(a->Progress(), 0);
  EXPECT_TRUE(b->IsRegistered());
  EXPECT_TRUE(c->IsRegistered());
  EXPECT_FALSE(d->IsRegistered());
  EXPECT_EQ(driver->Count(), 103u);  // a, b, c and the 100
  EXPECT_EQ(c->updates, 0);          // registered after the pass: waits for the next one
  Frame();
  EXPECT_EQ(bCalls, 1);
  EXPECT_FALSE(b->IsRegistered());
  EXPECT_EQ(c->updates, 1);
  for (auto& m : made) EXPECT_EQ(m->updates, 1);
}

TEST_F(TweenTest, ACallbackMayStopOrRemoveItself) {
  auto t = Probe(0.0625f);
  int calls = 0;
  t->SetCallback([&] {
    ++calls;
    t->Stop();                           // not registered any more: nothing
    t->ClearCallbacks().Pause().Stop();  // its own list is cleared while it runs
  });
  t->SetCallback([&] { ++calls; }, true);  // still runs: the list was copied for this run
  t->Play();
  // The tween lasts a single frame; the other two would expose a second run of the callbacks.
  Frame(3);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(t->OnFinish().empty());
  EXPECT_FALSE(t->IsRegistered());
}

TEST_F(TweenTest, ATweenWhoseElementIsDestroyedIsDroppedWithoutCallbacks) {
  Node* e = Element("Doomed");
  auto t = std::make_shared<ScaleTween>(*e, Vec3{1, 1, 1}, Vec3{2, 2, 2}, 1.0f);
  int calls = 0;
  t->SetCallback([&] { ++calls; });
  t->Play();
  Frame();
  // Destroy is deferred, unlike DestroyImmediate in the tests below. The element lasts through the
  // next frame's pass, and only the pass after that finds it gone, which is why the log capture
  // starts in between.
  e->Destroy();
  Frame();  // destroyed at the end of this frame
  LogCapture capture;
  Frame();
  EXPECT_FALSE(t->IsRegistered());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(capture.Count("dropped"), 1);
  // The handle outlives the element and may be played again: dropped again, no crash.
  t->Play();
  Frame();
  EXPECT_FALSE(t->IsRegistered());
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, APausedOrStoppedTweenOnADestroyedElementIsDroppedToo) {
  Node* e1 = Element("A");
  Node* e2 = Element("B");
  auto paused = std::make_shared<ScaleTween>(*e1, Vec3{}, Vec3{1, 1, 1}, 1.0f);
  auto stopped = std::make_shared<ScaleTween>(*e2, Vec3{}, Vec3{1, 1, 1}, 1.0f);
  int calls = 0;
  paused->SetCallback([&] { ++calls; });
  stopped->SetCallback([&] { ++calls; });
  paused->Play();
  stopped->Play();
  paused->Pause();
  stopped->Stop();
  world.DestroyImmediate(e1);
  world.DestroyImmediate(e2);
  // Neither tween would move in this pass, one being paused and the other about to leave. The
  // driver must still look at their elements before it acts on those states, or the paused one
  // would stay registered and the stopped one would run its callback.
  Frame();
  EXPECT_EQ(driver->Count(), 0u);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ACallbackThatDestroysALaterTweensElementKeepsThatTweensCallbacksFromRunning) {
  Node* e = Element();
  auto first = Probe(0.0625f);
  auto second = std::make_shared<ScaleTween>(*e, Vec3{}, Vec3{1, 1, 1}, 0.0625f);
  int secondCalls = 0;
  // Both tweens end in the same frame, and the element disappears between their callbacks. The
  // driver therefore has to check the element just before running callbacks, as a check during the
  // pass comes too early.
  first->SetCallback([&] { world.DestroyImmediate(e); });
  second->SetCallback([&] { ++secondCalls; });
  first->Play();
  second->Play();
  Frame();
  EXPECT_EQ(secondCalls, 0);
  EXPECT_EQ(driver->Count(), 0u);
}

namespace {
// Stands in for the app's frame dispatcher: made before the driver, it updates first.
class EarlyUpdater : public Component {
 public:
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    // Calling an empty std::function throws, so a component without a hook must skip the call.
    if (onUpdate) onUpdate();
  }
};
}  // namespace

TEST(TweenDriverOrder, ATweenPlayedByAnEarlierUpdateAdvancesInThatFrame) {
  World world;
  Node* dispatcher = Node::Create(world, "UpdateManager");
  auto* early = dispatcher->AddComponent<EarlyUpdater>();
  Node* root = Node::Create(world, "Root");
  auto* driver = root->AddComponent<TweenDriver>();
  auto t = std::make_shared<ProbeTween>(1.0f);
  t->SetDriver(*driver);
  int frame = 0;
  early->onUpdate = [&] {
    // This play comes before the driver's pass in the third frame, so that pass already moves the
    // tween by 1/16. With the driver updating first, there would be no update after three steps.
    if (++frame == 3) t->Play();
  };
  world.Step(3, 0.0625f);
  EXPECT_EQ(t->updates, 1);
  EXPECT_FLOAT_EQ(t->Progress(), 0.0625f);
}

TEST(TweenDriverLife, TweensOfADestroyedDriverAreLetGoAndPlayWithoutADriverOnlyLogs) {
  // Made outside the block so that it outlives the world and the driver; it must not be left
  // pointing at either.
  auto t = std::make_shared<ProbeTween>(1.0f);
  {
    World world;
    Node* root = Node::Create(world, "Root");
    t->SetDriver(*root->AddComponent<TweenDriver>());
    t->Play();
    world.Step(1, 0.0625f);
    EXPECT_TRUE(t->IsRegistered());
    root->Destroy();
    world.Step(1, 0.0625f);
    EXPECT_FALSE(t->IsRegistered());
    EXPECT_EQ(TweenDriver::Of(world), nullptr);
  }
  LogCapture capture;
  // The driver it was given is gone, and a ProbeTween has no element whose world could supply
  // another, so Play logs and leaves it unregistered.
  t->Play();
  EXPECT_FALSE(t->IsRegistered());
  EXPECT_EQ(capture.Count("no tween driver"), 1);
  // A tween without an element that was never given a driver has none either.
  auto loose = std::make_shared<ProbeTween>(1.0f);
  loose->Play();
  EXPECT_FALSE(loose->IsRegistered());
  EXPECT_EQ(capture.Count("no tween driver"), 2);
}

TEST(TweenDriverWorlds, AnElementsTweenPlaysOnItsOwnWorldsDriver) {
  World a, b;
  auto* driverA = Node::Create(a, "Root")->AddComponent<TweenDriver>();
  auto* driverB = Node::Create(b, "Root")->AddComponent<TweenDriver>();
  EXPECT_EQ(TweenDriver::Of(a), driverA);
  EXPECT_EQ(TweenDriver::Of(b), driverB);
  Node* inA = Node::Create(a, "E");
  Node* inB = Node::Create(b, "E");
  auto ta = std::make_shared<ScaleTween>(*inA, Vec3{}, Vec3{1, 1, 1}, 0.5f);
  auto tb = std::make_shared<ScaleTween>(*inB, Vec3{}, Vec3{2, 2, 2}, 0.5f);
  // Nothing calls SetDriver here: a tween with an element finds its driver through the element's
  // world.
  ta->Play();
  tb->Play();
  EXPECT_EQ(driverA->Count(), 1u);
  EXPECT_EQ(driverB->Count(), 1u);
  a.Step(8, 0.0625f);  // only world a's frames pass
  EXPECT_EQ(inA->Transform().LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_FALSE(ta->IsRegistered());
  EXPECT_TRUE(tb->IsRegistered());
  EXPECT_FLOAT_EQ(tb->Progress(), 0);  // untouched by world a
  // A second driver awake in a world takes over from the first.
  auto* later = Node::Create(a, "Later")->AddComponent<TweenDriver>();
  EXPECT_EQ(TweenDriver::Of(a), later);
  // ta ran on driverA before. Playing it again looks up the world's current driver, so a tween is
  // not tied to the first one it used.
  ta->Play();
  EXPECT_EQ(later->Count(), 1u);
  EXPECT_EQ(driverA->Count(), 0u);
}

TEST_F(TweenTest, APausedDriverNodeFreezesItsTweens) {
  auto t = Probe(1.0f);
  t->Play();
  Frame();
  // The node of the driver gets no updates while inactive, so the four frames add nothing. Once
  // active again, the tween goes on from 0.0625 without a jump.
  root->SetActive(false);
  Frame(4);
  EXPECT_FLOAT_EQ(t->Progress(), 0.0625f);
  root->SetActive(true);
  Frame();
  EXPECT_FLOAT_EQ(t->Progress(), 0.125f);
}
