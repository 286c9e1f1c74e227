/*
 * Feeds injected pointer input to the event system and checks which handlers it calls and in what
 * order. Scene holds the world, an event system, a canvas and one log that its recorders write to.
 * Screen points have y going up and the canvas centre at {360, 640}, so a node placed at {0, 300}
 * is touched at {360, 940}. Tests build their nodes, run a frame, then inject input and run
 * another frame before reading the results. The last test checks hit tests alone, against a list
 * of graphics collected afresh.
 */
#include <gtest/gtest.h>

#include "content/Kit.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Takes all six pointer events and writes "name:event" for each. Recorders in a scene share one
// log, which shows the order across nodes too. The log pointer must be set before the first event;
// Scene::Add does it.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(PointerEventData&) override { log->push_back(GetNode().Name() + ":down"); }
  void OnPointerUp(PointerEventData&) override { log->push_back(GetNode().Name() + ":up"); }
  void OnPointerClick(PointerEventData&) override { log->push_back(GetNode().Name() + ":click"); }
  void OnBeginDrag(PointerEventData&) override { log->push_back(GetNode().Name() + ":begin"); }
  void OnDrag(PointerEventData&) override { log->push_back(GetNode().Name() + ":drag"); }
  void OnEndDrag(PointerEventData&) override { log->push_back(GetNode().Name() + ":end"); }
};

// Has no press or release handler, so it shows that a click reaches a node that handles clicks
// alone.
struct ClickOnly : Component, IPointerClickHandler {
  int clicks = 0;
  void OnPointerClick(PointerEventData&) override { ++clicks; }
};

struct Scene {
  TestWorld tw;
  std::vector<std::string> log;
  Node* canvas;
  // The canvas has sorting order 1; a canvas made later with a higher order lies above it for
  // touches.
  Scene() {
    Node::Create(tw.world, "es")->AddComponent<EventSystem>();
    canvas = content::MakeCanvas(tw.world, "canvas", 1);
  }
  // Makes an image, which is what touches hit, and puts the recorder on the same node. With
  // raycast false the image is still there but touches pass through it.
  Recorder* Add(Node& parent, const std::string& name, content::Place place, bool raycast = true) {
    auto* img = content::MakeImage(parent, name, place, nullptr);
    img->SetRaycastTarget(raycast);
    auto* r = img->GetNode().AddComponent<Recorder>();
    r->log = &log;
    return r;
  }
  // The frame in between lets the press be handled before the release arrives.
  void Tap(Vec2 p) {
    tw.input.InjectPointerDown(p);
    tw.Frame();
    tw.input.InjectPointerUp(p);
    tw.Frame();
  }
};

TEST(EventSystem, HitTestWalksCanvasesFromTheTopAndSkipsNonRaycastImages) {
  Scene s;
  s.Add(*s.canvas, "under", content::Place::Center({0, 0}, {300, 300}));
  Node* overlay = content::MakeCanvas(s.tw.world, "overlay", 3);
  s.Add(*overlay, "glass", content::Place::Center({0, 0}, {300, 300}),
        false);  // transparent to touches
  // Covers x from 435 to 485, so the tap at 360 misses it and the one at 460 lands on it.
  s.Add(*overlay, "badge", content::Place::Center({100, 0}, {50, 50}));
  s.tw.Frame();
  s.Tap({360, 640});
  EXPECT_EQ(s.log, (std::vector<std::string>{"under:down", "under:up", "under:click"}));
  s.log.clear();
  s.Tap({460, 640});
  EXPECT_EQ(s.log, (std::vector<std::string>{"badge:down", "badge:up", "badge:click"}));
  // Badge and under both cover this point; glass covers it too but is left out, hence two and not
  // three.
  EXPECT_EQ(EventSystem::RaycastAll(s.tw.world, {460, 640}).size(), 2u);
}

TEST(EventSystem, EventsBubbleToTheNearestHandlerOnTheAncestorChain) {
  Scene s;
  auto* panel =
      content::MakeImage(*s.canvas, "panel", content::Place::Center({0, 0}, {400, 400}), nullptr);
  auto* clicks = panel->GetNode().AddComponent<ClickOnly>();
  content::MakeImage(panel->GetNode(), "icon", content::Place::Center({0, 0}, {100, 100}), nullptr);
  s.tw.Frame();
  // The icon lies over the panel and is what the tap hits. It has no handler, so the click must
  // climb to its parent.
  s.Tap({360, 640});
  EXPECT_EQ(clicks->clicks, 1);
}

TEST(EventSystem, DragPastThresholdIsNotAClickAndUpGoesToThePressedHandler) {
  Scene s;
  s.Add(*s.canvas, "a", content::Place::Center({0, 0}, {200, 200}));
  s.Add(*s.canvas, "b", content::Place::Center({0, 300}, {200, 200}));
  s.tw.Frame();
  // Small wobble under the threshold: still a click.
  s.tw.input.InjectPointerDown({360, 640});
  // A move of 4 across and 2 up, about 4.5 units in all, stays under the drag threshold.
  s.tw.input.InjectPointerMove({364, 642});
  s.tw.Frame();
  s.tw.input.InjectPointerUp({364, 642});
  s.tw.Frame();
  EXPECT_EQ(s.log, (std::vector<std::string>{"a:down", "a:up", "a:click"}));
  s.log.clear();
  // A real drag that ends over another node: begin/drag/end on a, no click anywhere.
  s.tw.input.InjectPointerDown({360, 640});
  s.tw.Frame();
  // 60 units pass the threshold, and this one move yields both the begin and the first drag.
  s.tw.input.InjectPointerMove({360, 700});
  s.tw.Frame();
  // Move and release fall in the same frame: the move gives the second drag, then come up and end.
  // The point lies on b, which covers y from 840 to 1040, yet b must hear nothing.
  s.tw.input.InjectPointerMove({360, 940});
  s.tw.input.InjectPointerUp({360, 940});
  s.tw.Frame();
  EXPECT_EQ(s.log,
            (std::vector<std::string>{"a:down", "a:begin", "a:drag", "a:drag", "a:up", "a:end"}));
}

TEST(EventSystem, UpOverAnotherHandlerIsNoClick) {
  Scene s;
  auto* a = content::MakeImage(*s.canvas, "a", content::Place::Center({0, 0}, {200, 200}), nullptr);
  auto* ca = a->GetNode().AddComponent<ClickOnly>();
  auto* b =
      content::MakeImage(*s.canvas, "b", content::Place::Center({0, 300}, {200, 200}), nullptr);
  auto* cb = b->GetNode().AddComponent<ClickOnly>();
  s.tw.Frame();
  s.tw.input.InjectPointerDown({360, 640});
  s.tw.Frame();
  // Released over b with no move before it. A click needs press and release on the same handler,
  // so neither counter may rise.
  s.tw.input.InjectPointerUp({360, 940});
  s.tw.Frame();
  EXPECT_EQ(ca->clicks, 0);
  EXPECT_EQ(cb->clicks, 0);
}

// Stands in for an editable field: a click gives it the focus, and it counts how often the focus
// is taken away.
struct FakeField : Component, IFocusable, IPointerClickHandler {
  int lost = 0;
  void OnPointerClick(PointerEventData&) override {
    EventSystem::Current(GetWorld())->SetFocus(this, GetNode().Handle());
  }
  void OnFocusLost() override { ++lost; }
  void OnFocusedUpdate() override {}
};

TEST(EventSystem, TapOutsideFocusedFieldEndsTheEditBeforeTheTap) {
  Scene s;
  auto* field =
      content::MakeImage(*s.canvas, "field", content::Place::Center({0, 0}, {300, 80}), nullptr)
          ->GetNode()
          .AddComponent<FakeField>();
  auto* other =
      content::MakeImage(*s.canvas, "other", content::Place::Center({0, 300}, {200, 200}), nullptr)
          ->GetNode()
          .AddComponent<ClickOnly>();
  s.tw.Frame();
  s.Tap({360, 640});
  EXPECT_EQ(EventSystem::Current(s.tw.world)->Focused(), field);
  s.tw.input.InjectPointerDown({360, 940});
  s.tw.Frame();
  // Checked after the press and before the release, so the edit has ended by the time the other
  // node gets its click.
  EXPECT_EQ(field->lost, 1);
  EXPECT_EQ(EventSystem::Current(s.tw.world)->Focused(), nullptr);
  s.tw.input.InjectPointerUp({360, 940});
  s.tw.Frame();
  // The tap that ended the edit is not swallowed; it still clicks what it landed on.
  EXPECT_EQ(other->clicks, 1);
}

}  // namespace

namespace {

// After every change, the hit test's kept list must answer as a list built afresh would.
TEST(EventSystem, HitTestsAfterMovesAnswerAsAFreshListWould) {
  Scene s;
  // A masked group of nested images, and one beside it.
  content::MakeImage(*s.canvas, "beside", content::Place::Center({200, 300}, {100, 100}), nullptr);
  Node* group =
      &content::MakeImage(*s.canvas, "group", content::Place::Center({0, 0}, {400, 400}), nullptr)
           ->GetNode();
  group->AddComponent<RectMask>();
  std::vector<Node*> nodes{group};
  for (int i = 0; i < 30; ++i) {
    // At turn i the list holds i + 1 nodes, so the remainder is i itself. Each image thus becomes
    // a child of the one made before it: a chain thirty deep under group, where moving a node
    // moves everything below it.
    Node& parent = *nodes[static_cast<size_t>(i) % nodes.size()];
    nodes.push_back(&content::MakeImage(
                         parent, "n" + std::to_string(i),
                         content::Place::Center({i * 7.0f - 100, i * 5.0f - 80}, {60, 40}), nullptr)
                         ->GetNode());
  }
  // Walks a grid of 31 by 41 points. One call gets graphics collected at that moment, the other
  // uses what the world keeps; the vectors must agree in order as well as content. A failed ASSERT
  // leaves just this lambda, not the test.
  auto same = [&](int step) {
    for (float x = 0; x <= 720; x += 24)
      for (float y = 0; y <= 1280; y += 32) {
        std::vector<Graphic*> fresh = EventSystem::RaycastAll(CollectGraphics(s.tw.world), {x, y});
        ASSERT_EQ(EventSystem::RaycastAll(s.tw.world, {x, y}), fresh)
            << "step " << step << " at " << x << "," << y;
      }
  };
  // Asked once before any change, so the first step already meets a list made earlier.
  same(-1);
  for (int step = 0; step < 60; ++step) {
    // There are 31 nodes and 13 shares no factor with 31, so 31 steps in a row visit each node
    // once, in scattered order.
    Node& n = *nodes[static_cast<size_t>(step * 13) % nodes.size()];
    RectTransform& t = n.Transform();
    switch (step % 5) {
      case 0:
        t.SetAnchoredPosition(t.anchoredPosition() + Vec2{17, -11});
        break;
      case 1:
        t.SetLocalEulerAngles({0, 0, step * 9.0f});
        break;
      case 2:
        t.SetSizeDelta(t.sizeDelta() + Vec2{9, 5});
        break;
      case 3:
        // Moves, then one shown or hidden: the list is built whole again.
        t.SetAnchoredPosition(t.anchoredPosition() - Vec2{30, 8});
        // Not the node just moved: at step 3 nodes[8] moves and nodes[3] is hidden. Even steps
        // show a node, odd ones hide it.
        nodes[static_cast<size_t>(step) % nodes.size()]->SetActive(step % 2 == 0);
        break;
      case 4:
        // Two moves between tests, a parent and one of its children.
        group->Transform().SetAnchoredPosition({step * 2.0f - 60, step * 3.0f - 90});
        t.SetAnchoredPosition(t.anchoredPosition() + Vec2{5, 5});
        break;
    }
    same(step);
  }
}

}  // namespace
