/*
 * Checks that a RectMask limits drawing, touch hits and the text reported to scripts to its
 * rectangle. MaskScene builds the same tree with no mask, one mask or two nested ones and steps
 * the world once. Tests then render a pixel, raycast a point or list the visible texts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/Kit.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/Renderer.h"
#include "engine/Script.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Alpha is ignored, and the tolerance is about ten steps of an 8-bit channel.
bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.04f && std::fabs(a.g - b.g) < 0.04f &&
         std::fabs(a.b - b.b) < 0.04f;
}

// A 200 x 100 masked window at the screen centre over a blue backdrop, holding a red square
// of 400 x 400 and, inside the red, a label.
struct MaskScene {
  TestWorld tw;
  Node* window = nullptr;
  MaskScene(bool masked, bool nested = false) {
    Node* canvas = content::MakeCanvas(tw.world, "canvas", 0);
    content::MakeImage(*canvas, "blue", content::Place::Stretch(), nullptr, Color(0, 0, 1));
    window = content::MakeNode(*canvas, "window", content::Place::Center({0, 0}, {200, 100}));
    if (masked) window->AddComponent<RectMask>();
    Node* parent = window;
    if (nested) {
      // An inner mask further right: only the overlap of the two shows.
      parent = content::MakeNode(*window, "inner", content::Place::Center({80, 0}, {100, 300}));
      parent->AddComponent<RectMask>();
    }
    auto* red = content::MakeImage(*parent, "red", content::Place::Center({0, 0}, {400, 400}),
                                   nullptr, Color(1, 0, 0));
    // The label lies 120 to 180 from the centre, inside the red square but beyond the window's
    // half height of 50, so masking hides it completely.
    content::MakeText(red->GetNode(), "label", content::Place::Center({0, 150}, {300, 60}),
                      "看不見", 40);
    tw.world.Step();
  }
  Color Pixel(Vec2 p) {
    auto renderer = Renderer::CreateHeadless();
    renderer->Render(tw.world);
    auto shot = renderer->Capture();
    // Points have y growing upward and the captured image has its first row at the top, hence the
    // flip.
    return shot->GetPixel(static_cast<int>(p.x), static_cast<int>(1280 - p.y));
  }
  std::string HitAt(Vec2 p) {
    Graphic* g = EventSystem::RaycastTop(tw.world, p);
    return g ? g->GetNode().Name() : "";
  }
};

// The window covers x 260 to 460 and y 590 to 690. The inner mask covers x 390 to 490, so nested
// red shows only from 390 to 460: 440 is inside, 380 is not.
TEST(RectMask, ClipsDrawingAndTouchesToItsRectangle) {
  struct Case {
    bool masked, nested;
    Vec2 point;
    bool red;
  };
  for (const Case& c : {Case{true, false, {360, 640}, true}, Case{true, false, {450, 680}, true},
                        Case{true, false, {360, 720}, false}, Case{true, false, {470, 640}, false},
                        Case{false, false, {360, 720}, true}, Case{true, true, {440, 640}, true},
                        Case{true, true, {380, 640}, false}, Case{true, true, {440, 720}, false}}) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y) +
                 (c.nested ? " nested" : ""));
    MaskScene s(c.masked, c.nested);
    EXPECT_EQ(Near(s.Pixel(c.point), Color(1, 0, 0)), c.red);
    EXPECT_EQ(s.HitAt(c.point), c.red ? "red" : "blue");
  }
}

TEST(RectMask, ClippedTextIsNotVisibleToScripts) {
  // The unmasked pass proves the label is found at all, so its absence under the mask means
  // something.
  for (bool masked : {false, true}) {
    MaskScene s(masked);
    auto texts = ScriptRunner::VisibleTexts(s.tw.world);
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "看不見") != texts.end(), !masked);
  }
}

}  // namespace
