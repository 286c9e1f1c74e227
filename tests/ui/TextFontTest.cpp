/*
 * Checks how a label stacks its characters in columns by comparing two sets of quads it returns:
 * Layout(), the ordinary line, and Mesh(), the same glyphs after the vertical move. VerticalLabel
 * builds a world, a canvas and one label, and its At() turns a glyph's shift between the two sets
 * into the cell centre the tests compare. The vertical tests set the mode first and have the mesh
 * built before they read m_iRowMaxLength or m_iColumnLength. The last test stands apart and checks
 * that a scroll row passes its text on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Kit.h"
#include "support/TestWorld.h"
#include "ui/ScroText.h"
#include "ui/TextFont.h"

using engine::Vec2;
using testing_support::TestWorld;

namespace {

// Font size 20 in a 100 x 100 label: 5 rows and 5 columns of 20 px cells.
struct VerticalLabel {
  TestWorld tw;
  TextFont* label = nullptr;
  explicit VerticalLabel(const std::string& text, Vec2 size = {100, 100}) {
    engine::Node* canvas = content::MakeCanvas(tw.world, "c", 0);
    // The label sits away from the canvas centre, so a position that left out the label's own
    // place would not come out right by chance.
    engine::Node* n = content::MakeNode(*canvas, "label", content::Place::Center({30, -50}, size));
    label = n->AddComponent<TextFont>();
    label->SetFontSize(20);
    label->SetText(text);
  }
  // Centre of character i's cell (its advance by the line's height, moved with its glyph)
  // relative to the label's centre.
  Vec2 At(int i) {
    // A glyph's outline need not sit in the middle of its cell, so the cell's centre is worked out
    // on the line and then moved by the distance corner 0 travelled from Layout() to Mesh(). This
    // suits visible glyphs only: a hidden one has its corners collapsed.
    const auto& laid = label->Layout();
    const auto& from = laid.quads[static_cast<size_t>(i)];
    const auto& to = label->Mesh()[static_cast<size_t>(i)];
    const auto& cl = laid.clusters[static_cast<size_t>(from.cluster)];
    const auto& line = laid.lines[static_cast<size_t>(cl.line)];
    Vec2 c{cl.x + cl.width / 2 + to.v[0].position.x - from.v[0].position.x,
           line.topY - line.height / 2 + to.v[0].position.y - from.v[0].position.y};
    Vec2 mid = label->Transform().GetRect().center();
    return {c.x - mid.x, c.y - mid.y};
  }
};

TEST(TextFont, SevenCharactersInFiveRowsMakeTwoColumnsPlacedByTheSettings) {
  struct Case {
    bool toRight, middle;
    float firstColumnX, secondColumnX;
  };
  // Two 20 px columns centred on the label have their middles at -10 and 10. Against an edge, 50
  // from the centre, the first column's middle is 50 - 10 = 40 out and the second's is 20.
  const Case cases[] = {
      {false, true, 10, -10},   // centred on the label, advancing left
      {true, true, -10, 10},    // centred, advancing right
      {false, false, 40, 20},   // from the right edge
      {true, false, -40, -20},  // from the left edge
  };
  for (const Case& c : cases) {
    VerticalLabel v("一二三四五六七");
    v.label->SetVertical(true, c.toRight, c.middle);
    v.label->Mesh();
    // 100 / 20 gives 5 rows, so 7 characters fill one column and start a second.
    EXPECT_EQ(v.label->m_iRowMaxLength, 5);
    EXPECT_EQ(v.label->m_iColumnLength, 2);
    for (int i = 0; i < 7; ++i) {
      Vec2 p = v.At(i);
      EXPECT_NEAR(p.x, i < 5 ? c.firstColumnX : c.secondColumnX, 0.01f)
          << "char " << i << " toRight " << c.toRight << " middle " << c.middle;
      // Rows run down from 50 - 10 = 40 in steps of 20, and i % 5 goes back to the top for a new
      // column: character 6 is in row 1, at 20.
      EXPECT_NEAR(p.y, 40.0f - 20.0f * static_cast<float>(i % 5), 0.01f) << "char " << i;
    }
  }
}

TEST(TextFont, OverflowCharactersVanishWithoutMovingTheOthers) {
  // 40 x 40: two rows, two columns, four cells.
  VerticalLabel fits("一二三四", {40, 40});
  VerticalLabel over("一二三四五六", {40, 40});
  fits.label->SetVertical(true);
  over.label->SetVertical(true);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(over.At(i).x, fits.At(i).x, 0.01f) << i;
    EXPECT_NEAR(over.At(i).y, fits.At(i).y, 0.01f) << i;
    EXPECT_TRUE(over.label->Mesh()[static_cast<size_t>(i)].visible);
  }
  // Characters 4 and 5 keep their entries in the mesh, so indexes still match the text, but all
  // four corners lie on one point and leave no area to draw.
  for (int i = 4; i < 6; ++i) {
    const auto& q = over.label->Mesh()[static_cast<size_t>(i)];
    EXPECT_FALSE(q.visible) << i;
    for (const auto& vert : q.v) EXPECT_EQ(vert.position, q.v[0].position);
  }
  std::vector<engine::Batch> drawn;
  over.label->PopulatePlain(drawn);  // glyph by glyph, not the cached picture
  size_t quads = 0;
  // A glyph is four vertices, so this count shows that the two hidden ones are left out of the
  // batches.
  for (const auto& b : drawn) quads += b.vertices.size() / 4;
  EXPECT_EQ(quads, 4u);
}

TEST(TextFont, ALineBreakTakesACellOfItsOwnInTheSameColumn) {
  // The line break is character 1 and holds the second row, so the second ideograph is index 2 and
  // lands at 40 - 2 * 20 = 0.
  VerticalLabel v("一\n二");
  v.label->SetVertical(true, false, true);
  EXPECT_NEAR(v.At(0).y, 40, 0.01f);
  EXPECT_NEAR(v.At(2).y, 0, 0.01f);
  EXPECT_NEAR(v.At(2).x, v.At(0).x, 0.01f);
  EXPECT_EQ(v.label->m_iColumnLength, 1);
}

// A letter with its marks takes one cell, and they move with it.
TEST(TextFont, AThaiLetterAndItsMarksTakeOneCell) {
  // Four code points but two cells: the first letter, its vowel sign and its tone mark are quads 0
  // to 2, and the next letter is quad 3, in the second row at 20.
  VerticalLabel v("กี่ข");
  v.label->SetVertical(true, false, true);
  const auto& layout = v.label->Layout().quads;
  const auto& mesh = v.label->Mesh();
  ASSERT_EQ(mesh.size(), 4u);
  EXPECT_EQ(v.label->m_iColumnLength, 1);
  EXPECT_NEAR(v.At(0).y, 40, 0.01f);
  EXPECT_NEAR(v.At(3).y, 20, 0.01f);
  EXPECT_NEAR(v.At(3).x, v.At(0).x, 0.01f);
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_TRUE(mesh[i].visible) << i;
    // Comparing shifts rather than positions shows that the marks keep the places the line layout
    // gave them around their letter.
    EXPECT_EQ(mesh[i].v[0].position - layout[i].v[0].position,
              mesh[0].v[0].position - layout[0].v[0].position)
        << i;
  }
}

// Stacked in a column, Arabic letters take the forms they have alone; laid out in a line,
// they join.
TEST(TextFont, ArabicLettersInAColumnAreNotJoined) {
  VerticalLabel v("بيت");
  // Copies the glyph numbers out of the mesh, so the list taken before SetVertical still holds the
  // joined forms afterwards.
  auto glyphs = [&] {
    std::vector<unsigned> ids;
    for (const auto& q : v.label->Mesh()) ids.push_back(q.glyph);
    return ids;
  };
  const std::vector<unsigned> joined = glyphs();
  v.label->SetVertical(true, false, true);
  const std::vector<unsigned> stacked = glyphs();
  ASSERT_EQ(stacked.size(), 3u);
  const char* letters[] = {"ب", "ي", "ت"};
  for (size_t i = 0; i < 3; ++i) {
    // A label of one letter has no neighbour to join, so its glyph is the standalone form to
    // compare with.
    VerticalLabel alone(letters[i]);
    EXPECT_EQ(stacked[i], alone.label->Mesh()[0].glyph) << i;
    EXPECT_NE(joined[i], stacked[i]) << i;
  }
}

TEST(TextFont, ALabelLowerThanOneLineShowsNothingVertically) {
  // The box is 10 high and a cell is 20, so not even one row fits. The column count still comes
  // out as 1, not 0.
  VerticalLabel v("一二", {100, 10});
  v.label->SetVertical(true);
  for (const auto& q : v.label->Mesh()) EXPECT_FALSE(q.visible);
  EXPECT_EQ(v.label->m_iColumnLength, 1);
}

TEST(TextFont, HorizontalLayoutIsTheEngineLabelsAndHiddenLabelsAreRedoneWhenShown) {
  VerticalLabel v("一二三四五六七");
  const auto& layout = v.label->Layout().quads;
  const auto& mesh = v.label->Mesh();
  ASSERT_EQ(layout.size(), mesh.size());
  for (size_t i = 0; i < mesh.size(); ++i)
    EXPECT_EQ(mesh[i].v[0].position, layout[i].v[0].position);

  VerticalLabel hidden("一二三");
  hidden.label->GetNode().SetActive(false);
  hidden.label->SetVertical(true, false, true);
  // Without this call nothing would have been laid out while hidden, and the test would see only a
  // first layout. At() asks for the mesh again once the node is active, and that must give a
  // column.
  hidden.label->Mesh();  // laid out while inactive: left horizontal
  hidden.label->GetNode().SetActive(true);
  EXPECT_NEAR(hidden.At(1).x, hidden.At(0).x, 0.01f);
  EXPECT_NEAR(hidden.At(1).y, 20, 0.01f);
}

TEST(ScroText, ShowsTheRowsText) {
  TestWorld tw;
  engine::Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  auto* row = canvas->AddComponent<ScroText>();
  // The row writes into this text object, so it has to be set before SetChildData is called.
  row->m_Text = content::MakeText(*canvas, "t", content::Place::Center({0, 0}, {200, 40}), "", 20);
  IDynamicScrollChild& child = *row;
  child.SetChildData("午餐", 3);
  EXPECT_EQ(row->m_Text->GetText(), "午餐");
}

}  // namespace
