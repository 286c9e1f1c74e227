/*
 * Checks how a Text turns a string into glyph quads: one quad per character, lines that break and
 * align inside the rectangle, and a hook that can change the quads before drawing. Layout gives
 * the quads as laid out, Mesh gives them after the hook, and Populate turns them into batches.
 * Positions are local to the rectangle's centre with y pointing up.
 */
#include <gtest/gtest.h>

#include "content/Kit.h"
#include "engine/Text.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// A label whose mesh hook shifts every quad, as a vertical label rewrites them.
class ShiftedText : public Text {
 protected:
  // Lowers all four corners by 1000, far more than layout could account for, so a quad that went
  // through the hook is easy to tell.
  void ModifyMesh(std::vector<GlyphQuad>& quads) override {
    for (auto& q : quads)
      for (auto& v : q.v) v.position.y -= 1000;
  }
};

TEST(Text, OneQuadPerCharacterInOrderWithBreaks) {
  TestWorld tw;
  // The glyph checks below mean nothing if the fonts failed to load.
  ASSERT_TRUE(testing_support::SharedFonts().Ok());
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  Text* t = content::MakeText(*canvas, "t", content::Place::Center({0, 0}, {600, 400}),
                              "今天 吃\n麵A", 40, Color::Black(), TextAnchor::UpperLeft);
  const TextLayout& l = t->Layout();
  // The space and the line break count too: five characters up to and including the break, so the
  // second line starts at index 5.
  ASSERT_EQ(l.characterCount, 7);
  ASSERT_EQ(l.quads.size(), 7u);
  ASSERT_EQ(l.lines.size(), 2u);
  EXPECT_EQ(l.lines[0].startCharIdx, 0);
  EXPECT_EQ(l.lines[1].startCharIdx, 5);
  // Space and line break are degenerate, the rest visible.
  for (int i : {2, 4}) {
    const auto& q = l.quads[static_cast<size_t>(i)];
    EXPECT_FALSE(q.visible);
    // Opposite corners coincide, so the quad covers no area, yet it keeps its index and later
    // characters stay aligned with theirs.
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
  // The 600 × 400 rectangle reaches from -300 to 300 and from 200 down to -200; half a pixel is
  // allowed for rounding.
  EXPECT_LE(q0.v[0].position.y, 200.5f);
  EXPECT_GE(q0.v[0].position.x, -300.5f);
}

TEST(Text, WrapsToTheRectangleAndAligns) {
  TestWorld tw;
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  Text* t = content::MakeText(*canvas, "t", content::Place::Center({0, 0}, {130, 400}),
                              "一二三四五六七", 40, Color::Black(), TextAnchor::MiddleCenter);
  const TextLayout& l = t->Layout();
  ASSERT_GE(l.lines.size(), 2u);
  for (const auto& line : l.lines) EXPECT_LE(line.width, 130.5f);
  // Centred: the first line's middle is the rectangle's middle.
  float left = l.quads[0].v[0].position.x;
  // The first line ends one character before the second begins.
  int lastOfLine = l.lines[1].startCharIdx - 1;
  float right = l.quads[static_cast<size_t>(lastOfLine)].v[1].position.x;
  EXPECT_NEAR((left + right) / 2, 0, 4);
  // Layout is asked for again after the change and must reflect it: without wrapping, all seven
  // characters fit on one line.
  t->SetHorizontalOverflow(HorizontalWrap::Overflow);
  EXPECT_EQ(t->Layout().lines.size(), 1u);
}

TEST(Text, MeshHookRewritesQuadsBeforeDrawing) {
  TestWorld tw;
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  Node* n = content::MakeNode(*canvas, "v", content::Place::Center({0, 0}, {300, 100}));
  auto* t = n->AddComponent<ShiftedText>();
  t->SetText("字");
  // Read from Layout, which does not include the hook's shift.
  float before = t->Layout().quads[0].v[0].position.y;
  EXPECT_NEAR(t->Mesh()[0].v[0].position.y, before - 1000, 1e-3f);
  std::vector<Batch> batches;
  t->Populate(batches);
  ASSERT_FALSE(batches.empty());
  // The drawn vertices are shifted by 1000 and not 2000, so asking for the mesh first must not
  // apply the hook twice.
  EXPECT_NEAR(batches[0].vertices[0].position.y, before - 1000, 1e-3f);
}

}  // namespace
