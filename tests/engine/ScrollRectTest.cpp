/*
 * Checks how a scroll view moves its content, in two set-ups. ScrollSetup calls the drag handlers
 * directly with hand-made events, in the order press, begin drag, drag, end drag, so positions can
 * be compared exactly. ScrollScene injects touches and wheel turns as input and checks whether the
 * view, a field or a button reacts. In both, Y is 0 with the content at its top and grows as the
 * list scrolls down. Two subclasses override the position setter to show that moves pass through
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/Kit.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/InputField.h"
#include "engine/ScrollRect.h"
#include "engine/World.h"
#include "support/TestWorld.h"

namespace {

using engine::Node;
using engine::PointerEventData;
using engine::ScrollRect;
using engine::Vec2;

constexpr float kDt = 1.0f / 30.0f;

// A 300 x 400 viewport in the middle of the screen holding a 300 x 1000 content whose top
// starts at the viewport's top; it scrolls vertically, 600 px at most.
template <typename View = ScrollRect>
struct ScrollSetup {
  engine::World world;
  Node* canvas = Node::Create(world, "Canvas");
  Node* viewport = Node::Create(world, "Viewport", canvas);
  Node* content = Node::Create(world, "Content", viewport);
  // Kept as the concrete type so that tests can read what a subclass recorded.
  View* scroll = nullptr;
  // One event object is reused through a whole gesture; Press resets it.
  PointerEventData e;

  ScrollSetup() {
    canvas->AddComponent<engine::Canvas>();
    viewport->Transform().SetSize({300, 400});
    // Anchor and pivot both sit at the top centre, so the anchored y is 0 when the two tops meet
    // and is otherwise the distance scrolled.
    content->Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    content->Transform().SetPivot({0.5f, 1});
    content->Transform().SetSize({300, 1000});
    scroll = viewport->AddComponent<View>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    world.Step(1, kDt);
  }

  float Y() const { return content->Transform().anchoredPosition().y; }
  // Screen point of a viewport-local point.
  static Vec2 Screen(Vec2 local) { return {360 + local.x, 640 + local.y}; }

  void Press(Vec2 local) {
    e = {};
    e.pressPosition = e.position = Screen(local);
    scroll->OnInitializePotentialDrag(e);
  }
  // pressPosition stays as Press left it, so the content can catch up with the whole distance
  // since the press. A frame follows each drag event, which gives the view time to measure speed
  // against.
  void BeginDrag(Vec2 local) {
    e.position = Screen(local);
    e.dragging = true;
    scroll->OnBeginDrag(e);
    scroll->OnDrag(e);
    world.Step(1, kDt);
  }
  void DragTo(Vec2 local) {
    e.position = Screen(local);
    scroll->OnDrag(e);
    world.Step(1, kDt);
  }
  // Runs no frame, so a Y read right afterwards is still the dragged position, before any
  // coasting.
  void Release() { scroll->OnEndDrag(e); }
  // Drags up by step px per frame for the given frames, then lets go.
  void Fling(float step, int frames, float fromY = 0) {
    Press({0, fromY});
    BeginDrag({0, fromY + step});
    // BeginDrag has already made the first step, so the loop starts at 2. Fling(20, 5) therefore
    // moves the pointer 5 × 20 = 100 px in all.
    for (int i = 2; i <= frames; ++i) DragTo({0, fromY + step * static_cast<float>(i)});
    Release();
  }
};

TEST(ScrollRect, DragMovesTheContentWithThePointer) {
  ScrollSetup s;
  s.Press({0, -100});
  s.BeginDrag({0, -80});
  EXPECT_FLOAT_EQ(s.Y(), 20);  // from the press, not from where the drag was recognised
  s.DragTo({0, 50});
  // The pointer has gone from -100 to 50, which is 150 px.
  EXPECT_FLOAT_EQ(s.Y(), 150);
  EXPECT_EQ(s.content->Transform().anchoredPosition().x, 0);
}

TEST(ScrollRect, InertiaKeepsTheContentMovingAndSlowsDown) {
  ScrollSetup s;
  s.Fling(20, 5, -150);
  float released = s.Y();
  EXPECT_FLOAT_EQ(released, 100);
  EXPECT_GT(s.scroll->Velocity().y, 0);

  std::vector<float> steps;
  float last = released;
  // At most 150 frames, or 5 s. The check after the loop tells a real stop from running out of
  // frames.
  for (int i = 0; i < 150 && s.scroll->Velocity().y != 0; ++i) {
    s.world.Step(1, kDt);
    steps.push_back(s.Y() - last);
    last = s.Y();
  }
  ASSERT_GT(steps.size(), 10u);
  EXPECT_EQ(s.scroll->Velocity().y, 0) << "coasting never stopped";
  EXPECT_GT(steps.front(), 0);
  // No coasting step may be longer than the one before it; the small margin allows for float
  // rounding.
  for (size_t i = 1; i < steps.size(); ++i) EXPECT_LE(steps[i], steps[i - 1] + 1e-4f) << i;
  EXPECT_GT(last, released + 50);
  EXPECT_LT(last, 600);  // it stopped on its own, not at the edge
}

TEST(ScrollRect, NoInertiaStopsAtRelease) {
  ScrollSetup s;
  s.scroll->SetInertia(false);
  s.Fling(20, 5, -150);
  s.world.Step(10, kDt);
  // The five drags moved 100 px, and ten further frames must not add to that.
  EXPECT_FLOAT_EQ(s.Y(), 100);
}

TEST(ScrollRect, ElasticEdgeStretchesLessThanThePointerAndSpringsBack) {
  ScrollSetup s;
  s.Press({0, 0});
  s.BeginDrag({0, -20});
  s.DragTo({0, -100});  // pulls the top edge 100 px down
  float stretched = s.Y();
  // Below 0 means the content did follow the pointer past the edge; above -100 means it moved less
  // than the pointer did.
  EXPECT_LT(stretched, 0);
  EXPECT_GT(stretched, -100);
  s.Release();
  for (int i = 0; i < 30; ++i) {
    s.world.Step(1, kDt);
    // The return has to approach the edge from one side: going above 0 in any frame would be a
    // bounce.
    EXPECT_LE(s.Y(), 1e-3f) << "overshot the edge at frame " << i;
  }
  EXPECT_NEAR(s.Y(), 0, 1e-3);
  EXPECT_EQ(s.scroll->Velocity().y, 0);
}

TEST(ScrollRect, ElasticReturnFromPastTheBottomAfterAFling) {
  ScrollSetup s;
  s.Fling(150, 5, -190);  // 750 px up: 150 px past the bottom edge, moving fast
  s.world.Step(60, kDt);
  // Both the overshoot and the leftover speed must be gone after 2 s, with the content back at the
  // bottom edge.
  EXPECT_NEAR(s.Y(), 600, 1e-3);
}

TEST(ScrollRect, ClampedEdgesStopTheContent) {
  ScrollSetup s;
  s.scroll->SetMovement(ScrollRect::MovementType::Clamped);
  s.Press({0, 0});
  s.BeginDrag({0, -20});
  s.DragTo({0, -150});
  EXPECT_FLOAT_EQ(s.Y(), 0);
  s.Release();

  // The normalized position is 1 at the top and 0 at the bottom, so 0.25 gives (1 - 0.25) × 600 =
  // 450.
  s.scroll->SetVerticalNormalizedPosition(0.25f);
  ASSERT_FLOAT_EQ(s.Y(), 450);
  s.Press({0, -190});
  s.BeginDrag({0, -100});
  s.DragTo({0, 190});  // 380 px up: 230 past the bottom
  EXPECT_FLOAT_EQ(s.Y(), 600);
  s.Release();
  s.world.Step(30, kDt);
  EXPECT_FLOAT_EQ(s.Y(), 600);
}

TEST(ScrollRect, FlingIntoAClampedEdgeStopsThere) {
  ScrollSetup s;
  s.scroll->SetMovement(ScrollRect::MovementType::Clamped);
  s.Fling(100, 5, -190);
  // 5 × 100 = 500 px leaves 100 px to the edge, so it is the coasting that runs into it.
  EXPECT_FLOAT_EQ(s.Y(), 500);
  s.world.Step(60, kDt);
  EXPECT_FLOAT_EQ(s.Y(), 600);
  // The speed must be cleared as well, not just the position held.
  EXPECT_EQ(s.scroll->Velocity().y, 0);
}

TEST(ScrollRect, WheelScrollsWithinTheEdges) {
  ScrollSetup s;
  s.scroll->OnScroll(s.e, -2);  // towards the user: further down the list
  EXPECT_FLOAT_EQ(s.Y(), 80);
  // A notch is worth 40 px. Five notches back from 80 would give -120 and are cut to 0, and 100
  // notches down would give 4000 and are cut to 600. The view still has its default elastic edges,
  // yet the wheel does not stretch past them.
  s.scroll->OnScroll(s.e, 5);
  EXPECT_FLOAT_EQ(s.Y(), 0);
  s.scroll->OnScroll(s.e, -100);
  EXPECT_FLOAT_EQ(s.Y(), 600);
}

TEST(ScrollRect, NormalizedPositionAndValueChanged) {
  ScrollSetup s;
  std::vector<float> seen;
  // The callback receives the normalized position, not pixels.
  s.scroll->AddOnValueChanged([&](Vec2 p) { seen.push_back(p.y); });
  EXPECT_FLOAT_EQ(s.scroll->VerticalNormalizedPosition(), 1);
  s.scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(s.Y(), 600);
  s.scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(s.Y(), 450);
  // One call for each of the two sets; reading the position reports nothing.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FLOAT_EQ(seen[0], 0);
  EXPECT_FLOAT_EQ(seen[1], 0.25f);
}

TEST(ScrollRect, ContentShorterThanTheViewReturnsToTheTop) {
  ScrollSetup s;
  // 100 px of content in a 400 px view leaves nothing to scroll, so any offset has to be undone.
  s.content->Transform().SetSize({300, 100});
  s.Fling(30, 4, -150);
  EXPECT_GT(s.Y(), 0);
  s.world.Step(60, kDt);
  EXPECT_NEAR(s.Y(), 0, 1e-3);
}

// Takes every move it is asked for and moves nothing.
struct RecordingScroll : ScrollRect {
  // Positions the view asked for. The base setter is not called, so the content stays at 0.
  std::vector<Vec2> asked;
  void SetContentAnchoredPosition(Vec2 p) override { asked.push_back(p); }
};

TEST(ScrollRect, EveryMoveGoesThroughTheOverridableSetter) {
  ScrollSetup<RecordingScroll> s;
  s.Fling(20, 5, -150);
  size_t afterDrag = s.scroll->asked.size();
  // At least one request for each of the five drag events.
  EXPECT_GE(afterDrag, 5u);
  s.world.Step(10, kDt);
  size_t afterCoast = s.scroll->asked.size();
  // Coasting goes on asking although the content has not moved at all.
  EXPECT_GT(afterCoast, afterDrag);
  s.scroll->OnScroll(s.e, -1);
  s.scroll->SetVerticalNormalizedPosition(0);
  // The wheel turn and the normalized set make exactly one request each.
  EXPECT_EQ(s.scroll->asked.size(), afterCoast + 2);
  // Had any path written the position without using the setter, the content would no longer be at
  // 0.
  EXPECT_EQ(s.content->Transform().anchoredPosition(), (Vec2{0, 0}));
}

// Keeps its content within one 100 px row, the way a recycling list does.
struct WrappingScroll : ScrollRect {
  // The y values as requested, before wrapping.
  std::vector<float> asked;
  void SetContentAnchoredPosition(Vec2 p) override {
    asked.push_back(p.y);
    // A request for 150 leaves the content at 50, so the place it ends up in differs from the
    // place asked for.
    ScrollRect::SetContentAnchoredPosition({p.x, std::fmod(p.y, 100.0f)});
  }
};

TEST(ScrollRect, SubclassKeepingItsContentInPlaceStillCoastsSmoothly) {
  ScrollSetup<WrappingScroll> s;
  // Without edges nothing pulls the content back, so the requests can go on past 600.
  s.scroll->SetMovement(ScrollRect::MovementType::Unrestricted);
  s.Fling(30, 5, -150);
  EXPECT_FLOAT_EQ(s.scroll->asked.back(), 150);
  EXPECT_FLOAT_EQ(s.Y(), 50);
  size_t released = s.scroll->asked.size();
  s.world.Step(40, kDt);
  // A reference to the live vector, so requests made further down show up in it too.
  const auto& a = s.scroll->asked;
  ASSERT_GT(a.size(), released + 10);
  for (size_t i = released; i < a.size(); ++i) {
    float step = a[i] - a[i - 1];
    // Requests must keep rising even though the content falls back at each wrap. Coasting worked
    // out from the content's wrapped place would jump backwards here.
    EXPECT_GT(step, 0) << i;
    // The first coasting step has only a drag step before it, so slowing down is checked from the
    // second one on.
    if (i > released) {
      EXPECT_LE(step, a[i - 1] - a[i - 2] + 1e-3f) << i;
    }
  }
  EXPECT_GT(a.back(), 300);
  // A new drag starts from where the content is.
  s.Press({0, 0});
  s.BeginDrag({0, 10});
  // The last entry is the new drag's request and the one before it the last from coasting.
  // Wrapping that one gives the content's real place, to which the 10 px drag is added.
  EXPECT_NEAR(s.scroll->asked.back(), std::fmod(a[a.size() - 2], 100.0f) + 10, 1e-3);
}

// The same view built for the event system: a field and a button in the content, and
// touches injected as input.
struct ScrollScene {
  testing_support::TestWorld tw;
  Node* content;
  ScrollRect* scroll;
  engine::InputField* field;
  engine::Button* button;
  engine::Image* buttonImage;
  std::shared_ptr<engine::Sprite> pressed = engine::Sprite::CreateBlank("pressed", 2, 2);
  int clicks = 0;
  // Screen points of the two centres while unscrolled. The view's top is at 640 + 200 = 840; the
  // field lies 50 below it and the button 150.
  static constexpr Vec2 kField{360, 790};
  static constexpr Vec2 kButton{360, 690};

  ScrollScene() {
    Node::Create(tw.world, "EventSystem")->AddComponent<engine::EventSystem>();
    Node* canvas = content::MakeCanvas(tw.world, "Canvas", 0);
    auto* view = content::MakeImage(*canvas, "Viewport", content::Place::Center({0, 0}, {300, 400}),
                                    nullptr);
    content = content::MakeNode(view->GetNode(), "Content",
                                {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {300, 1000}});
    scroll = view->GetNode().AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    auto* fieldBg = content::MakeImage(*content, "Field",
                                       content::Place::At({0.5f, 1}, {0, -50}, {280, 60}), nullptr);
    content::MakeText(fieldBg->GetNode(), "Text", content::Place::Stretch(), "", 28);
    field = fieldBg->GetNode().AddComponent<engine::InputField>();
    buttonImage = content::MakeImage(*content, "Button",
                                     content::Place::At({0.5f, 1}, {0, -150}, {280, 60}), nullptr);
    button = buttonImage->GetNode().AddComponent<engine::Button>();
    button->SetPressedSprite(pressed);
    // The listener captures this, so a scene must stay where it was built.
    button->AddListener([this] { ++clicks; });
    tw.Frame();
  }
  float Y() const { return content->Transform().anchoredPosition().y; }
  // This helper and the two after it inject one event and run one frame, so each event is handled
  // in a frame of its own.
  void Down(Vec2 p) {
    tw.input.InjectPointerDown(p);
    tw.Frame();
  }
  void Move(Vec2 p) {
    tw.input.InjectPointerMove(p);
    tw.Frame();
  }
  void Up(Vec2 p) {
    tw.input.InjectPointerUp(p);
    tw.Frame();
  }
};

TEST(ScrollRectEvents, DragStartedOnAFieldScrollsTheViewAndATapFocusesIt) {
  ScrollScene s;
  // Without coasting, Y after the release is exactly the 60 px dragged.
  s.scroll->SetInertia(false);
  s.Down(ScrollScene::kField);
  s.Move(ScrollScene::kField + Vec2{0, 20});
  s.Move(ScrollScene::kField + Vec2{0, 60});
  s.Up(ScrollScene::kField + Vec2{0, 60});
  EXPECT_FLOAT_EQ(s.Y(), 60);
  EXPECT_FALSE(s.field->IsFocused());

  // The field moved up with the content, so the tap has to follow it.
  Vec2 fieldNow = ScrollScene::kField + Vec2{0, 60};
  s.Down(fieldNow);
  s.Up(fieldNow);
  EXPECT_TRUE(s.field->IsFocused());
  EXPECT_FLOAT_EQ(s.Y(), 60);
}

TEST(ScrollRectEvents, DragStartedOnAButtonScrollsWithoutClicking) {
  ScrollScene s;
  s.Down(ScrollScene::kButton);
  EXPECT_EQ(s.buttonImage->GetSprite(), s.pressed);
  s.Move(ScrollScene::kButton + Vec2{0, 30});
  EXPECT_EQ(s.buttonImage->GetSprite(), nullptr);  // let go once the drag began
  s.Move(ScrollScene::kButton + Vec2{0, 100});
  s.Up(ScrollScene::kButton + Vec2{0, 100});
  EXPECT_EQ(s.clicks, 0);
  EXPECT_GE(s.Y(), 100);  // and coasting on

  // Stops the coasting so that the button is still at the computed point when the tap lands.
  s.scroll->StopMovement();
  Vec2 buttonNow{ScrollScene::kButton.x, ScrollScene::kButton.y + s.Y()};
  s.Down(buttonNow);
  s.Up(buttonNow);
  EXPECT_EQ(s.clicks, 1);
}

TEST(ScrollRectEvents, WheelOverTheViewScrollsIt) {
  ScrollScene s;
  // The pointer has to be over the view first; its area spans y from 440 to 840.
  s.tw.input.InjectPointerMove({360, 600});
  s.tw.input.InjectWheel(-1);
  s.tw.Frame();
  EXPECT_FLOAT_EQ(s.Y(), 40);
}

}  // namespace
