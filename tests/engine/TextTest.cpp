/*
 * Checks how a label lays out its text and how it shrinks that text to fit a rectangle. The label
 * tests build a fresh world and canvas, centre a label on it and read back three stages of the
 * same glyphs: the layout, the mesh after the hook, and the batches handed out for drawing. The
 * fitting tests add a least size and look at the size chosen and whether text was cut. The last
 * two go below the label to the font, and make their own fonts because they depend on which glyphs
 * already sit in its pages.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/Kit.h"
#include "engine/Fonts.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// A label whose mesh hook shifts every quad, as a vertical label rewrites them.
class ShiftedText : public Text {
 protected:
  // Only y changes, in place, and by far more than the height of the label under test, so a
  // shifted quad cannot be taken for an unshifted one.
  void ModifyMesh(std::vector<GlyphQuad>& quads) override {
    for (auto& q : quads)
      for (auto& v : q.v) v.position.y -= 1000;
  }
};

TEST(Text, OneQuadPerCharacterInOrderWithBreaks) {
  TestWorld tw;
  ASSERT_TRUE(testing_support::SharedFonts().Ok());
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  Text* t = content::MakeText(*canvas, "t", content::Place::Center({0, 0}, {600, 400}),
                              "今天 吃\n麵A", 40, Color::Black(), TextAnchor::UpperLeft);
  const TextLayout& l = t->Layout();
  // Characters are code points, not bytes, and the space and the line break count too: indexes 0
  // to 3 are the first line's, 4 is the break, and the second line starts at 5, just after it.
  ASSERT_EQ(l.characterCount, 7);
  ASSERT_EQ(l.quads.size(), 7u);
  ASSERT_EQ(l.lines.size(), 2u);
  EXPECT_EQ(l.lines[0].startCharIdx, 0);
  EXPECT_EQ(l.lines[1].startCharIdx, 5);
  // Space and line break are degenerate, the rest visible.
  for (int i : {2, 4}) {
    const auto& q = l.quads[static_cast<size_t>(i)];
    EXPECT_FALSE(q.visible);
    // Opposite corners coincide, so the quad has no area. It is still kept in the list, which is
    // what lets a character index be used as a quad index.
    EXPECT_EQ(q.v[0].position, q.v[2].position);
  }
  for (int i : {0, 1, 3, 5, 6}) EXPECT_TRUE(l.quads[static_cast<size_t>(i)].visible) << i;
  // Vertex order: top-left, top-right, bottom-right, bottom-left; pens move right.
  const auto& q0 = l.quads[0];
  EXPECT_LT(q0.v[0].position.x, q0.v[1].position.x);
  EXPECT_GT(q0.v[0].position.y, q0.v[3].position.y);
  EXPECT_EQ(q0.v[1].position.x, q0.v[2].position.x);
  EXPECT_LT(l.quads[0].v[0].position.x, l.quads[1].v[0].position.x);
  // The second line starts at the left again, lower down; upper-left alignment.
  EXPECT_NEAR(l.quads[5].v[0].position.x, l.quads[0].v[0].position.x, 4);
  EXPECT_LE(l.quads[5].v[0].position.y, l.quads[0].v[3].position.y);
  // The rectangle is 600 by 400 around the origin, so its top edge is at y = 200 and its left edge
  // at x = -300; half a unit is allowed for rounding.
  EXPECT_LE(q0.v[0].position.y, 200.5f);
  EXPECT_GE(q0.v[0].position.x, -300.5f);
}

TEST(Text, WrapsToTheRectangleAndAligns) {
  TestWorld tw;
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  // Seven full-width characters at size 40 need roughly 280 units, so a width of 130 forces a
  // wrap.
  Text* t = content::MakeText(*canvas, "t", content::Place::Center({0, 0}, {130, 400}),
                              "一二三四五六七", 40, Color::Black(), TextAnchor::MiddleCenter);
  const TextLayout& l = t->Layout();
  ASSERT_GE(l.lines.size(), 2u);
  for (const auto& line : l.lines) EXPECT_LE(line.width, 130.5f);
  // Centred: the first line's middle is the rectangle's middle.
  float left = l.quads[0].v[0].position.x;
  // The text has no space or line break, so the character before the second line's start is a
  // visible one and its right edge really ends the first line.
  int lastOfLine = l.lines[1].startCharIdx - 1;
  float right = l.quads[static_cast<size_t>(lastOfLine)].v[1].position.x;
  EXPECT_NEAR((left + right) / 2, 0, 4);
  // The new wrap mode has to reach the next Layout() call: the same characters now stay on one
  // line although they are wider than the rectangle.
  t->SetHorizontalOverflow(HorizontalWrap::Overflow);
  EXPECT_EQ(t->Layout().lines.size(), 1u);
}

TEST(Text, MeshHookRewritesQuadsBeforeDrawing) {
  TestWorld tw;
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  Node* n = content::MakeNode(*canvas, "v", content::Place::Center({0, 0}, {300, 100}));
  auto* t = n->AddComponent<ShiftedText>();
  t->SetText("字");
  // Layout() keeps the quads as they were before the hook and Mesh() gives them after it, so the
  // same corner read from both differs by the hook's 1000.
  float before = t->Layout().quads[0].v[0].position.y;
  EXPECT_NEAR(t->Mesh()[0].v[0].position.y, before - 1000, 1e-3f);
  std::vector<Batch> batches;
  t->Populate(batches);
  ASSERT_FALSE(batches.empty());
  EXPECT_NEAR(batches[0].vertices[0].position.y, before - 1000, 1e-3f);
}

}  // namespace

// Every drawn glyph of the label inside its rectangle.
::testing::AssertionResult GlyphsInside(Text& t) {
  // The rectangle and the vertices are in the label's own coordinates, so they compare directly.
  // The first corner outside ends the check. A mesh without visible quads passes, so a caller that
  // needs something drawn must check that itself.
  const Rect r = t.Transform().GetRect();
  for (const auto& q : t.Mesh()) {
    if (!q.visible) continue;
    for (const Vertex& v : q.v)
      if (v.position.x < r.x - 0.5f || v.position.x > r.x + r.width + 0.5f ||
          v.position.y < r.y - 0.5f || v.position.y > r.y + r.height + 0.5f)
        return ::testing::AssertionFailure()
               << "glyph " << static_cast<unsigned>(q.ch) << " at " << v.position.x << ","
               << v.position.y << " leaves " << r.x << "," << r.y << " " << r.width << "x"
               << r.height;
  }
  return ::testing::AssertionSuccess();
}

// Spaces and line breaks are included, since they have quads too; that is why the result of an
// uncut label can be compared with its whole text.
std::u32string Drawn(Text& t) {
  std::u32string out;
  for (const auto& q : t.Mesh()) out += q.ch;
  return out;
}

TEST(TextFit, ShrinksThenBreaksThenCuts) {
  struct Case {
    const char* what;
    std::string text;
    Vec2 box;
    // Fitting may end anywhere from least to size, both included.
    int size, least;
    bool cut;
  };
  // Only the last case is cut: its thirty letters, even at size 16, need more lines than a
  // rectangle 80 by 30 can hold.
  const Case cases[] = {
      {"fits at its size", "牛肉麵", {300, 60}, 40, 16, false},
      {"chinese shrinks over lines",
       "今天晚上要吃什麼好呢我們去夜市吃牛肉麵還是去吃火鍋好了",
       {160, 120},
       40,
       14,
       false},
      {"latin without spaces", "Supercalifragilisticexpialidoc", {120, 90}, 40, 14, false},
      {"latin with spaces", "spaghetti with meat balls and cheese", {150, 90}, 40, 14, false},
      {"mixed", "義大利麵pasta與提拉米蘇tiramisu好", {140, 100}, 40, 14, false},
      {"full-width marks",
       "「牛肉麵」，還是「火鍋」？都好！（隨便）。好，就這樣吧。",
       {150, 110},
       40,
       14,
       false},
      {"too long even small", "Supercalifragilisticexpialidoc", {80, 30}, 30, 16, true},
  };
  TestWorld tw;
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Text* t = content::MakeText(*canvas, c.what, content::Place::Center({0, 0}, c.box), c.text,
                                c.size, Color::Black(), TextAnchor::MiddleCenter);
    t->SetFitMinSize(c.least);
    EXPECT_TRUE(GlyphsInside(*t));
    EXPECT_LE(t->LaidOutSize(), c.size);
    EXPECT_GE(t->LaidOutSize(), c.least);
    EXPECT_EQ(t->LaidOutCut(), c.cut);
    const std::u32string drawn = Drawn(*t), whole = DecodeUtf8(c.text);
    if (c.cut) {
      // Must stop here on an empty result: back() would be undefined and size() - 1 would wrap
      // around.
      ASSERT_FALSE(drawn.empty());
      EXPECT_EQ(drawn.back(), U'…');
      // What stands before the ellipsis must be an unchanged beginning of the text. If "Super…"
      // were drawn, its first five characters would be compared and the sixth left out.
      EXPECT_EQ(whole.compare(0, drawn.size() - 1, drawn, 0, drawn.size() - 1), 0);
    } else {
      // Wrapping adds and drops no characters, so an uncut label still has its text in full.
      EXPECT_EQ(drawn, whole);
    }
    // No line starts with a closing mark or a space.
    for (const auto& line : t->Layout().lines) {
      char32_t first = t->Layout().quads[static_cast<size_t>(line.startCharIdx)].ch;
      EXPECT_EQ(std::u32string(U"，。、！？）」 ").find(first), std::u32string::npos)
          << static_cast<unsigned>(first);
    }
  }
}

TEST(TextFit, LatinBreaksAtSpacesFirst) {
  TestWorld tw;
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  Text* t = content::MakeText(*canvas, "t", content::Place::Center({0, 0}, {140, 200}),
                              "meat balls", 40, Color::Black(), TextAnchor::MiddleCenter);
  t->SetFitMinSize(40);  // no room to shrink: it has to break
  const TextLayout& l = t->Layout();
  ASSERT_EQ(l.lines.size(), 2u);
  // "meat " takes indexes 0 to 4: the space stays at the end of the first line.
  EXPECT_EQ(l.lines[1].startCharIdx, 5);  // "balls", not the middle of "meat"
  EXPECT_TRUE(GlyphsInside(*t));
}

TEST(TextFit, AWordTooLongForTheLineShrinksBeforeItIsBroken) {
  TestWorld tw;
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  // With 18 the word can shrink until it fits one line of 120. With 30, the label's own size,
  // there is no smaller size to try, so the break falls inside the word and wordBroken tells so.
  for (int least : {18, 30}) {
    SCOPED_TRACE(least);
    Text* t = content::MakeText(*canvas, "t", content::Place::Center({0, 0}, {120, 150}),
                                "Dumplings", 30, Color::Black(), TextAnchor::MiddleCenter);
    t->SetFitMinSize(least);
    const TextLayout& l = t->Layout();
    EXPECT_TRUE(GlyphsInside(*t));
    if (least < 30) {
      EXPECT_LT(t->LaidOutSize(), 30);
      EXPECT_EQ(l.lines.size(), 1u);
      EXPECT_FALSE(l.wordBroken);
    } else {
      // No room to shrink: broken inside, as a plain label would be.
      EXPECT_EQ(t->LaidOutSize(), 30);
      EXPECT_GE(l.lines.size(), 2u);
      EXPECT_TRUE(l.wordBroken);
    }
  }
}

TEST(TextFit, FollowsTheTextAndTheRectangle) {
  TestWorld tw;
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  Text* t = content::MakeText(*canvas, "t", content::Place::Center({0, 0}, {100, 70}),
                              "Supercalifragilistic", 40, Color::Black(), TextAnchor::MiddleCenter);
  t->SetFitMinSize(12);
  const int small = t->LaidOutSize();
  EXPECT_LT(small, 40);
  t->SetText("麵");
  // A short text goes back to the full 40: fitting starts from the font size each time, not from
  // the size kept before.
  EXPECT_EQ(t->LaidOutSize(), 40);
  t->SetText("Supercalifragilistic");
  // The text is the one that gave the small size, so the larger result can only come from the
  // wider rectangle.
  t->Transform().SetSizeDelta({400, 70});
  EXPECT_GT(t->LaidOutSize(), small);
  EXPECT_TRUE(GlyphsInside(*t));
  // Drawn at the size it was laid out at.
  std::vector<Batch> batches;
  t->Populate(batches);
  EXPECT_FALSE(batches.empty());
}

namespace {

// A glyph only measured has the box and advance it is later drawn with: fitting on measures
// picks the size whose drawn glyphs lie inside the rectangle.
TEST(TextFit, AMeasuredGlyphHasTheBoxItIsDrawnWith) {
  Fonts fonts;  // its own, so nothing here was drawn before
  ASSERT_TRUE(fonts.Ok());
  Font* font = fonts.Default().get();
  for (char32_t c : {U'A', U'g', U'麵', U'「', U'ก', U'ี', U'م', U'ש', U'ά', U'☺', U' '}) {
    // A glyph index means something only in the face that gave it, so the index, the measuring and
    // the drawing all go through this face, which may be a fallback.
    Font* face = font->FaceFor(c);
    ASSERT_NE(face, nullptr) << static_cast<unsigned>(c);
    const unsigned id = face->GlyphIndex(c);
    for (int size : {13, 28, 61}) {
      SCOPED_TRACE(std::to_string(static_cast<unsigned>(c)) + " at " + std::to_string(size));
      // Has to come before GlyphById: a page of -1 shows that the glyph was measured without being
      // put into a page.
      const Font::Glyph measured = face->GlyphMetrics(size, id);
      EXPECT_EQ(measured.page, -1);
      const Font::Glyph& drawn = face->GlyphById(size, id);
      EXPECT_EQ(measured.ink, drawn.ink);
      EXPECT_EQ(measured.ink, c != U' ');
      // Compared exactly, because a box even slightly larger when drawn could leave a rectangle
      // that it fitted when measured.
      EXPECT_EQ(measured.w, drawn.w);
      EXPECT_EQ(measured.h, drawn.h);
      EXPECT_EQ(measured.top, drawn.top);
      EXPECT_EQ(measured.left, drawn.left);
      EXPECT_EQ(measured.advance, drawn.advance);
    }
  }
}

// Fitting tries sizes on measures: only the size kept (and the font size, laid out first)
// has its glyphs drawn into the font's pages.
TEST(TextFit, OnlyTheSizeKeptIsDrawn) {
  struct Case {
    const char* what;
    std::string text;
    Vec2 box;
  };
  const Case cases[] = {
      {"shrinks", "今天晚上吃什麼好呢", {300, 90}},
      {"a fallback face shrinks", "ก๋วยเตี๋ยวเรือ น้ำตก", {300, 90}},
      {"cut at the least size", "今天晚上要吃什麼好呢我們去夜市吃牛肉麵還是火鍋", {130, 60}},
  };
  constexpr int kSize = 97, kLeast = 61;  // sizes no other label here uses
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // New for each case, so no page is left from an earlier one, and declared before the world, so
    // the fonts outlive the label that uses them.
    Fonts fonts;
    ASSERT_TRUE(fonts.Ok());
    TestWorld tw;
    Node* canvas = content::MakeCanvas(tw.world, "c", 0);
    Text* t = content::MakeText(*canvas, "t", content::Place::Center({0, 0}, c.box), c.text, kSize,
                                Color::Black(), TextAnchor::MiddleCenter);
    t->SetFont(fonts.Default());
    t->SetFitMinSize(kLeast);
    const int kept = t->LaidOutSize();
    EXPECT_LT(kept, kSize);
    EXPECT_TRUE(GlyphsInside(*t));
    // One label may draw from several faces, and each has its own pages, so every face behind a
    // visible glyph is checked once.
    std::vector<Font*> faces;
    for (const GlyphQuad& q : t->Mesh())
      if (q.visible && q.face && std::find(faces.begin(), faces.end(), q.face) == faces.end())
        faces.push_back(q.face);
    ASSERT_FALSE(faces.empty());
    for (Font* face : faces) {
      EXPECT_NE(face->Page(kept, 0), nullptr) << face->Path();
      // If 70 were kept, sizes 61 to 69 and 71 to 96 must have no first page. The loop ends before
      // kSize, whose glyphs are drawn before any smaller size is tried.
      for (int size = kLeast; size < kSize; ++size) {
        if (size == kept) continue;
        EXPECT_EQ(face->Page(size, 0), nullptr) << face->Path() << " " << size;
      }
    }
  }
}

}  // namespace
