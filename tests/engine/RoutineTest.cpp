/*
 * Starts routines on nodes of a hand-stepped World and checks in which frame, and whether at all,
 * their steps run. A routine is a list of lambdas whose return value says what to wait for;
 * StartRoutine runs the first at once, and World::Step or World::Frame resumes the rest. The
 * lambdas write to locals captured by reference, which the test compares after a fixed number of
 * frames. The last test adds a real HTTP server on a second thread, so it polls with time limits
 * instead of counting exact frames.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/World.h"

namespace {

using namespace std::chrono_literals;
using engine::RoutineContext;
using engine::Wait;

constexpr float kDt = 1.0f / 30.0f;

// Counts how often the routines touch it; destroyed with its node.
class Counter : public engine::Component {
 public:
  int value = 0;
};

// Writes into a shared log from Update.
class UpdateMarker : public engine::Component {
 public:
  std::vector<std::string>* events = nullptr;

 protected:
  void Update() override { events->push_back("update"); }
};

TEST(RoutineTest, SecondsWaitFollowsScaledTime) {
  engine::World world;
  world.GetTime().timeScale = 0.5f;
  auto* node = engine::Node::Create(world, "timer");
  // Frame counts here start at 1 with the first Step, so -1 can only mean the second step has not
  // run.
  long resumedAt = -1;
  float resumedTime = 0;
  auto handle = engine::StartRoutine(*node, {
                                                [] { return Wait::Seconds(1.0f); },
                                                [&](RoutineContext& c) {
                                                  resumedAt = c.GetWorld().GetTime().frameCount;
                                                  resumedTime = c.GetWorld().GetTime().time;
                                                },
                                            });
  // 0.07 s a frame at half speed: 0.035 s of game time, 1 s after 28.6 frames.
  world.Step(28, 0.07f);
  EXPECT_EQ(resumedAt, -1);
  EXPECT_TRUE(handle.Running());
  // Frame 28 ends at 28 × 0.035 = 0.98 s, still short of the wait; frame 29 reaches 1.015 s. An
  // unscaled wait would have ended at frame 15, since 15 × 0.07 = 1.05 s.
  world.Step(1, 0.07f);
  EXPECT_EQ(resumedAt, 29);
  EXPECT_GE(resumedTime, 1.0f);
  EXPECT_FALSE(handle.Running());
}

TEST(RoutineTest, NextFrameWaitsOneFrameEvenWhenStartedDuringUpdate) {
  engine::World world;
  auto* node = engine::Node::Create(world, "stepper");
  std::vector<long> frames;
  // One lambda serves as all three steps, so the list of frame counts shows when each step ran.
  auto step = [&](RoutineContext& c) {
    frames.push_back(c.GetWorld().GetTime().frameCount);
    return Wait::NextFrame();
  };

  // Started from an Update: the LateUpdate of the same frame must not count as the next frame.
  struct Starter : engine::Component {
    std::function<void()> start;
    void Update() override {
      // The exchange empties start before calling it, so the routine is started in frame 1 only.
      // Otherwise each of the five updates would start another routine and frames would hold extra
      // entries.
      if (start) std::exchange(start, nullptr)();
    }
  };
  node->AddComponent<Starter>()->start = [&] { engine::StartRoutine(*node, {step, step, step}); };
  world.Step(5, kDt);
  // The first step runs inside Update of frame 1 and the others one frame apart. If the rest of
  // frame 1 counted as the next frame, the list would begin 1, 1. Frames 4 and 5 add nothing
  // because the steps have run out.
  EXPECT_EQ(frames, (std::vector<long>{1, 2, 3}));
}

TEST(RoutineTest, EndOfFrameRunsAfterUpdateAndDrawing) {
  engine::World world;
  std::vector<std::string> events;
  auto* node = engine::Node::Create(world, "screenshot");
  node->AddComponent<UpdateMarker>()->events = &events;
  engine::StartRoutine(*node, {
                                  [&] {
                                    events.push_back("start");
                                    return Wait::EndOfFrame();
                                  },
                                  [&] {
                                    events.push_back("end of frame");
                                    // Asked again from within the end of a frame: the next one.
                                    return Wait::EndOfFrame();
                                  },
                                  [&] { events.push_back("end of next frame"); },
                              });
  // Frame takes a draw callback, which gives the log a mark between the updates and the end of the
  // frame.
  world.Frame(kDt, [&] { events.push_back("draw"); });
  world.Frame(kDt, [&] { events.push_back("draw"); });
  // "start" comes before any frame because StartRoutine runs the first step itself. The second
  // "update" and "draw" must stand between the two end-of-frame entries; a wait served in the same
  // round would put those entries side by side.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "draw", "end of frame", "update",
                                              "draw", "end of next frame"}));
}

TEST(RoutineTest, RepeatLoopsAStepAndStopEndsTheRoutine) {
  engine::World world;
  auto* node = engine::Node::Create(world, "loop");
  std::vector<int> passes;
  bool after = false;
  auto handle =
      engine::StartRoutine(*node, {
                                      [&](RoutineContext& c) {
                                        passes.push_back(c.Pass());
                                        // Repeat makes this same step run again after the wait it
                                        // returns, with Pass one higher. On pass 3 the returned
                                        // Stop outweighs the Repeat and also keeps the following
                                        // step from running.
                                        c.Repeat();
                                        return c.Pass() == 3 ? Wait::Stop() : Wait::NextFrame();
                                      },
                                      [&] { after = true; },
                                  });
  world.Step(10, kDt);
  EXPECT_EQ(passes, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FALSE(after);
  EXPECT_FALSE(handle.Running());

  int ticks = 0;
  auto ticking = engine::StartRoutine(*node, {[&](RoutineContext& c) {
    ++ticks;
    c.Repeat();
    return Wait::NextFrame();
  }});
  // One tick came from StartRoutine and two come from these frames, which makes 3. After
  // StopRoutine the next five frames must add none.
  world.Step(2, kDt);
  engine::StopRoutine(ticking);
  world.Step(5, kDt);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(ticking.Running());
}

TEST(RoutineTest, UntilWaitsForItsCondition) {
  engine::World world;
  auto* node = engine::Node::Create(world, "waiter");
  bool flag = false;
  bool resumed = false;
  engine::StartRoutine(
      *node, {[&] { return Wait::Until([&] { return flag; }); }, [&] { resumed = true; }});
  // The condition stays false for five frames, so the wait has to be checked again rather than
  // decided once. Setting the flag resumes nothing by itself; the next frame does.
  world.Step(5, kDt);
  EXPECT_FALSE(resumed);
  flag = true;
  world.Step(1, kDt);
  EXPECT_TRUE(resumed);
}

TEST(RoutineTest, ARoutineEndsWithItsNode) {
  // Three ways of losing the node and one of hiding it. Each gets a fresh world, and SCOPED_TRACE
  // puts the case's number in a failure message.
  enum class How { Destroy, DestroyParent, DestroyImmediateFromItsStep, Hide };
  for (How how : {How::Destroy, How::DestroyParent, How::DestroyImmediateFromItsStep, How::Hide}) {
    SCOPED_TRACE(static_cast<int>(how));
    engine::World world;
    auto* parent = engine::Node::Create(world, "parent");
    auto* node = engine::Node::Create(world, "child", parent);
    auto* counter = node->AddComponent<Counter>();
    int runs = 0;
    auto handle = engine::StartRoutine(*node, {[&, counter](RoutineContext& c) {
      ++runs;
      ++counter->value;  // a dead node here is a use after free under ASan
      // Run 3 is the second frame after the start. The step removes its own node while still
      // executing, then goes on to use the context and return a wait, so neither may depend on the
      // node being alive. The counter is touched before this point because it goes with the node.
      if (how == How::DestroyImmediateFromItsStep && runs == 3)
        c.GetWorld().DestroyImmediate(&c.GetNode());
      c.Repeat();
      return Wait::NextFrame();
    }});
    world.Step(2, kDt);
    // One run at the start plus two frames. In the DestroyImmediateFromItsStep case the node is
    // already gone here, so none of the lines below may use the pointer for that case.
    ASSERT_EQ(runs, 3);
    if (how == How::Destroy) node->Destroy();
    if (how == How::DestroyParent) parent->Destroy();
    if (how == How::Hide) node->SetActive(false);
    world.Step(5, kDt);
    if (how == How::Hide) {
      // Shown again, it does not come back.
      node->SetActive(true);
      world.Step(3, kDt);
      // The counter is read only in the Hide case, where its node still exists; the other cases
      // rely on runs, which lives in the test.
      EXPECT_EQ(counter->value, 3);
    }
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(handle.Running());
  }
}

TEST(RoutineTest, AStepThatNeverWaitsIsStopped) {
  engine::World world;
  auto* node = engine::Node::Create(world, "spinner");
  engine::LogCapture log;
  // The step returns no wait and asks to be repeated, so it would spin inside StartRoutine. The
  // checks follow without a single Step, which means the routine has to be ended and logged before
  // StartRoutine returns.
  auto handle = engine::StartRoutine(*node, {[](RoutineContext& c) { c.Repeat(); }});
  EXPECT_FALSE(handle.Running());
  EXPECT_TRUE(log.Contains("without waiting"));
}

TEST(RoutineTest, RefusedOnAnInactiveNode) {
  engine::World world;
  auto* node = engine::Node::Create(world, "hidden");
  node->SetActive(false);
  engine::LogCapture log;
  bool ran = false;
  // Even the first step, which normally runs at once, must not run here. The log has to name the
  // node.
  auto handle = engine::StartRoutine(*node, {[&] { ran = true; }});
  EXPECT_FALSE(ran);
  EXPECT_FALSE(handle.Running());
  EXPECT_TRUE(log.Contains("hidden"));
}

// A loopback server whose answer is held back until Release().
class HeldServer {
 public:
  // The handler runs on a server thread and blocks there until release_ is set, for 10 s at most.
  // Binding comes before the thread starts so that port_ is known to Url. The loop then gives the
  // server up to about 2 s to come up; callers check Running for the outcome.
  HeldServer() {
    server_.Get("/sheet", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      released_.wait_for(lock, 10s, [this] { return release_; });
      res.set_content("the answer", "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(1ms);
  }
  ~HeldServer() {
    // Release comes first so that a handler still waiting can finish instead of holding up the
    // shutdown. stop then ends listen_after_bind, and the join is required because destroying a
    // joinable std::thread terminates the program.
    Release();
    server_.stop();
    thread_.join();
  }
  // The handler and the thread both capture this, so the object has to stay where it was built.
  HeldServer(const HeldServer&) = delete;
  HeldServer& operator=(const HeldServer&) = delete;

  void Release() {
    // The flag changes under the mutex, so the handler cannot miss the wake-up between testing
    // release_ and going to sleep.
    std::lock_guard lock(mutex_);
    release_ = true;
    released_.notify_all();
  }
  bool Running() const { return port_ > 0 && server_.is_running(); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/sheet"; }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  int port_ = -1;
};

TEST(RoutineTest, RequestWaitResumesOnceTheRequestIsDone) {
  HeldServer server;
  ASSERT_TRUE(server.Running());
  // Declared before the world so that it is destroyed after it: the frame hook keeps a reference
  // to http.
  engine::Http http;
  engine::World world;
  // The request is polled from inside the frame, so stepping the world is what moves it forward.
  world.AddFrameHook(engine::FramePhase::Network, [&] { http.Poll(); });
  auto* node = engine::Node::Create(world, "downloader");

  // Shared by the two steps: the first stores the request and the second reads its result.
  std::shared_ptr<engine::HttpRequest> request;
  std::string body;
  bool doneWhenResumed = false;
  auto handle = engine::StartRoutine(*node, {
                                                [&] {
                                                  request = http.Get(server.Url());
                                                  return Wait::Request(request);
                                                },
                                                [&] {
                                                  doneWhenResumed = request->IsDone();
                                                  body = request->Result().body;
                                                },
                                            });
  // Real time has to pass as well as frames, about 40 ms here, so that a wait which ignores the
  // request would show.
  for (int i = 0; i < 20; ++i) {
    world.Step(1, kDt);
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_TRUE(handle.Running());
  EXPECT_TRUE(body.empty());

  server.Release();
  // Stops as soon as the routine ends; the limit is 2000 rounds of 5 ms, about 10 s.
  for (int i = 0; i < 2000 && handle.Running(); ++i) {
    world.Step(1, kDt);
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_FALSE(handle.Running());
  EXPECT_TRUE(doneWhenResumed);
  EXPECT_EQ(body, "the answer");
}

}  // namespace
