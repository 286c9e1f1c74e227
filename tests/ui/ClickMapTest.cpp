/*
 * Builds small scenes in a TestWorld and checks the click map against them: a cell is true when
 * the topmost thing hit at its point is a button or lies inside one. MapSetup puts the map manager
 * on a high canvas and links it to a drawer on a full-screen RawImage. A map test adds its own
 * canvases, runs a frame and calls GetAllPointRaycas before it reads cells. The last test drives
 * the drawer directly through Init, UpdatePixel and ActivateColor.
 */
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "support/TestWorld.h"
#include "ui/GraphicRaycasterRaycasterManager.h"
#include "ui/RenderTextureDrawer.h"

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

Node* Canvas(engine::World& w, const char* name, int order) {
  Node* n = Node::Create(w, name);
  n->AddComponent<engine::Canvas>()->SetSortingOrder(order);
  return n;
}

// A widget centred at a screen point.
Node* Widget(Node& parent, const char* name, Vec2 screen, Vec2 size) {
  Node* n = Node::Create(parent.GetWorld(), name, &parent);
  // Anchored positions count from the centre of the 720 x 1280 screen, so {200, 200} becomes
  // {-160, -440}. This holds for a parent centred on the screen, such as a canvas.
  n->Transform().SetAnchoredPosition({screen.x - 360, screen.y - 640});
  n->Transform().SetSize(size);
  return n;
}

struct MapSetup {
  testing_support::TestWorld tw;
  Node* overlay = nullptr;
  RenderTextureDrawer* drawer = nullptr;
  GraphicRaycasterRaycasterManager* map = nullptr;

  MapSetup() {
    Node::Create(tw.world, "EventSystem")->AddComponent<engine::EventSystem>();
    overlay = Canvas(tw.world, "Overlay", 100);
    Node* raw = Node::Create(tw.world, "Raw", overlay);
    raw->Transform().StretchToParent();
    auto* image = raw->AddComponent<engine::RawImage>();
    // The image fills the screen on a canvas of order 100, above the 0, 3 and 5 the tests use, so
    // as a raycast target it would stand before their widgets.
    image->SetRaycastTarget(false);
    drawer = raw->AddComponent<RenderTextureDrawer>();
    drawer->SetRawImage(image);
    map = overlay->AddComponent<GraphicRaycasterRaycasterManager>();
    map->SetRenderTextureDrawer(drawer);
  }
  // Column first, then the row counted from the bottom. The range is not checked here, so stay
  // below WidthCount and HeightCount.
  bool Cell(int column, int row) const {
    return map->Map()[static_cast<size_t>(column)][static_cast<size_t>(row)];
  }
};

TEST(ClickMap, ATopCanvasPictureHidesAButtonBelowAndTextInAButtonCounts) {
  MapSetup s;
  Node* low = Canvas(s.tw.world, "Low", 0);
  // A button from x 100 to 300, y 100 to 300, with a label in it.
  Node* button = Widget(*low, "Button", {200, 200}, {200, 200});
  button->AddComponent<engine::Image>();
  button->AddComponent<engine::Button>();
  Node* label = Node::Create(s.tw.world, "Label", button);
  label->Transform().SetSize({100, 40});
  label->AddComponent<engine::Text>()->SetText("OK");
  // A plain picture on a higher canvas over the button's left part (x 100 to 160).
  Node* high = Canvas(s.tw.world, "High", 5);
  Widget(*high, "Cover", {130, 200}, {60, 200})->AddComponent<engine::Image>();
  s.tw.Frame();

  s.map->GetAllPointRaycas();
  EXPECT_EQ(s.map->WidthCount(), 72);
  EXPECT_EQ(s.map->HeightCount(), 128);
  // A cell stands for the point at ten times its indexes. Cell (12, 20) is (120, 200), inside the
  // cover's x 100 to 160; (25, 12) is (250, 120), below the label's y 180 to 220 but still on the
  // button.
  EXPECT_FALSE(s.Cell(12, 20));  // under the cover
  EXPECT_TRUE(s.Cell(25, 12));   // the button where it shows
  EXPECT_TRUE(s.Cell(20, 20));   // the label, whose ancestor is the button
  EXPECT_FALSE(s.Cell(40, 20));  // nothing there
  auto hits = s.map->GetCanvasRaycastResults({200, 200});
  // One entry, though the button's picture also lies at this point: the label on top is the one
  // returned.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]->GetNode().Name(), "Label");
  EXPECT_TRUE(s.map->MapShown());
}

TEST(ClickMap, CanvasesOfEqualOrderKeepTheDrawingOrder) {
  for (bool buttonFirst : {true, false}) {
    SCOPED_TRACE(buttonFirst);
    MapSetup s;
    auto button = [&] {
      Node* c = Canvas(s.tw.world, "A", 3);
      Widget(*c, "Button", {200, 200}, {100, 100})->AddComponent<engine::Image>();
      c->Child(0)->AddComponent<engine::Button>();
    };
    auto picture = [&] {
      Node* c = Canvas(s.tw.world, "B", 3);
      Widget(*c, "Picture", {200, 200}, {100, 100})->AddComponent<engine::Image>();
    };
    if (buttonFirst) {
      button();
      picture();
    } else {
      picture();
      button();
    }
    s.tw.Frame();
    s.map->GetAllPointRaycas();
    // The later canvas draws on top and is the one the map sees.
    EXPECT_EQ(s.Cell(20, 20), !buttonFirst);
    // The event system must pick the same canvas as the map: with the button made first, the
    // picture wins and the cell is false.
    EXPECT_EQ(engine::EventSystem::RaycastTop(s.tw.world, {200, 200})->GetNode().Name(),
              buttonFirst ? "Picture" : "Button");
  }
}

TEST(ClickMap, TheOverlayNeverTakesATouch) {
  MapSetup s;
  Node* low = Canvas(s.tw.world, "Low", 0);
  Widget(*low, "Button", {200, 200}, {100, 100})->AddComponent<engine::Image>();
  s.tw.Frame();
  s.map->GetAllPointRaycas();
  // Without the map on screen the raycast below would prove nothing about the overlay.
  ASSERT_TRUE(s.map->MapShown());
  EXPECT_EQ(engine::EventSystem::RaycastTop(s.tw.world, {200, 200})->GetNode().Name(), "Button");
  s.map->HideMap();
  EXPECT_FALSE(s.map->MapShown());
}

TEST(RenderTextureDrawer, CellsAreCentredOnTheirPointsAndPartialCellsStayUntouched) {
  MapSetup s;
  s.drawer->Init(25, 20, 10);  // 2 x 2 cells; x 15..24 and y 15..19 belong to none
  ASSERT_EQ(s.drawer->WidthCount(), 2);
  ASSERT_EQ(s.drawer->HeightCount(), 2);
  auto tex = s.drawer->Texture();
  ASSERT_TRUE(tex);
  ASSERT_EQ(tex->Width(), 25);
  const Color mark{0, 1, 0, 1};
  // Pixel rows of the texture count from the top; cell rows from the bottom.
  auto at = [&](int x, int yFromBottom) { return tex->GetPixel(x, 19 - yFromBottom); };
  // Two marks lie outside the cells and must survive: x 20 is past column 1, y 17 is past row 1.
  // The third lies in cell (0, 0), which is false and must be cleared.
  tex->SetPixel(20, 19 - 3, mark);
  tex->SetPixel(3, 19 - 17, mark);
  tex->SetPixel(3, 19 - 3, mark);
  // The outer index is the column, so cells (0, 1) and (1, 0) are the red ones.
  s.drawer->UpdatePixel({{false, true}, {true, false}});
  EXPECT_EQ(at(20, 3), mark);
  EXPECT_EQ(at(3, 17), mark);
  EXPECT_EQ(at(3, 3), Color::Clear());      // cell (0, 0): x 0..4, y 0..4
  EXPECT_EQ(at(3, 10), Color(1, 0, 0, 1));  // cell (0, 1): y 5..14, clamped to opaque red
  EXPECT_EQ(at(14, 4), Color(1, 0, 0, 1));  // cell (1, 0)
  EXPECT_EQ(at(14, 5), Color::Clear());     // cell (1, 1)
  s.drawer->ActivateColor(true);
  EXPECT_TRUE(s.drawer->RawImage()->GetNode().ActiveSelf());
  EXPECT_FLOAT_EQ(s.drawer->RawImage()->Alpha(), 0.5f);
  s.drawer->ActivateColor(false);
  EXPECT_FALSE(s.drawer->RawImage()->GetNode().ActiveSelf());
}

}  // namespace
