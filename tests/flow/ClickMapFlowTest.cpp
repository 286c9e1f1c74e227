/*
 * Runs the app through scripts and checks the click map, a tint laid over what takes clicks. The
 * first test compares the map's image with a plain screenshot of the same page at chosen points,
 * and the second presses F9 under different settings and looks at a pixel of the field. The last
 * one expects a script with an incomplete command to be turned down.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Sprite.h"
#include "support/RunApp.h"

using testing_support::RunAppScript;
using testing_support::TempDir;

namespace {

// Pixels of a 720 x 1280 screenshot, by screen point (origin bottom-left).
struct Shot {
  std::shared_ptr<engine::Sprite> sprite;
  explicit Shot(const std::string& path) : sprite(engine::Sprite::Load("shot", path)) {}
  engine::Color At(float x, float y) const {
    // Image rows count from the top while script points count from the bottom, so y is flipped: at
    // height 1280, y 1110 reads row 169 and y 0 reads row 1279.
    return sprite->GetPixel(static_cast<int>(x), sprite->Height() - 1 - static_cast<int>(y));
  }
};

// Marked: red laid at half alpha over what was there.
bool Marked(engine::Color over, engine::Color page) {
  // A white page pixel (1, 1, 1) should come out as (1, 0.5, 0.5); the tolerance covers rounding
  // to stored colours.
  return std::abs(over.r - (page.r + 1) / 2) < 0.03f && std::abs(over.g - page.g / 2) < 0.03f &&
         std::abs(over.b - page.b / 2) < 0.03f;
}
bool Same(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}

TEST(ClickMapFlow, TheMapOverTheSampleMarksOnlyWhatTakesClicks) {
  TempDir work;
  std::string map = work.File("map.png"), after = work.File("after.png");
  auto run = RunAppScript(work, work.File("data"),
                          "expect scene EngineSample\nclickmap " + map + "\nframes 2\nscreenshot " +
                              after + "\nframes 2\n",
                          "--scene EngineSample");
  ASSERT_EQ(run.status, 0) << run.output;
  Shot m(map), a(after);
  // At dereferences the sprite, so a picture that failed to load must stop the test here.
  ASSERT_TRUE(m.sprite && a.sprite);
  struct Point {
    const char* what;
    float x, y;
    bool clickable;
  };
  // The star's rectangle (centre 360, 1020) and the field (centre 360, 200) take clicks; the
  // tilted rectangle only drags; the pie, the label and the background take nothing.
  for (const Point& p : {Point{"star corner", 265, 1110, true}, Point{"star", 360, 1020, true},
                         Point{"field", 130, 200, true}, Point{"tilted", 530, 700, false},
                         Point{"pie", 250, 700, false}, Point{"label", 240, 380, false},
                         Point{"background", 40, 40, false}}) {
    SCOPED_TRACE(p.what);
    EXPECT_EQ(Marked(m.At(p.x, p.y), a.At(p.x, p.y)), p.clickable);
    // Checked besides Marked so that an unclickable point tinted in some other way fails too.
    EXPECT_EQ(Same(m.At(p.x, p.y), a.At(p.x, p.y)), !p.clickable);
  }
}

TEST(ClickMapFlow, F9ShowsTheMapInDebugRunsOnly) {
  struct Case {
    std::string extra;
    bool config;
    bool shown;
  };
  for (const Case& c :
       {Case{"--debug", false, true}, Case{"", true, true}, Case{"", false, false}}) {
    SCOPED_TRACE(c.extra + (c.config ? " config" : ""));
    TempDir work;
    std::string extra = "--scene EngineSample " + c.extra;
    if (c.config) {
      // The temporary stream closes at the end of this statement, so the settings are on disk
      // before the app starts.
      std::ofstream(work.File("settings.json")) << "{\"debug\": true}";
      extra += " --config " + work.File("settings.json");
    }
    std::string shot = work.File("shot.png");
    auto run =
        RunAppScript(work, work.File("data"),
                     "frames 2\nkey f9\nframes 2\nscreenshot " + shot + "\nframes 2\n", extra);
    ASSERT_EQ(run.status, 0) << run.output;
    Shot s(shot);
    ASSERT_TRUE(s.sprite);
    engine::Color field = s.At(130, 200);  // white when no map lies over it
    EXPECT_EQ(Same(field, engine::Color::White()), !c.shown);
  }
}

TEST(ClickMapFlow, AClickMapWithoutAFileIsRefusedBeforeTheRun) {
  TempDir work;
  auto run = RunAppScript(work, work.File("data"), "clickmap\n", "--scene EngineSample");
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find("line 1: expects 1 word"), std::string::npos) << run.output;
}

}  // namespace
