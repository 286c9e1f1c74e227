/*
 * Checks vibration on Android through a fake bridge, and the desktop fallback that merely logs.
 * Vibrate holds one back end for the whole process; the fixture installs an AndroidVibrator over
 * FakeBridge, which writes each call into a BridgeLog owned by the fixture. From that log the
 * tests see how often the service is looked up, whether the activity is released, and that a
 * failure is not tried again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "services/AndroidVibrator.h"
#include "services/Vibrate.h"
#include "support/TestWorld.h"

namespace {

// The phone's side of the bridge, which this machine lacks: it records the calls.
struct BridgeLog {
  int activities = 0;
  int activitiesReleased = 0;
  std::vector<std::string> calls;
  // These two switches make the bridge throw, either while looking the service up or while
  // vibrating.
  bool failLookup = false;
  bool failVibrate = false;
};

class FakeBridge : public IAndroidBridge {
 public:
  explicit FakeBridge(BridgeLog& log) : log_(log) {}
  struct Handle : Object {
    Handle(BridgeLog& l, std::string n) : log(l), name(std::move(n)) {}
    // Counts released activities only, so a test can compare them with the number handed out.
    ~Handle() override {
      if (name == "activity") ++log.activitiesReleased;
    }
    BridgeLog& log;
    std::string name;
  };
  std::unique_ptr<Object> CurrentActivity() override {
    ++log_.activities;
    return std::make_unique<Handle>(log_, "activity");
  }
  std::unique_ptr<Object> CallObjectMethod(Object& target, const std::string& method,
                                           const std::string& argument) override {
    // The cast holds because the objects passed in come from this bridge, which makes nothing but
    // Handle. The call is noted before the throw, so failed calls count as well.
    log_.calls.push_back(static_cast<Handle&>(target).name + "." + method + "(" + argument + ")");
    if (log_.failLookup) throw std::runtime_error("no such service");
    return std::make_unique<Handle>(log_, "vibrator");
  }
  void CallVoidMethod(Object& target, const std::string& method, std::int64_t argument) override {
    log_.calls.push_back(static_cast<Handle&>(target).name + "." + method + "(" +
                         std::to_string(argument) + ")");
    if (log_.failVibrate) throw std::runtime_error("permission denied");
  }

 private:
  BridgeLog& log_;
};

struct VibrateTest : ::testing::Test {
  BridgeLog bridge;
  void SetUp() override {
    Vibrate::SetBackend(std::make_unique<AndroidVibrator>(std::make_unique<FakeBridge>(bridge)));
  }
  // The back end refers to the fixture's log, so it must go before the fixture does.
  void TearDown() override { Vibrate::SetBackend(nullptr); }
};

TEST_F(VibrateTest, TheFirstCallLooksTheServiceUpOnceAndLaterCallsReuseIt) {
  Vibrate::VibrateFunction(1500);
  Vibrate::VibrateFunction(100);
  EXPECT_EQ(bridge.activities, 1);
  // The activity is needed for the lookup only and is released after it; the vibrator object is
  // what later calls reuse.
  EXPECT_EQ(bridge.activitiesReleased, 1);
  EXPECT_EQ(bridge.calls,
            (std::vector<std::string>{"activity.getSystemService(vibrator)",
                                      "vibrator.vibrate(1500)", "vibrator.vibrate(100)"}));
  EXPECT_TRUE(Vibrate::Available());
}

TEST_F(VibrateTest, AFailingBackEndIsLoggedOnceAndNotAskedAgain) {
  struct Case {
    bool failLookup, failVibrate;
    size_t callsMade;
  };
  // A failed lookup stops after one call. When vibrating fails, the lookup came before it, which
  // makes two.
  for (const Case& c : {Case{true, false, 1}, Case{false, true, 2}}) {
    SCOPED_TRACE(c.failLookup);
    // Assigning in place clears the counts and keeps the address that the bridges refer to.
    bridge = {};
    bridge.failLookup = c.failLookup;
    bridge.failVibrate = c.failVibrate;
    // Installs a new back end, because the one before has given up for good after its failure.
    SetUp();
    engine::LogCapture log;
    // The disc asks every frame; none of these may throw.
    for (int frame = 0; frame < 30; ++frame) EXPECT_NO_THROW(Vibrate::VibrateFunction(100));
    EXPECT_EQ(log.Count("no vibration for the rest of this run"), 1);
    EXPECT_EQ(bridge.calls.size(), c.callsMade);
    // Holds in the failing lookup too: the activity is released even when the call on it throws.
    EXPECT_EQ(bridge.activitiesReleased, bridge.activities);
    EXPECT_FALSE(Vibrate::Available());
  }
}

TEST(VibrateDesktop, LogsTheRequestAtDebugLevelOnly) {
  Vibrate::SetBackend(nullptr);
  // The log level is shared by the whole process, so it is put back at the end for the tests that
  // follow.
  engine::LogLevel before = engine::Log::Level();
  struct Case {
    engine::LogLevel level;
    bool written;
  };
  for (const Case& c : {Case{engine::LogLevel::Info, false}, Case{engine::LogLevel::Debug, true}}) {
    engine::Log::SetLevel(c.level);
    // A new folder for each level, so the second case cannot read lines left by the first.
    testing_support::TempDir dir;
    engine::Log::SetFile(dir.File("log.txt"));
    Vibrate::VibrateFunction(1500);
    // Moves the log on to another file before the first one is read.
    engine::Log::SetFile(dir.File("other.txt"));
    std::string text = engine::ReadFile(dir.File("log.txt")).value_or("");
    EXPECT_EQ(text.find("[debug] vibrate 1500 ms") != std::string::npos, c.written) << text;
  }
  engine::Log::SetLevel(before);
  EXPECT_TRUE(Vibrate::Available());
}

}  // namespace
