/*
 * Checks the dispatcher that calls registered functions each frame: plain ones first, then in a
 * second pass those that take the frame time, together with the countdowns. The targets write
 * their name and operation into one shared log, and the tests compare its content and order. A
 * test registers functions, runs a frame and reads the log, which is emptied before each such
 * frame. Many cases change the registrations from inside a running function, where a list walked
 * by position could easily skip or repeat an entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/UpdateManager.h"
#include "engine/World.h"

namespace {

// A component target whose operations log their calls.
class Target : public engine::Component {
 public:
  // Points to the dispatcher's log and must be set before the first call, which Make takes care
  // of.
  std::vector<std::string>* log = nullptr;
  std::string name;
  // Runs after the call has been logged, so a test can add or remove functions in the middle of a
  // pass.
  std::function<void()> onA;
  void A() {
    log->push_back(name + ".A");
    if (onA) onA();
  }
  void B() { log->push_back(name + ".B"); }
  void T(float dt) {
    // Writes the time in whole milliseconds. Adding 0.5 rounds it, so 0.1 gives "T100" even if the
    // product falls slightly below 100.
    log->push_back(name + ".T" + std::to_string(static_cast<int>(dt * 1000 + 0.5f)));
  }
};

struct Dispatcher {
  std::vector<std::string> log;  // outlives the world
  engine::World world;
  // Lives as a component on the node "root" of this world, so it is not deleted here.
  UpdateManager* um;
  Dispatcher() { um = UpdateManager::GetInstance(*engine::Node::Create(world, "root")); }
  // Every target gets a node of its own, so a test can destroy one without the others.
  Target* Make(const std::string& name) {
    auto* t = engine::Node::Create(world, name)->AddComponent<Target>();
    t->log = &log;
    t->name = name;
    return t;
  }
  void Frame(float dt = 0.1f) {
    // Emptied before the pass, so the log holds the calls of this frame only.
    log.clear();
    um->Dispatch(dt);
  }
};

using Log = std::vector<std::string>;

TEST(UpdateManager, RemovalDuringAPassNeverSkipsTheNextEntry) {
  Dispatcher d;
  Target *a = d.Make("a"), *b = d.Make("b"), *c = d.Make("c");
  d.um->AddUpdateFunction(DUpdateFunction::Bind(a, &Target::A));
  d.um->AddUpdateFunction(DUpdateFunction::Bind(b, &Target::A));
  d.um->AddUpdateFunction(DUpdateFunction::Bind(c, &Target::A));
  // b removes itself, then a (behind the cursor): c must still run, once.
  b->onA = [&] {
    d.um->RemoveUpdateFunction(DUpdateFunction::Bind(b, &Target::A));
    d.um->RemoveUpdateFunction(DUpdateFunction::Bind(a, &Target::A));
  };
  d.Frame();
  EXPECT_EQ(d.log, (Log{"a.A", "b.A", "c.A"}));
  d.Frame();
  EXPECT_EQ(d.log, (Log{"c.A"}));
}

TEST(UpdateManager, AFunctionAddedDuringAPassRunsInThatPass) {
  Dispatcher d;
  Target *a = d.Make("a"), *b = d.Make("b");
  d.um->AddUpdateFunction(DUpdateFunction::Bind(a, &Target::A));
  bool once = false;
  a->onA = [&] {
    // exchange returns the old value, so only the first call gets past this line and registers b.
    if (std::exchange(once, true)) return;
    d.um->AddUpdateFunction(DUpdateFunction::Bind(b, &Target::B));
  };
  d.Frame();
  EXPECT_EQ(d.log, (Log{"a.A", "b.B"}));
}

// An entry is recognised by its target and its operation together, not by the object passed in.
// One removal takes out one entry: of the two equal ones, one is left at the end.
TEST(UpdateManager, IdentityIsTargetAndOperation) {
  Dispatcher d;
  Target *a = d.Make("a"), *b = d.Make("b");
  d.um->AddUpdateFunction(DUpdateFunction::Bind(a, &Target::A));
  d.um->AddUpdateFunction(DUpdateFunction::Bind(a, &Target::A));
  d.Frame();
  EXPECT_EQ(d.log, (Log{"a.A", "a.A"}));                             // registered twice, runs twice
  d.um->RemoveUpdateFunction(DUpdateFunction::Bind(a, &Target::B));  // other operation
  d.um->RemoveUpdateFunction(DUpdateFunction::Bind(b, &Target::A));  // other target
  d.um->RemoveUpdateFunction(DUpdateFunction::Bind(a, &Target::A));  // built anew: equal
  d.Frame();
  EXPECT_EQ(d.log, (Log{"a.A"}));
}

TEST(UpdateManager, CountdownsFireAfterTheirDelayInOrder) {
  Dispatcher d;
  Target *a = d.Make("a"), *b = d.Make("b");
  d.um->AddCountDownTimeFunction(DUpdateFunction::Bind(a, &Target::A), 0.25f);
  d.um->AddCountDownTimeFunction(DUpdateFunction::Bind(b, &Target::B), 0.25f);
  d.Frame(0.1f);
  d.Frame(0.1f);
  EXPECT_TRUE(d.log.empty());
  d.Frame(0.1f);  // 0.3 > 0.25
  // Equal delays fire in the order in which they were scheduled.
  EXPECT_EQ(d.log, (Log{"a.A", "b.B"}));
  // A countdown fires once and is then gone, so the next frame stays empty.
  d.Frame(0.1f);
  EXPECT_TRUE(d.log.empty());
  // Exactly the delay is not enough: it must be exceeded.
  d.um->AddCountDownTimeFunction(DUpdateFunction::Bind(a, &Target::A), 0.2f);
  // Doubling a float is exact, so two steps of 0.1f give 0.2f itself and the test really meets the
  // limit.
  d.Frame(0.1f);
  d.Frame(0.1f);
  EXPECT_TRUE(d.log.empty());
  d.Frame(0.1f);
  EXPECT_EQ(d.log, (Log{"a.A"}));
}

// The plain pass comes before the timed one, so a countdown scheduled in it already counts the
// current frame.
TEST(UpdateManager, CountdownFromAPlainFunctionIsCountedInTheSameFrame) {
  Dispatcher d;
  Target *a = d.Make("a"), *b = d.Make("b");
  d.um->AddUpdateFunction(DUpdateFunction::Bind(a, &Target::A));
  bool once = false;
  a->onA = [&] {
    // Function a runs in each frame below. Without this guard it would schedule a new countdown
    // every time.
    if (std::exchange(once, true)) return;
    d.um->AddCountDownTimeFunction(DUpdateFunction::Bind(b, &Target::B), 0.15f);
  };
  d.Frame(0.1f);  // counted 0.1 already
  EXPECT_EQ(d.log, (Log{"a.A"}));
  d.Frame(0.1f);  // 0.2 > 0.15
  EXPECT_EQ(d.log, (Log{"a.A", "b.B"}));
  // Delay 0 fires in the first pass that counts a non-zero time.
  d.um->AddCountDownTimeFunction(DUpdateFunction::Bind(b, &Target::B), 0);
  // No time has been counted yet, and 0 does not exceed the delay of 0. The 0.01 of the next frame
  // does.
  d.Frame(0);
  EXPECT_EQ(d.log, (Log{"a.A"}));
  d.Frame(0.01f);
  EXPECT_EQ(d.log, (Log{"a.A", "b.B"}));
}

// The countdown leaves the timed list as it fires, and b, which stands behind it, must still get
// its call in the same pass.
TEST(UpdateManager, AFiringCountdownDoesNotSkipTheTimedFunctionAfterIt) {
  Dispatcher d;
  Target *a = d.Make("a"), *b = d.Make("b");
  d.um->AddCountDownTimeFunction(DUpdateFunction::Bind(a, &Target::A), 0.05f);
  d.um->AddUpdateFunction(DUpdateFunctionfloat::Bind(b, &Target::T));
  d.Frame(0.1f);
  EXPECT_EQ(d.log, (Log{"a.A", "b.T100"}));
}

TEST(UpdateManager, TheLastReleasedTimerIsReused) {
  Dispatcher d;
  Target* a = d.Make("a");
  d.um->AddCountDownTimeFunction(DUpdateFunction::Bind(a, &Target::A), 0.05f);
  d.um->AddCountDownTimeFunction(DUpdateFunction::Bind(a, &Target::B), 0.05f);
  // Two countdowns running at once need two timers. The sizes checked later show that no third one
  // is made.
  ASSERT_EQ(d.um->m_ListCountDownTimers().size(), 2u);
  d.Frame(0.1f);
  auto second = d.um->m_ListCountDownTimers()[1];
  EXPECT_TRUE(second->m_bRelease());
  // Both timers were released in the last frame, that of a.B after that of a.A, so the second is
  // handed out first. Asking does not occupy it: the next countdown takes the same one.
  EXPECT_EQ(d.um->GetCountDownTimer(), second);
  d.um->AddCountDownTimeFunction(DUpdateFunction::Bind(a, &Target::A), 0.05f);
  EXPECT_EQ(d.um->m_ListCountDownTimers().size(), 2u);
  EXPECT_FALSE(second->m_bRelease());
  // A countdown scheduled while its own function runs gets another timer.
  bool once = false;
  a->onA = [&] {
    if (std::exchange(once, true)) return;
    d.um->AddCountDownTimeFunction(DUpdateFunction::Bind(a, &Target::B), 0.05f);
  };
  d.Frame(0.1f);
  // The new one takes the other free timer and, added during the timed pass, is counted
  // and fires in that same pass.
  EXPECT_EQ(d.log, (Log{"a.A", "a.B"}));
  EXPECT_EQ(d.um->m_ListCountDownTimers().size(), 2u);
}

TEST(UpdateManager, ACountdownWhoseTargetIsGoneIsDroppedWithoutACall) {
  Dispatcher d;
  Target* gone = d.Make("gone");
  Target* stays = d.Make("stays");
  d.um->AddCountDownTimeFunction(DUpdateFunction::Bind(gone, &Target::A), 0.05f);
  d.um->AddUpdateFunction(DUpdateFunction::Bind(gone, &Target::B));
  d.um->AddUpdateFunction(DUpdateFunctionfloat::Bind(stays, &Target::T));
  gone->GetNode().Destroy();
  // Destroying a node is deferred, so this completes it before the frame runs.
  d.world.FlushPending();
  d.Frame(0.1f);
  EXPECT_EQ(d.log, (Log{"stays.T100"}));
  // The pass also dropped the plain entry of the lost target; only the timed entry of "stays" is
  // left.
  EXPECT_EQ(d.um->PlainCount(), 0u);
  EXPECT_EQ(d.um->TimedCount(), 1u);
  EXPECT_TRUE(d.um->m_ListCountDownTimers()[0]->m_bRelease());  // back in the pool
}

TEST(UpdateManager, DispatchRunsOncePerEngineFrameWithTheScaledFrameTime) {
  Dispatcher d;
  Target* a = d.Make("a");
  d.um->AddUpdateFunction(DUpdateFunctionfloat::Bind(a, &Target::T));
  d.world.GetTime().timeScale = 0.5f;
  // Here the world drives the dispatcher instead of a direct call. The step of 0.04 at time scale
  // 0.5 arrives as 0.02, logged as T20, and the single entry shows that it ran once.
  d.world.Step(1, 0.04f);
  EXPECT_EQ(d.log, (Log{"a.T20"}));
}

}  // namespace
