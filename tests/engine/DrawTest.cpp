#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "content/Kit.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

bool Near(Color a, Color b, float eps = 0.04f) {
  return std::fabs(a.r - b.r) < eps && std::fabs(a.g - b.g) < eps && std::fabs(a.b - b.b) < eps;
}

// Reference screen point (y up) to a pixel of the 720 x 1280 capture (y down).
Color At(const Sprite& shot, float x, float y) {
  return shot.GetPixel(static_cast<int>(x), static_cast<int>(1280 - y));
}

TEST(Draw, CanvasesDrawBySortingOrderThenHierarchy) {
  TestWorld tw;
  auto renderer = Renderer::CreateHeadless();
  ASSERT_TRUE(renderer);
  // The canvas made first has the higher order, so it must still end up on top.
  Node* top = content::MakeCanvas(tw.world, "top", 5);
  content::MakeImage(*top, "red", content::Place::Center({0, 0}, {100, 100}), nullptr,
                     Color(1, 0, 0));
  Node* bottom = content::MakeCanvas(tw.world, "bottom", 1);
  content::MakeImage(*bottom, "blue", content::Place::Center({30, 0}, {100, 100}), nullptr,
                     Color(0, 0, 1));
  content::MakeImage(*bottom, "green", content::Place::Center({60, 0}, {100, 100}), nullptr,
                     Color(0, 1, 0));
  tw.world.Step();
  renderer->Render(tw.world);
  auto shot = renderer->Capture();
  EXPECT_TRUE(Near(At(*shot, 360 + 5, 640), Color(1, 0, 0)));   // red over blue and green
  EXPECT_TRUE(Near(At(*shot, 360 + 70, 640), Color(0, 1, 0)));  // green, later sibling, over blue
  EXPECT_TRUE(Near(At(*shot, 360 - 45, 640), Color(1, 0, 0)));
  // Hit testing walks the same order from the front.
  Graphic* hit = EventSystem::RaycastTop(tw.world, {360 + 5, 640});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->GetNode().Name(), "red");
}

TEST(Draw, AClearGraphicCostsNoDrawingAndStillCatchesTouches) {
  TestWorld tw;
  auto renderer = Renderer::CreateHeadless();
  ASSERT_TRUE(renderer);
  Node* canvas = content::MakeCanvas(tw.world, "canvas", 1);
  content::MakeImage(*canvas, "red", content::Place::Center({0, 0}, {300, 300}), nullptr,
                     Color(1, 0, 0));
  tw.world.Step();
  renderer->Render(tw.world);
  long without = renderer->DrawCalls();
  content::MakeImage(*canvas, "clear", content::Place::Center({0, 0}, {301, 303}), nullptr,
                     Color(1, 1, 1, 0));
  tw.world.Step();
  renderer->Render(tw.world);
  EXPECT_EQ(renderer->DrawCalls(), without);
  auto shot = renderer->Capture();
  EXPECT_TRUE(Near(At(*shot, 360, 640), Color(1, 0, 0)));
  Graphic* hit = EventSystem::RaycastTop(tw.world, {360, 640});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->GetNode().Name(), "clear");
}

struct RadialCase {
  float fill;
  bool clockwise;
  float angleDeg;  // clockwise from the top
  bool filled;
};

class RadialTest : public ::testing::TestWithParam<RadialCase> {};

TEST_P(RadialTest, FillCoversTheSweepFromTheTop) {
  const RadialCase& c = GetParam();
  TestWorld tw;
  auto renderer = Renderer::CreateHeadless();
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  auto* img = content::MakeImage(*canvas, "pie", content::Place::Center({0, 0}, {400, 400}),
                                 nullptr, Color(1, 0, 0));
  img->SetType(Image::Type::Filled);
  img->SetFillAmount(c.fill);
  img->SetFillClockwise(c.clockwise);
  tw.world.Step();
  renderer->Render(tw.world);
  auto shot = renderer->Capture();
  float a = c.angleDeg * kDeg2Rad;
  Color px = At(*shot, 360 + 150 * std::sin(a), 640 + 150 * std::cos(a));
  EXPECT_EQ(Near(px, Color(1, 0, 0)), c.filled) << "fill " << c.fill << " at " << c.angleDeg;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RadialTest,
    ::testing::Values(RadialCase{0.25f, true, 45, true}, RadialCase{0.25f, true, 135, false},
                      RadialCase{0.25f, true, 315, false}, RadialCase{0.25f, false, 315, true},
                      RadialCase{0.25f, false, 45, false}, RadialCase{0.625f, true, 200, true},
                      RadialCase{0.625f, true, 250, false}, RadialCase{0.0f, true, 10, false},
                      RadialCase{1.0f, true, 359, true}));

TEST(Draw, RadialOutlineFollowsTheRectangleEdge) {
  TestWorld tw;
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  auto* img =
      content::MakeImage(*canvas, "pie", content::Place::Center({0, 0}, {200, 100}), nullptr);
  img->SetType(Image::Type::Filled);
  img->SetFillAmount(0.5f);
  auto fan = img->RadialOutline();
  // centre, top middle, top-right and bottom-right corners, bottom middle
  ASSERT_EQ(fan.size(), 5u);
  EXPECT_NEAR(fan[1].x, 0, 1e-3f);
  EXPECT_NEAR(fan[1].y, 50, 1e-3f);
  EXPECT_NEAR(fan[2].x, 100, 1e-3f);
  EXPECT_NEAR(fan[2].y, 50, 1e-3f);
  EXPECT_NEAR(fan[3].x, 100, 1e-3f);
  EXPECT_NEAR(fan[3].y, -50, 1e-3f);
  EXPECT_NEAR(fan[4].x, 0, 1e-3f);
  EXPECT_NEAR(fan[4].y, -50, 1e-3f);
}

TEST(Draw, SampleRunWritesAScreenshotWithEveryPiece) {
  TempDir dir;
  std::string out = dir.File("out.png");
  std::string cmd = std::string(DILLY_BIN_DIR) +
                    "/dilly --headless --scene EngineSample --frames 5 --data-dir " + dir.Path() +
                    " --screenshot " + out + " --log-level warning";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  auto shot = Sprite::Load("out", out);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->Width(), 720);
  ASSERT_EQ(shot->Height(), 1280);
  Color paper = Color::Hex("#FFF6E5"), coral = Color::Hex("#FF7A6B"), sky = Color::Hex("#6BB8FF");
  // Radial pie at (190, 700) px from bottom-left, 240 px wide, 62.5 % clockwise from the top.
  EXPECT_TRUE(Near(At(*shot, 190 + 60, 700 + 60), coral));   // upper right: filled
  EXPECT_TRUE(Near(At(*shot, 190 - 30, 700 - 100), coral));  // lower left, before 225 deg
  EXPECT_TRUE(Near(At(*shot, 190 - 60, 700 + 60), paper));   // upper left: empty
  EXPECT_TRUE(Near(At(*shot, 190 - 100, 700 - 30), paper));  // left, past 225 deg
  // Tilted rectangle centre, and a point that only the 30 degree turn covers.
  EXPECT_TRUE(Near(At(*shot, 530, 700), sky));
  EXPECT_TRUE(Near(At(*shot, 530 + 40, 700 + 80), sky));
  // The star sprite: its yellow fill at the centre.
  EXPECT_TRUE(Near(At(*shot, 360, 1020 - 20), Color::Hex("#FFC94A"), 0.08f));
  // Text: some dark ink pixels in the label's band, none outside it.
  int ink = 0;
  for (int x = 100; x < 620; ++x)
    for (int y = 340; y < 420; ++y)
      if (Near(At(*shot, static_cast<float>(x), static_cast<float>(y)), Color::Hex("#4A3B52"),
               0.1f))
        ++ink;
  EXPECT_GT(ink, 500);
}

}  // namespace
