/*
 * Presses a pad through injected input and checks the order in which its down, long and up
 * handlers run. Each PadSetup has its own world and event list: the handlers append a word, Press
 * advances the frames, and the test compares the list at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "support/TestWorld.h"
#include "ui/CustomPointerEvent.h"

namespace {

using engine::Node;

// A 200 x 200 pad in the middle of the screen, pressed through the real event system.
struct PadSetup {
  testing_support::TestWorld tw;
  CustomPointerEvent* pad = nullptr;
  std::vector<std::string> events;

  PadSetup() {
    Node::Create(tw.world, "EventSystem")->AddComponent<engine::EventSystem>();
    Node* canvas = Node::Create(tw.world, "Canvas");
    canvas->AddComponent<engine::Canvas>();
    Node* n = Node::Create(tw.world, "Pad", canvas);
    n->Transform().SetSize({200, 200});
    n->AddComponent<engine::Image>();
    pad = n->AddComponent<CustomPointerEvent>();
    // The handlers capture this, so a PadSetup must stay where it was built and not be copied.
    pad->SubscribePointerDown([this] { events.push_back("down"); });
    pad->SubscribePointerDown([this] { events.push_back("down2"); });
    pad->SubscribeLongPointerDown([this] { events.push_back("long"); });
    pad->SubscribePointerUp([this] { events.push_back("up"); });
    tw.Frame();
  }
  // Holds for the given seconds of 1/30 s frames, then lets go.
  void Press(float seconds) {
    tw.input.InjectPointerDown({360, 640});
    tw.Frame();
    // Adding 0.5 rounds to the nearest frame: 1.4 s gives 42 frames and 1.5 s gives 45, one on
    // each side of the long press limit.
    for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5f); ++i) tw.Frame();
    tw.input.InjectPointerUp({360, 640});
    tw.Frame();
  }
};

TEST(CustomPointerEvent, LongPressFiresOnceAfterOneAndAHalfSecondsOfHolding) {
  struct Case {
    float hold;
    std::vector<std::string> expected;
  };
  const std::vector<std::string> shortPress{"down", "down2", "up"};
  const std::vector<std::string> longPress{"down", "down2", "long", "up"};
  for (const Case& c : {Case{0.0f, shortPress}, Case{1.0f, shortPress}, Case{1.4f, shortPress},
                        Case{1.5f, longPress}, Case{4.0f, longPress}}) {
    SCOPED_TRACE(c.hold);
    PadSetup s;
    s.Press(c.hold);
    EXPECT_EQ(s.events, c.expected);
    EXPECT_FALSE(s.pad->PointerDown());
  }
}

TEST(CustomPointerEvent, ANewPressRestartsTheTimer) {
  PadSetup s;
  // The two holds add up to 2 s, past the limit, so a timer that carried over would fire long.
  s.Press(1.0f);
  s.Press(1.0f);
  EXPECT_EQ(s.events, (std::vector<std::string>{"down", "down2", "up", "down", "down2", "up"}));
}

TEST(CustomPointerEvent, UnsubscribedHandlersAreNotCalled) {
  PadSetup s;
  int id = s.pad->SubscribePointerUp([&s] { s.events.push_back("late"); });
  EXPECT_TRUE(s.pad->UnsubscribePointerUp(id));
  s.Press(0.2f);
  EXPECT_EQ(s.events, (std::vector<std::string>{"down", "down2", "up"}));
}

}  // namespace
