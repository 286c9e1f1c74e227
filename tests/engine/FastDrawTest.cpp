/*
 * Draws the same scenes once with the renderer's shortcuts and once as plain geometry, then counts
 * the pixels in which the two captures differ. Shot flips the switch, renders and captures;
 * DifferingPixels forgives rounding and ApartPixels forgives nothing. Scenes are built on a canvas
 * in a TestWorld and stepped before they are first drawn. Further tests change something between
 * draws, to see that label pictures, row data, textures and hit lists kept from earlier are not
 * used once they are stale. The last one checks how long a picture handed over for upload stays
 * alive.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>

#include "content/Kit.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/PngFile.h"
#include "engine/RectMask.h"
#include "engine/Renderer.h"
#include "engine/Text.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Pixels of two captures further apart than a rounding step on any channel.
long DifferingPixels(const Sprite& a, const Sprite& b) {
  // Both loops run over the size of a, so the two captures must be equally large; those of one
  // headless renderer are.
  long n = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      // A gap of two levels out of 255 passes and three fail, on any one channel. Alpha is not
      // compared.
      if (std::fabs(p.r - q.r) > 2.5f / 255 || std::fabs(p.g - q.g) > 2.5f / 255 ||
          std::fabs(p.b - q.b) > 2.5f / 255)
        ++n;
    }
  return n;
}

// Pixels of two captures that differ at all in colour.
long ApartPixels(const Sprite& a, const Sprite& b) {
  long apart = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      // Rows are found through the pitch, which may be larger than four bytes times the width.
      const auto* p = static_cast<const Uint8*>(a.Surface()->pixels) + y * a.Surface()->pitch;
      const auto* q = static_cast<const Uint8*>(b.Surface()->pixels) + y * b.Surface()->pitch;
      // Pixels take four bytes; the first three are compared and the fourth is left out.
      if (std::memcmp(p + x * 4, q + x * 4, 3) != 0) ++apart;
    }
  return apart;
}

// The switch stays as set after the call, so a later bare Render on the same renderer draws the
// same way.
std::shared_ptr<Sprite> Shot(Renderer& r, World& world, bool fast) {
  r.SetFastPaths(fast);
  r.Render(world);
  return r.Capture();
}

// A w x h picture of stripes of colour; see-through ones run from clear to solid across.
std::shared_ptr<Sprite> Picture(int w, int h, bool seeThrough) {
  // Red jumps by at least 37 levels from one column to the next and green by at least 53 from row
  // to row, so a picture copied one pixel off cannot pass. The alpha ramp divides by w - 1, so a
  // see-through picture must be at least two pixels wide: at 64 wide it runs from 0 at x 0 to 1 at
  // x 63.
  auto p = Sprite::CreateBlank("stripes", w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p->SetPixel(x, y,
                  Color((x * 37 % 256) / 255.0f, (y * 53 % 256) / 255.0f, ((x + y) % 5) / 4.0f,
                        seeThrough ? static_cast<float>(x) / static_cast<float>(w - 1) : 1.0f));
  return p;
}

// One test scene: build gets an empty canvas and fills it, and the name shows up in the trace when
// the captures differ.
struct Scene {
  const char* name;
  std::function<void(Node& canvas)> build;
};

// Each scene is drawn through every shortcut and through plain blended geometry; the two
// must look the same.
TEST(FastDraw, ShortcutsDrawWhatPlainGeometryDraws) {
  const Scene scenes[] = {
      {"opaque rectangles on whole and half pixels",
       [](Node& c) {
         content::MakeImage(c, "a", content::Place::Center({-100, 0}, {120, 80}), nullptr,
                            Color(1, 0, 0));
         // The centre falls at x 420.5 and half the width is 50.75, so the sides lie at 369.75 and
         // 471.25, inside pixels. The image before it has its sides on 200 and 320 exactly.
         content::MakeImage(c, "b", content::Place::Center({60.5f, 30.25f}, {101.5f, 47.75f}),
                            nullptr, Color(0, 0.5f, 1));
       }},
      {"translucent and rotated quads over opaque ones",
       [](Node& c) {
         content::MakeImage(c, "under", content::Place::Center({0, 0}, {300, 300}), nullptr,
                            Color(0.2f, 0.8f, 0.3f));
         auto* t = content::MakeImage(c, "tilt", content::Place::Center({20, 10}, {200, 90}),
                                      nullptr, Color(1, 0.4f, 0.1f));
         // Turned by 25 degrees the quad has no edge along the pixel grid, so it cannot be drawn
         // as an upright rectangle.
         t->Transform().SetLocalEulerAngles({0, 0, 25});
         content::MakeImage(c, "glass", content::Place::Center({-40, -40}, {160, 160}), nullptr,
                            Color(0, 0, 1, 0.5f));
       }},
      {"a squashed flip and a pie",
       [](Node& c) {
         auto* f = content::MakeImage(c, "flip", content::Place::Center({0, 200}, {200, 200}),
                                      nullptr, Color(0.9f, 0.1f, 0.6f));
         // A turn of 60 degrees about the vertical axis halves the width seen, cos 60 being 0.5:
         // 200 units show as 100.
         f->Transform().SetLocalEulerAngles({0, 60, 0});
         auto* pie = content::MakeImage(c, "pie", content::Place::Center({0, -200}, {200, 200}),
                                        nullptr, Color(0.3f, 0.3f, 0.9f));
         pie->SetType(Image::Type::Filled);
         pie->SetFillAmount(0.4f);
       }},
      {"graphics partly and wholly off the canvas",
       [](Node& c) {
         // Covers x from 600 to 800 and y from 1140 to 1340, so it sticks out past the right and
         // top edges of the 720 x 1280 canvas. The next image lies wholly outside.
         content::MakeImage(c, "edge", content::Place::Center({340, 600}, {200, 200}), nullptr,
                            Color(1, 1, 0));
         content::MakeImage(c, "gone", content::Place::Center({2000, 0}, {200, 200}), nullptr,
                            Color(1, 0, 0));
         // Its box runs from x -140 to 260 and from y -20 to 60, over the left and bottom edges.
         content::MakeText(c, "label", content::Place::Center({-300, -620}, {400, 80}),
                           "今天吃什麼 overflow", 40);
       }},
      {"see-through rectangles on whole pixels, several alphas, overlapping",
       [](Node& c) {
         content::MakeImage(c, "under", content::Place::Center({0, 100}, {500, 700}), nullptr,
                            Color(0.9f, 0.7f, 0.1f));
         content::MakeImage(c, "mask", content::Place::Stretch(), nullptr, Color::Hex("#4A3B5266"));
         // The end values are one level away from clear and from solid, where taking an alpha for
         // 0 or 1 would be easiest to miss.
         const float alphas[] = {1.0f / 255, 0.1f, 0.5f, 0.9f, 254.0f / 255};
         // The panes are 160 wide and 90 apart, so neighbours overlap by 70 and a small error in
         // one blend carries into the next.
         for (int i = 0; i < 5; ++i)
           content::MakeImage(c, "glass",
                              content::Place::Center({-200.0f + 90 * i, 40.0f * i}, {160, 300}),
                              nullptr, Color(0.1f * i, 1 - 0.2f * i, 0.8f, alphas[i]));
         content::MakeImage(c, "edge", content::Place::Center({330, -600}, {200, 200}), nullptr,
                            Color(1, 0, 0.5f, 0.6f));
       }},
      {"see-through rectangles on fractional pixels",
       [](Node& c) {
         content::MakeImage(c, "under", content::Place::Center({0, 0}, {400, 400}), nullptr,
                            Color(0.2f, 0.3f, 0.9f));
         content::MakeImage(c, "half", content::Place::Center({10.5f, 20.25f}, {101.5f, 47.75f}),
                            nullptr, Color(1, 1, 0, 0.4f));
         content::MakeImage(c, "third", content::Place::Center({-80.3f, -60.7f}, {99.4f, 150.2f}),
                            nullptr, Color(0, 0, 0, 0.75f));
       }},
      {"a see-through fill drawn first, over the paper",
       [](Node& c) {
         // Nothing but the paper lies below, so the fill must blend with the cleared background
         // even though no graphic came before it.
         content::MakeImage(c, "mask", content::Place::Stretch(), nullptr, Color::Hex("#4A3B5266"));
       }},
      {"labels off whole pixels, dark, faded and clipped",
       [](Node& c) {
         content::MakeImage(c, "under", content::Place::Center({0, 0}, {700, 500}), nullptr,
                            Color(0.3f, 0.6f, 0.9f));
         const float xs[] = {0.5f, 0.25f, 0.75f, 0};
         // The boxes have odd sizes, so one centred on a whole pixel has its sides on halves: 501
         // about x 360 runs from 109.5 to 610.5. The font size grows with i and the third label is
         // faded.
         for (int i = 0; i < 4; ++i) {
           auto* t = content::MakeText(c, "label",
                                       content::Place::Center({xs[i], 100.0f * i - 150}, {501, 61}),
                                       "選項 " + std::to_string(i) + " 今天吃什麼", 30 + i);
           t->SetColor(Color(0.1f * i, 0.2f, 0.3f, i == 2 ? 0.6f : 1.0f));
         }
         Node* view = content::MakeNode(c, "view", content::Place::Center({0, 230}, {180, 40}));
         view->AddComponent<RectMask>();
         // A box of 400 x 60 in a view of 180 x 40, so the view is smaller than the label in both
         // directions.
         content::MakeText(*view, "cut", content::Place::Center({0.5f, 0.5f}, {400, 60}),
                           "今天吃什麼 今天", 32);
       }},
      {"pictures shown smaller and larger, tinted, faded, at fractions and clipped",
       [](Node& c) {
         // One picture shown at several sizes and tints: a tint must not carry over.
         auto stripes = [] {
           auto p = Sprite::CreateBlank("stripes", 37, 23);
           for (int y = 0; y < 23; ++y)
             for (int x = 0; x < 37; ++x)
               p->SetPixel(x, y,
                           Color(x / 36.0f, (x * y % 7) / 6.0f, y / 22.0f, ((x + y) % 5) / 4.0f));
           return p;
         };
         content::MakeImage(c, "under", content::Place::Center({0, 0}, {700, 900}), nullptr,
                            Color(0.3f, 0.6f, 0.9f));
         struct Shown {
           Vec2 at, size;
           Color tint;
         };
         // The picture is 37 x 23. 111 is three times its width while 70 is no multiple of its
         // height, 74 x 23 doubles one direction alone, 74 x 46 doubles both, and 60 x 23 or 37 x
         // 40 stretch one side by an uneven factor. Scaling must agree with plain geometry across
         // and down separately.
         const Shown shown[] = {
             {{-250, 300}, {20, 12}, Color(1, 1, 1)},
             {{-100, 300}, {111, 70}, Color(1, 1, 1)},
             {{60.3f, 300.7f}, {80.6f, 41.2f}, Color(0.5f, 0.8f, 1, 0.7f)},
             {{200.5f, 280.25f}, {37, 46}, Color(0.1f, 0.1f, 0.1f)},
             {{-250.9f, 100.1f}, {5.5f, 3.3f}, Color(1, 1, 1, 0.5f)},
             {{-100, 100}, {74, 23}, Color(1, 0.2f, 0.2f, 1)},
             {{100, 100}, {74, 46}, Color(1, 0.2f, 0.2f, 1)},
             {{-100, 0}, {74, 23}, Color(1, 1, 1, 1)},
             {{100, 0}, {60, 23}, Color(1, 1, 1, 1)},
             {{-100, -200}, {60, 24}, Color(1, 1, 1, 1)},
             {{100, -200}, {37, 40}, Color(1, 1, 1, 1)},
             {{350, -300}, {90, 60}, Color(1, 1, 1)},  // over the right edge
         };
         auto one = stripes();
         for (const Shown& s : shown)
           content::MakeImage(c, "pic", content::Place::Center(s.at, s.size), one, s.tint);
         Node* view = content::MakeNode(c, "view", content::Place::Center({0, -100}, {120, 80}));
         view->AddComponent<RectMask>();
         content::MakeImage(*view, "cut", content::Place::Center({0.5f, 0.5f}, {150, 60}),
                            stripes());
         // Lies wholly inside the 120 x 80 view, so the clip takes nothing from it, whereas the
         // picture before it is cut at the left and right.
         content::MakeImage(*view, "inside", content::Place::Center({-0.3f, 0.2f}, {50, 30}),
                            stripes());
       }},
      {"a see-through rectangle clipped to a scroll viewport",
       [](Node& c) {
         Node* view = content::MakeNode(c, "view", content::Place::Center({0, 0}, {300, 200}));
         view->AddComponent<RectMask>();
         // Relative to the view it spans x from -140 to 260 and y from -160 to 240. Its left side
         // stays visible inside the 300 x 200 view and the other three are cut.
         content::MakeImage(*view, "glass", content::Place::Center({60, 40}, {400, 400}), nullptr,
                            Color(0.9f, 0.2f, 0.2f, 0.5f));
       }},
      {"opaque pies beside a see-through one and a clipped one",
       [](Node& c) {
         content::MakeImage(c, "under", content::Place::Center({0, 0}, {600, 900}), nullptr,
                            Color(0.9f, 0.8f, 0.2f));
         // The pies are 230 across and 100 apart, so they overlap. They fill 0.15, 0.35, 0.55 and
         // 0.75 and turn by a further 33 degrees each; the third is half clear and has to blend
         // with the one below it.
         for (int i = 0; i < 4; ++i) {
           auto* pie = content::MakeImage(
               c, "pie", content::Place::Center({-150.0f + 100 * i, 250}, {230, 230}), nullptr,
               Color(0.2f * i, 0.5f, 1 - 0.2f * i, i == 2 ? 0.5f : 1));
           pie->SetType(Image::Type::Filled);
           pie->SetFillAmount(0.15f + 0.2f * i);
           pie->Transform().SetLocalEulerAngles({0, 0, 33.0f * i});
         }
         Node* view = content::MakeNode(c, "view", content::Place::Center({0, -250}, {200, 150}));
         view->AddComponent<RectMask>();
         auto* clipped =
             content::MakeImage(*view, "pie", content::Place::Center({50, 30}, {300, 300}), nullptr,
                                Color(0.8f, 0.1f, 0.3f));
         clipped->SetType(Image::Type::Filled);
         clipped->SetFillAmount(0.7f);
       }},
      {"opaque pictures at their own size: covering the canvas, tinted, faded, one with a hole",
       [](Node& c) {
         // Exactly as large as the canvas and solid, so it hides the paper at every pixel.
         auto wall = Sprite::CreateBlank("wall", 720, 1280);
         wall->Fill(Color(0.3f, 0.6f, 0.4f));
         content::MakeImage(c, "wall", content::Place::Center({0, 0}, {720, 1280}), wall);
         auto tile = Sprite::CreateBlank("tile", 120, 80);
         for (int y = 0; y < 80; ++y)
           for (int x = 0; x < 120; ++x) tile->SetPixel(x, y, Color(x / 120.0f, y / 80.0f, 0.5f));
         content::MakeImage(c, "tinted", content::Place::Center({-200, 300}, {120, 80}), tile,
                            Color(1, 0.5f, 0.8f));
         // The picture's own pixels are solid, but the tint's alpha is not, so it still has to be
         // blended.
         content::MakeImage(c, "faded", content::Place::Center({0, 300}, {120, 80}), tile,
                            Color(1, 1, 1, 0.4f));
         auto holed = Sprite::CreateBlank("holed", 120, 80);
         holed->Fill(Color(0.9f, 0.2f, 0.1f));
         // 40 x 20 pixels at alpha 0.3 in a picture that is otherwise solid. If the whole were
         // copied as solid, the wall would not show through here.
         for (int y = 30; y < 50; ++y)
           for (int x = 40; x < 80; ++x) holed->SetPixel(x, y, Color(0, 0, 0, 0.3f));
         content::MakeImage(c, "holed", content::Place::Center({200, 300}, {120, 80}), holed);
       }},
      {"an opaque picture over part of the paper",
       [](Node& c) {
         auto tile = Sprite::CreateBlank("tile", 300, 200);
         tile->Fill(Color(0.1f, 0.2f, 0.7f));
         // Covers x from 110 to 410 on whole pixels; around it the paper stays bare and must look
         // the same in both captures.
         content::MakeImage(c, "tile", content::Place::Center({-100, 100}, {300, 200}), tile);
       }},
      {"pictures at their own size: opaque, tinted, fading, tinted in a viewport",
       [](Node& c) {
         content::MakeImage(c, "under", content::Place::Center({0, 0}, {500, 500}), nullptr,
                            Color(0.9f, 0.7f, 0.1f));
         // Shown below at 64 x 48, their own size, with sides on whole pixels (the first from x
         // 178 to 242), so no scaling comes in and the differences lie in alpha, tint and clip.
         auto solid = Picture(64, 48, false), glass = Picture(64, 48, true);
         content::MakeImage(c, "opaque", content::Place::Center({-150, 150}, {64, 48}), solid);
         content::MakeImage(c, "glass", content::Place::Center({150, 0}, {64, 48}), glass);
         content::MakeImage(c, "tinted", content::Place::Center({0, 150}, {64, 48}), glass,
                            Color::Hex("#E9E0FF"));
         content::MakeImage(c, "fading", content::Place::Center({150, 150}, {64, 48}), glass,
                            Color(1, 1, 1, 0.3f));
         content::MakeImage(c, "tinted solid", content::Place::Center({-150, 0}, {64, 48}), solid,
                            Color(0.3f, 0.6f, 0.9f, 0.7f));
         Node* view = content::MakeNode(c, "view", content::Place::Center({100, -100}, {50, 30}));
         view->AddComponent<RectMask>();
         // Its left side lies 22 units left of the view's centre, inside the 50 wide view; the
         // right, top and bottom are cut.
         content::MakeImage(*view, "clipped", content::Place::Center({10, 5}, {64, 48}), glass,
                            Color(0.4f, 0.2f, 0.8f, 0.8f));
       }},
  };
  // One renderer serves all the scenes, each in a new world, so whatever it keeps from one scene
  // must not show up in the next.
  auto renderer = Renderer::CreateHeadless();
  ASSERT_TRUE(renderer);
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.name);
    TestWorld tw;
    Node* canvas = content::MakeCanvas(tw.world, "c", 0);
    s.build(*canvas);
    tw.world.Step();
    auto slow = Shot(*renderer, tw.world, false);
    auto fast = Shot(*renderer, tw.world, true);
    ASSERT_TRUE(slow && fast);
    // Zero pixels may be over the tolerance, but a rounding step of up to two levels is let
    // through.
    EXPECT_EQ(DifferingPixels(*slow, *fast), 0);
  }
}

// Glyphs at fractions of a pixel are copied from one picture of the pixels SDL puts each
// glyph on; it must match drawing them one by one exactly, and be refused where it cannot.
TEST(FastDraw, LabelsAtFractionsMatchGlyphByGlyph) {
  // Position and scale go to the holder and line spacing to the label. The last flag says whether
  // the label is expected to keep one picture of its glyphs, or to be refused and drawn glyph by
  // glyph.
  struct Case {
    const char* name;
    const char* text;
    int size;
    Color colour;
    Vec2 at;
    float scale, lineSpacing;
    bool onePicture;
  };
  // The offsets lie near whole pixels and on both sides of a half, where rounding a glyph's place
  // goes wrong first. Three cases expect a refusal: lines so close that they overlap, a scale
  // other than 1, and a box whose left side is at x -440.4, off the canvas.
  const Case cases[] = {
      {"tenths", "選項 7 今天吃什麼", 24, Color::Hex("#4A3B52"), {0.1f, 0.3f}, 1, 1, true},
      {"near halves, large",
       "今天吃什麼 ok",
       40,
       Color(0.9f, 0.2f, 0.1f),
       {0.45f, -0.55f},
       1,
       1,
       true},
      {"near the next pixel", "Wag 12 選", 17, Color(0, 0, 0), {0.999f, 0.001f}, 1, 1, true},
      {"faded", "選項 3 今天", 30, Color(0.2f, 0.5f, 0.8f, 0.45f), {-0.37f, 0.62f}, 1, 1, true},
      {"white", "今天吃什麼", 28, Color(1, 1, 1), {123.77f, -301.13f}, 1, 1, true},
      {"two lines", "今天吃\n什麼 9", 26, Color(0.1f, 0.6f, 0.2f), {-200.25f, 400.4f}, 1, 1, true},
      {"lines overlapping",
       "今天吃\n什麼吃",
       32,
       Color(0.3f, 0.1f, 0.5f),
       {10.3f, 5.7f},
       1,
       0.3f,
       false},
      {"scaled", "選項 5 今天", 24, Color(0, 0, 0), {0.3f, 0.3f}, 1.37f, 1, false},
      {"hanging off the left",
       "今天吃什麼今天吃什麼",
       36,
       Color(0, 0, 0),
       {-500.4f, 0.2f},
       1,
       1,
       false},
  };
  auto renderer = Renderer::CreateHeadless();
  ASSERT_TRUE(renderer);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld tw;
    Node* canvas = content::MakeCanvas(tw.world, "c", 0);
    content::MakeImage(*canvas, "under", content::Place::Center({0, 0}, {700, 300}), nullptr,
                       Color(0.95f, 0.8f, 0.3f));
    // The label stretches over this node, so it gets its fraction of a pixel and its scale from
    // the parent, not from its own placement.
    Node* holder = content::MakeNode(*canvas, "holder", content::Place::Center(c.at, {600, 120}));
    holder->Transform().SetLocalScale({c.scale, c.scale, 1});
    auto* label =
        content::MakeText(*holder, "label", content::Place::Stretch(), c.text, c.size, c.colour);
    label->SetLineSpacing(c.lineSpacing);
    tw.world.Step();
    auto slow = Shot(*renderer, tw.world, false);
    auto fast = Shot(*renderer, tw.world, true);
    ASSERT_TRUE(slow && fast);
    EXPECT_EQ(ApartPixels(*slow, *fast), 0);
    // Asked after a draw with the shortcuts on, the way of drawing that makes use of such a
    // picture. The pixels must match in the refused cases as well.
    EXPECT_EQ(label->KeepsPlacedPicture(), c.onePicture);
    // Drawn again from the kept picture, and again once the text changes.
    EXPECT_EQ(ApartPixels(*slow, *Shot(*renderer, tw.world, true)), 0);
    // A longer text makes the kept picture stale. The plain capture is taken anew too, because the
    // old one shows the old text.
    label->SetText(std::string(c.text) + " 1");
    tw.world.Step();
    slow = Shot(*renderer, tw.world, false);
    EXPECT_EQ(ApartPixels(*slow, *Shot(*renderer, tw.world, true)), 0);
  }
}

// Turned and slanted flat shapes are filled by the renderer itself; every pixel must come out
// exactly as SDL's own triangle path draws it.
TEST(FastDraw, TurnedFlatQuadsMatchSdlPixelForPixel) {
  struct Quad {
    const char* name;
    Vec2 center, size;
    float angle;
    float alpha;
  };
  // Alphas again include one level above clear and one below solid. Two shapes are tiny, one has
  // no height and so no area, and two reach over the canvas edges. The last lies over the
  // half-clear one at {-40, 380}, so a wrong order or a double blend would show.
  const Quad quads[] = {
      {"slight turn, opaque", {-200, 400}, {120, 60}, 1, 1},
      {"quarter-ish turn, half", {-40, 380}, {90, 90}, 45, 0.5f},
      {"nearly upright, faint", {150, 420}, {80, 140}, 89, 1.0f / 255},
      {"past a right angle, nearly opaque", {-220, 150}, {100, 30}, 135, 254.0f / 255},
      {"fractional corners", {20.37f, 170.81f}, {61.3f, 33.9f}, 17, 0.3f},
      {"negative angle", {200.5f, 160.25f}, {70, 70}, -30, 0.7f},
      {"over the left and top edges", {-350, 630}, {120, 120}, 20, 0.6f},
      {"over the right and bottom edges", {355, -630}, {90, 150}, 200, 0.8f},
      {"tiny", {-100.4f, -100.6f}, {2.2f, 1.7f}, 33, 0.9f},
      {"smaller than a pixel", {-60.2f, -100.3f}, {0.6f, 0.4f}, 60, 1},
      {"flat", {0, -100}, {80, 0}, 10, 1},
      {"overlapping the one before", {-40, 360}, {90, 40}, 70, 0.4f},
  };
  auto renderer = Renderer::CreateHeadless();
  ASSERT_TRUE(renderer);
  TestWorld tw;
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  content::MakeImage(*canvas, "under", content::Place::Center({0, 200}, {600, 700}), nullptr,
                     Color(0.9f, 0.6f, 0.2f));
  // The quads share one canvas and are drawn in array order, so one pair of captures checks them
  // together.
  for (const Quad& q : quads) {
    auto* img = content::MakeImage(*canvas, q.name, content::Place::Center(q.center, q.size),
                                   nullptr, Color(0.2f, 0.5f, 1.0f, q.alpha));
    img->Transform().SetLocalEulerAngles({0, 0, q.angle});
  }
  // One inside a scroll viewport: the clip cuts the triangles too.
  Node* view = content::MakeNode(*canvas, "view", content::Place::Center({0, -400}, {200, 150}));
  view->AddComponent<RectMask>();
  // 260 units long in a view 200 wide and turned by 28 degrees, so the upright clip cuts across
  // slanted edges.
  auto* clipped = content::MakeImage(*view, "clipped", content::Place::Center({40, 20}, {260, 90}),
                                     nullptr, Color(1, 0.1f, 0.4f, 0.55f));
  clipped->Transform().SetLocalEulerAngles({0, 0, 28});
  tw.world.Step();
  auto slow = Shot(*renderer, tw.world, false);
  // The fast capture comes second because DrawCalls, read below, tells of the latest render. There
  // are 12 quads, so at least 12 calls are expected.
  auto fast = Shot(*renderer, tw.world, true);
  ASSERT_TRUE(slow && fast);
  // Every turned quad is its own fill (SDL's path takes them all in one call).
  EXPECT_GE(renderer->DrawCalls(), static_cast<long>(std::size(quads)));
  EXPECT_EQ(ApartPixels(*slow, *fast), 0);
}

// A see-through picture the size of the screen over nothing but the paper is blended once and
// its result kept; every later frame, and every change of its pixels, looks as SDL blends it.
TEST(FastDraw, ASeeThroughPictureOverThePaperIsKeptAndFollowsItsPixels) {
  // Alpha grows along the diagonal, from 0.03 in corner 0,0 when shift is 0.2. Changing shift
  // changes the green of every pixel, so a repaint cannot be mistaken for the old picture.
  auto paint = [](Sprite& s, float shift) {
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x)
        s.SetPixel(x, y, Color(x / 720.0f, shift, y / 1280.0f, (x + y + shift * 300) / 2000.0f));
    // Announces the repaint once, after the last pixel is set, so what was kept of the old pixels
    // is not drawn again.
    s.MarkDirty();
  };
  struct Case {
    const char* name;
    Color tint;
    bool fillUnder;  // an opaque fill drawn before it
  };
  // The first three have bare paper below; a tint or a fade changes the blended result that is
  // kept. With a fill underneath, a result blended over paper alone would be wrong where the fill
  // lies.
  const Case cases[] = {
      {"over the bare paper", Color::White(), false},
      {"tinted", Color(1, 0.5f, 0.7f), false},
      {"faded", Color(1, 1, 1, 0.6f), false},
      {"over a fill", Color::White(), true},
  };
  auto renderer = Renderer::CreateHeadless();
  ASSERT_TRUE(renderer);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld tw;
    Node* canvas = content::MakeCanvas(tw.world, "c", 0);
    if (c.fillUnder)
      content::MakeImage(*canvas, "under", content::Place::Center({0, 300}, {400, 300}), nullptr,
                         Color(0.1f, 0.7f, 0.3f));
    auto wall = Sprite::CreateBlank("wall", 720, 1280);
    paint(*wall, 0.2f);
    content::MakeImage(*canvas, "wall", content::Place::Center({0, 0}, {720, 1280}), wall, c.tint);
    tw.world.Step();
    // The first frame may work the blend out, the second can draw from what was kept; both must
    // equal the plain drawing.
    for (int frame = 0; frame < 2; ++frame) {
      SCOPED_TRACE(frame);
      auto fast = Shot(*renderer, tw.world, true);
      auto slow = Shot(*renderer, tw.world, false);
      ASSERT_TRUE(slow && fast);
      EXPECT_EQ(ApartPixels(*slow, *fast), 0);
    }
    paint(*wall, 0.9f);
    // The fast draw comes first after the repaint, so it has to notice the new pixels itself and
    // cannot profit from a plain draw that picked them up before.
    auto fast = Shot(*renderer, tw.world, true);
    auto slow = Shot(*renderer, tw.world, false);
    ASSERT_TRUE(slow && fast);
    EXPECT_EQ(ApartPixels(*slow, *fast), 0) << "the new pixels, not the kept ones";
  }
}

// A long list keeps what it knows of each row's drawing between frames; after every kind of
// change the drawn frame must still be what plain geometry over every graphic draws.
TEST(FastDraw, LongListDrawsRightAfterEveryChange) {
  // apply gets the list node, whose children are the rows.
  struct Change {
    const char* name;
    std::function<void(Node& content)> apply;
  };
  // Finds a row by its present place among the children, not by its name. Once row 24 has been
  // sent to the end, the rows after it move up by one, so index 28 in the last change is the node
  // named row29.
  auto row = [](Node& content, int i) { return content.Child(static_cast<size_t>(i)); };
  // The changes pile up on one list and are not undone, so their order matters: the row hidden in
  // one is shown by the next, and later ones work on a list already scrolled to 1933.5.
  const Change changes[] = {
      {"scrolled down",
       [](Node& c) {
         // Rows are 85 apart and the canvas shows 1280, so this brings rows 23 to 38 into view.
         c.Transform().SetAnchoredPosition({0, 2000});
       }},
      {"scrolled back a little",
       [](Node& c) {
         // Also shifts the rows by half a pixel: their edges lay on halves at 2000 and lie on
         // whole pixels now. Rows 22 to 37 are in view, among them those changed below.
         c.Transform().SetAnchoredPosition({0, 1933.5f});
       }},
      {"a row far below moved into view",
       [&](Node& c) {
         // By its index this row sits at -12792.5. Moved to -2200 it shows at about y 1013, so
         // what is visible cannot be told from row numbers.
         row(c, 150)->Transform().SetAnchoredPosition({0, -2200});
       }},
      {"a visible row's label grown past its row",
       [&](Node& c) {
         row(c, 25)->GetComponentInChildren<Text>()->SetText(
             "今天吃什麼 今天吃什麼 今天吃什麼 wide");
       }},
      {"a visible row hidden", [&](Node& c) { row(c, 26)->SetActive(false); }},
      {"the hidden row shown again", [&](Node& c) { row(c, 26)->SetActive(true); }},
      {"a visible row's image switched off",
       [&](Node& c) { row(c, 27)->GetComponent<Image>()->SetEnabled(false); }},
      {"a row's child moved out of its row into view",
       [&](Node& c) {
         // The row itself stays at -16192.5, far below the view, but its label ends up at -2492.5
         // in the list, near the middle of the screen. Leaving out a row for its own place must
         // not leave out its children.
         row(c, 190)->Child(0)->Transform().SetAnchoredPosition({-100, 13700});
       }},
      {"rows reordered", [&](Node& c) { row(c, 24)->SetAsLastSibling(); }},
      {"a row added in view",
       [](Node& c) {
         // Added last, so it is drawn over the rows it overlaps, at about y 913 on the screen.
         content::MakeImage(c, "new", content::Place::Center({100, -2300}, {200, 60}), nullptr,
                            Color(0.1f, 0.8f, 0.2f));
       }},
      {"the list turned",
       [](Node& c) {
         c.Transform().SetLocalEulerAngles({0, 0, 12});
       }},
      {"the list widened",
       [](Node& c) {
         c.Transform().SetSizeDelta({900, 0});
       }},
      {"the list flipped halfway",
       [](Node& c) {
         // Replaces the 12 degree turn, and squashes the widths to 0.64, the cosine of 50 degrees.
         c.Transform().SetLocalEulerAngles({0, 50, 0});
       }},
      {"a row destroyed", [&](Node& c) { c.GetWorld().DestroyImmediate(row(c, 28)); }},
  };
  auto renderer = Renderer::CreateHeadless();
  ASSERT_TRUE(renderer);
  TestWorld tw;
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  Node* list =
      content::MakeNode(*canvas, "content", content::Place::At({0.5f, 1}, {0, 0}, {680, 0}));
  // 200 rows at a pitch of 85 make a list 17000 units long, of which about 16 rows fit on the
  // canvas. Rows are 80 high, which leaves gaps of 5 where the paper shows.
  for (int i = 0; i < 200; ++i) {
    auto* r = content::MakeImage(*list, "row" + std::to_string(i),
                                 content::Place::Center({0, -85.0f * (i + 0.5f)}, {660, 80}),
                                 nullptr, Color(i % 2 ? 1.0f : 0.8f, 0.7f, 0.3f));
    content::MakeText(r->GetNode(), "label", content::Place::Stretch(), "選項 " + std::to_string(i),
                      32);
  }
  tw.world.Step();
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    // Drawn once before the change, so what was kept is what is tested.
    renderer->SetFastPaths(true);
    renderer->Render(tw.world);
    c.apply(*list);
    tw.world.Step();
    // Taken before the plain capture, so the first draw after the change is the one that starts
    // from what was kept.
    auto fast = Shot(*renderer, tw.world, true);
    auto slow = Shot(*renderer, tw.world, false);
    ASSERT_TRUE(slow && fast);
    EXPECT_EQ(DifferingPixels(*slow, *fast), 0);
  }
}

// Hit tests share the list drawing built; any change to the scene must still be seen.
TEST(FastDraw, HitTestsSeeEveryChangeSinceTheLastDraw) {
  // apply gets the two images that lie over each other at the centre of the canvas, and may move,
  // hide or destroy either.
  struct Change {
    const char* name;
    std::function<void(Image& front, Image& back)> apply;
    bool frontHit;  // after the change, is the front image the one hit?
  };
  const Change changes[] = {
      {"nothing", [](Image&, Image&) {}, true},
      {"front moved away",
       [](Image& f, Image&) {
         f.Transform().SetAnchoredPosition({300, 300});
       },
       false},
      {"front hidden", [](Image& f, Image&) { f.GetNode().SetActive(false); }, false},
      {"front disabled", [](Image& f, Image&) { f.SetEnabled(false); }, false},
      {"back raised", [](Image&, Image& b) { b.GetNode().SetAsLastSibling(); }, false},
      {"front destroyed now", [](Image& f, Image&) { f.GetWorld().DestroyImmediate(&f.GetNode()); },
       false},
      {"front parent moved",
       [](Image& f, Image&) {
         // The front image's own position does not change, only its parent's, so watching the
         // image alone would miss this.
         f.GetNode().Parent()->Transform().SetAnchoredPosition({0, 500});
       },
       false},
  };
  auto renderer = Renderer::CreateHeadless();
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    TestWorld tw;
    Node* canvas = content::MakeCanvas(tw.world, "c", 0);
    Image* back = content::MakeImage(*canvas, "back", content::Place::Center({0, 0}, {200, 200}),
                                     nullptr, Color(0, 0, 1));
    // Comes after back among the siblings, so front, its child, lies over back. Raising back to
    // last place turns that round.
    Node* holder = content::MakeNode(*canvas, "holder", content::Place::Stretch());
    Image* front = content::MakeImage(*holder, "front", content::Place::Center({0, 0}, {100, 100}),
                                      nullptr, Color(1, 0, 0));
    tw.world.Step();
    renderer->Render(tw.world);
    // Makes sure front is hit before the change, with the list that drawing has just built.
    ASSERT_EQ(EventSystem::RaycastTop(tw.world, {360, 640}), front);
    // No step and no draw come between the change and the next hit test, so the test itself has to
    // find out that the list is stale.
    c.apply(*front, *back);
    Graphic* hit = EventSystem::RaycastTop(tw.world, {360, 640});
    EXPECT_EQ(hit == front, c.frontHit);
    // Back still covers the centre after each of these changes, so it must be the one hit, not
    // merely something other than front. Here front may already be destroyed; its pointer is
    // compared but not followed.
    if (!c.frontHit) {
      EXPECT_EQ(hit, back);
    }
  }
}

}  // namespace

namespace {

// A picture from a file is held once: after its upload its pixels still read back, and a
// second renderer still gets it.
TEST(FastDraw, ALoadedPictureLetGoAfterUploadStillReadsAndDraws) {
  testing_support::TempDir dir;
  auto made = Sprite::CreateBlank("m", 8, 6);
  made->Fill(Color(0.2f, 0.6f, 1.0f, 1.0f));
  std::string path = dir.File("m.png");
  ASSERT_TRUE(Renderer::CreateHeadless() && made);
  {
    std::string error;
    ASSERT_TRUE(WritePng(made->Surface(), path, error)) << error;
  }
  auto pic = Sprite::Load("m", path);
  ASSERT_TRUE(pic);
  // Each round has a renderer of its own, gone at the end of the round. The second one needs the
  // pixels again after the first has already uploaded them.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    auto renderer = Renderer::CreateHeadless();
    TestWorld tw;
    Node* canvas = content::MakeCanvas(tw.world, "c", 0);
    content::MakeImage(*canvas, "pic", content::Place::Center({0, 0}, {80, 60}), pic);
    tw.world.Step();
    renderer->Render(tw.world);
    auto shot = renderer->Capture();
    // One colour is taken from the screen and one from the picture itself after its upload. The 8
    // x 6 picture is shown at 80 x 60 about the centre, so pixel 360,640 lies inside it.
    Color drawn = shot->GetPixel(360, 640), read = pic->GetPixel(3, 3);
    EXPECT_NEAR(drawn.b, 1.0f, 0.02f);
    EXPECT_NEAR(drawn.r, 0.2f, 0.02f);
    EXPECT_NEAR(read.g, 0.6f, 0.02f);
  }
}

// The texture of a picture goes with the renderer that made it; a new renderer that malloc
// puts at the old one's address must not take the freed texture for its own.
TEST(FastDraw, APictureDrawsAgainThroughANewRendererAtTheOldAddress) {
  auto pic = Sprite::CreateBlank("p", 8, 6);
  ASSERT_TRUE(pic);
  pic->Fill(Color(0.2f, 0.6f, 1.0f, 1.0f));
  // The picture and the world outlive the renderers, so whatever the picture remembers of its last
  // texture is still there when the next renderer comes.
  TestWorld tw;
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  content::MakeImage(*canvas, "pic", content::Place::Center({0, 0}, {80, 60}), pic);
  tw.world.Step();
  // Kept as an address to compare with; it is not followed once that renderer is gone.
  const SDL_Renderer* first = nullptr;
  bool reused = false;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    // Destroyed at the end of the round, which frees its memory for the renderer of the next
    // round.
    auto renderer = Renderer::CreateHeadless();
    ASSERT_TRUE(renderer);
    if (!first) first = renderer->Sdl();
    // Round 0 is excluded because the first renderer trivially equals itself.
    reused = reused || (round > 0 && renderer->Sdl() == first);
    renderer->Render(tw.world);
    Color drawn = renderer->Capture()->GetPixel(360, 640);
    EXPECT_NEAR(drawn.r, 0.2f, 0.02f);
    EXPECT_NEAR(drawn.b, 1.0f, 0.02f);
    // The colours have been checked through a renderer at the old address by now, which is the
    // case wanted, so further rounds add nothing.
    if (reused) break;
  }
  // Where a new renderer lands is up to the allocator, so eight rounds without a match are noted
  // and not failed; the drawn colours were checked in them all the same.
  if (!reused) GTEST_LOG_(INFO) << "no renderer landed at the first one's address here";
}

}  // namespace

namespace {

// Whether a picture is copied or blended is told again whenever its pixels change: one that
// was solid and turns see-through must let what lies below show.
TEST(FastDraw, APictureThatTurnsSeeThroughIsBlendedAgain) {
  auto pic = Sprite::CreateBlank("p", 40, 30);
  ASSERT_TRUE(pic);
  pic->Fill(Color(0.2f, 0.6f, 1.0f, 1.0f));
  auto renderer = Renderer::CreateHeadless();
  ASSERT_TRUE(renderer);
  TestWorld tw;
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  content::MakeImage(*canvas, "under", content::Place::Center({0, 0}, {200, 200}), nullptr,
                     Color(1.0f, 0.0f, 0.0f));
  content::MakeImage(*canvas, "pic", content::Place::Center({0, 0}, {40, 30}), pic);
  tw.world.Step();
  // Drawn with the shortcuts while the picture is solid, so there is an earlier verdict that the
  // next Fill has to overturn.
  auto solid = Shot(*renderer, tw.world, true);
  ASSERT_TRUE(solid);
  EXPECT_NEAR(solid->GetPixel(360, 640).r, 0.2f, 0.02f);
  // Same colour, half the alpha: nothing but the alpha tells that the picture must now be blended.
  pic->Fill(Color(0.2f, 0.6f, 1.0f, 0.5f));
  auto fast = Shot(*renderer, tw.world, true);
  auto slow = Shot(*renderer, tw.world, false);
  ASSERT_TRUE(fast && slow);
  // 0.5 * 0.2 from the picture plus 0.5 * 1.0 from the red image gives 0.6; a plain copy would
  // leave 0.2.
  EXPECT_NEAR(fast->GetPixel(360, 640).r, 0.6f, 0.02f);  // half the red below
  EXPECT_EQ(DifferingPixels(*slow, *fast), 0);
}

}  // namespace

namespace {

// A picture handed ahead for upload is held for one frame only, drawn or not: headless runs
// that never draw (fairness runs of thousands of plays) must not pile pictures up.
TEST(FastDraw, APictureHandedAheadIsLetGoAfterTheFrameDrawnOrNot) {
  auto renderer = Renderer::CreateHeadless();
  ASSERT_TRUE(renderer);
  for (bool drawn : {false, true}) {
    SCOPED_TRACE(drawn);
    TestWorld tw;
    content::MakeCanvas(tw.world, "c", 0);
    // Watches the picture without keeping it alive, so expired() tells when the last owner has let
    // go.
    std::weak_ptr<Sprite> held;
    {
      // The inner scope drops the test's own pointer at its end; from there on the picture lives
      // only through what UploadAhead kept.
      auto pic = Sprite::CreateBlank("ahead", 64, 32);
      held = pic;
      tw.world.UploadAhead(pic);
    }
    // Still held before the frame; otherwise the check after it would pass without proving
    // anything.
    ASSERT_FALSE(held.expired());
    if (drawn)
      tw.world.Frame(1.0 / 30, [&] { renderer->Render(tw.world); });
    else
      tw.world.Frame(1.0 / 30);
    // Must hold in both rounds: the end of the frame lets the picture go, whether or not a draw
    // callback ran.
    EXPECT_TRUE(held.expired());
  }
}

}  // namespace
