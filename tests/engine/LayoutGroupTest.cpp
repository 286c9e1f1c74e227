/*
 * Checks where vertical and grid layout groups put their children and how tall they make
 * themselves. The table-driven tests build a small node tree, configure a group, call LayOut()
 * directly and compare each child's rectangle with numbers worked out by hand. Two more fit the
 * group's height to its contents. The last two leave the layout to World::Step(), to show which
 * changes trigger it and which do not.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/LayoutGroup.h"
#include "engine/World.h"

namespace {

using engine::GridLayoutGroup;
using engine::Node;
using engine::Padding;
using engine::TextAnchor;
using engine::Vec2;
using engine::VerticalLayoutGroup;

// A child's rectangle as offsets from the group's top-left corner (y grows downward) and size.
struct Placed {
  float x, y, w, h;
};

// Both rectangles are relative to their own node's pivot with y growing upward, so the child's
// edges are moved into the group's space before they are measured from its left and top edges. In
// a 300 x 400 group with a centre pivot, a centred-pivot 100 x 50 child at (-90, 170) has left
// -140 and top 195, giving (-140 + 150, 200 - 195) = (10, 5).
Placed PlacedIn(const Node& group, const Node& child) {
  engine::Rect g = group.Transform().GetRect();
  engine::Rect c = child.Transform().GetRect();
  engine::Vec3 p = child.Transform().LocalPosition();
  float left = p.x + c.x, top = p.y + c.y + c.height;
  return {left - g.x, g.y + g.height - top, c.width, c.height};
}

void ExpectPlaced(const Node& group, const Node& child, Placed want) {
  Placed got = PlacedIn(group, child);
  EXPECT_NEAR(got.x, want.x, 1e-3) << child.Name();
  EXPECT_NEAR(got.y, want.y, 1e-3) << child.Name();
  EXPECT_NEAR(got.w, want.w, 1e-3) << child.Name();
  EXPECT_NEAR(got.h, want.h, 1e-3) << child.Name();
}

// world must stay declared before group, whose initialiser creates a node in it.
struct LayoutFixture : ::testing::Test {
  engine::World world;
  Node* group = Node::Create(world, "Group");

  Node* AddChild(const char* name, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    Node* c = Node::Create(world, name, group);
    c->Transform().SetPivot(pivot);
    c->Transform().SetSize(size);
    return c;
  }
};

struct VerticalCase {
  const char* name;
  TextAnchor alignment;
  bool controlWidth;
  bool forceExpand;
  Placed first, second;
};

// Group 300 x 400, padding left 10 right 20 top 5 bottom 15, spacing 7; children 100 x 50
// and 400 x 30 (wider than the inner width of 270).
const VerticalCase kVerticalCases[] = {
    {"upper left", TextAnchor::UpperLeft, false, false, {10, 5, 100, 50}, {10, 62, 400, 30}},
    {"middle center",
     TextAnchor::MiddleCenter,
     false,
     false,
     {95, 151.5f, 100, 50},
     {-55, 208.5f, 400, 30}},
    {"lower right",
     TextAnchor::LowerRight,
     false,
     false,
     {180, 298, 100, 50},
     {-120, 355, 400, 30}},
    {"control width, expand",
     TextAnchor::UpperRight,
     true,
     true,
     {10, 5, 270, 50},
     {10, 62, 270, 30}},
    {"control width, no expand",
     TextAnchor::UpperCenter,
     true,
     false,
     {95, 5, 100, 50},
     {10, 62, 270, 30}},
};

// For middle centre, children and spacing take 50 + 7 + 30 = 87 of the inner height 380, so A
// starts at 5 + (380 - 87) / 2 = 151.5. B is wider than the inner width but still centred, at 10 +
// (270 - 400) / 2 = -55.
TEST(LayoutGroup, VerticalPositionsByAlignmentAndWidthControl) {
  for (const auto& c : kVerticalCases) {
    SCOPED_TRACE(c.name);
    engine::World w;
    Node* g = Node::Create(w, "Group");
    g->Transform().SetSize({300, 400});
    Node* a = Node::Create(w, "A", g);
    a->Transform().SetSize({100, 50});
    Node* b = Node::Create(w, "B", g);
    b->Transform().SetPivot({0, 1});
    b->Transform().SetAnchors({0, 0}, {1, 0});  // stretched: the layout keeps its size
    // The anchors span the group's width, so the delta is added to it: 300 + 100 = 400. Vertically
    // they coincide, so 30 is the height itself.
    b->Transform().SetSizeDelta({100, 30});
    // An inactive child must take neither room nor spacing; one extra gap of 7 would shift the
    // middle and lower cases.
    Node* hidden = Node::Create(w, "Hidden", g);
    hidden->SetActive(false);
    auto* layout = g->AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({10, 20, 5, 15});
    layout->SetSpacing(7);
    layout->SetChildAlignment(c.alignment);
    layout->SetChildControlWidth(c.controlWidth);
    layout->SetChildForceExpandWidth(c.forceExpand);
    layout->LayOut();
    ExpectPlaced(*g, *a, c.first);
    ExpectPlaced(*g, *b, c.second);
  }
}

// With the pivot on the top edge, shrinking from 1000 to 120 must move only the bottom edge, so
// the local y stays the same.
TEST_F(LayoutFixture, VerticalFitsHeightToChildrenKeepingThePivot) {
  group->Transform().SetPivot({0.5f, 1});
  group->Transform().SetSize({200, 1000});
  Node* a = AddChild("A", {50, 40});
  Node* b = AddChild("B", {50, 60});
  auto* layout = group->AddComponent<VerticalLayoutGroup>();
  layout->SetPadding({0, 0, 4, 6});
  layout->SetSpacing(10);
  layout->SetFitHeightToChildren(true);
  float topBefore = group->Transform().LocalPosition().y;
  layout->LayOut();
  EXPECT_FLOAT_EQ(group->Transform().Size().y, 4 + 40 + 10 + 60 + 6);
  EXPECT_FLOAT_EQ(group->Transform().LocalPosition().y, topBefore);
  ExpectPlaced(*group, *a, {0, 4, 50, 40});
  ExpectPlaced(*group, *b, {0, 54, 50, 60});
}

struct GridCase {
  const char* name;
  float width;
  GridLayoutGroup::Constraint constraint;
  int count;
  TextAnchor alignment;
  int columns;
  Vec2 start;  // the first cell's offset
};

// Padding 10 all round, cell 100 x 50, spacing 5 x 8, five children, height 400.
const GridCase kGridCases[] = {
    {"flexible, three fit exactly",
     330,
     GridLayoutGroup::Constraint::Flexible,
     0,
     TextAnchor::UpperLeft,
     3,
     {10, 10}},
    {"flexible, a pixel short of three",
     329,
     GridLayoutGroup::Constraint::Flexible,
     0,
     TextAnchor::UpperLeft,
     2,
     {10, 10}},
    {"flexible, narrower than a cell",
     50,
     GridLayoutGroup::Constraint::Flexible,
     0,
     TextAnchor::UpperLeft,
     1,
     {10, 10}},
    {"fixed two columns",
     600,
     GridLayoutGroup::Constraint::FixedColumnCount,
     2,
     TextAnchor::UpperLeft,
     2,
     {10, 10}},
    // Block of 205 x 166 centred in the inner 310 x 380.
    {"fixed two columns, centred",
     330,
     GridLayoutGroup::Constraint::FixedColumnCount,
     2,
     TextAnchor::MiddleCenter,
     2,
     {62.5f, 117}},
};

// A flexible grid takes as many columns as fit, but at least one. Width 330 leaves 310 inside,
// exactly 3 * 100 + 2 * 5; at 329 the third column no longer fits.
TEST(LayoutGroup, GridPositionsByColumnRule) {
  for (const auto& c : kGridCases) {
    SCOPED_TRACE(c.name);
    engine::World w;
    Node* g = Node::Create(w, "Grid");
    g->Transform().SetSize({c.width, 400});
    std::vector<Node*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(Node::Create(w, "Cell" + std::to_string(i), g));
    auto* grid = g->AddComponent<GridLayoutGroup>();
    grid->SetPadding({10, 10, 10, 10});
    grid->SetCellSize({100, 50});
    grid->SetSpacing({5, 8});
    grid->SetConstraint(c.constraint);
    // A count of 0 marks the flexible cases, which leave the constraint count unset.
    if (c.count) grid->SetConstraintCount(c.count);
    grid->SetChildAlignment(c.alignment);
    grid->LayOut();
    EXPECT_EQ(grid->ColumnCount(), c.columns);
    for (int i = 0; i < 5; ++i) {
      // Cells fill row by row, one cell plus spacing apart (105 and 58). With three columns, cell
      // 4 is in column 1, row 1, at (115, 68).
      Placed want{c.start.x + static_cast<float>(i % c.columns) * 105,
                  c.start.y + static_cast<float>(i / c.columns) * 58, 100, 50};
      ExpectPlaced(*g, *kids[static_cast<size_t>(i)], want);
    }
  }
}

// Width 330 holds three columns, so seven cells need three rows. The children's own 1 x 1 size
// must not count, only the cell size.
TEST_F(LayoutFixture, GridFitsHeightToItsRows) {
  group->Transform().SetSize({330, 10});
  for (int i = 0; i < 7; ++i) AddChild("Cell", {1, 1});
  auto* grid = group->AddComponent<GridLayoutGroup>();
  grid->SetPadding({10, 10, 10, 10});
  grid->SetCellSize({100, 50});
  grid->SetSpacing({5, 8});
  grid->SetFitHeightToChildren(true);
  grid->LayOut();
  EXPECT_FLOAT_EQ(group->Transform().Size().y, 10 + 3 * 50 + 2 * 8 + 10);
}

TEST_F(LayoutFixture, FrameHookLaysOutWhenChildrenChange) {
  group->Transform().SetSize({200, 400});
  Node* a = AddChild("A", {50, 40});
  auto* layout = group->AddComponent<VerticalLayoutGroup>();
  layout->SetSpacing(10);
  world.Step();
  ExpectPlaced(*group, *a, {0, 0, 50, 40});
  EXPECT_FALSE(layout->NeedsLayout());

  Node* b = AddChild("B", {50, 20});
  EXPECT_TRUE(layout->NeedsLayout());
  world.Step();
  ExpectPlaced(*group, *b, {0, 50, 50, 20});

  // Without A, its height and the spacing after it both disappear, so B moves to the top.
  a->SetActive(false);
  world.Step();
  ExpectPlaced(*group, *b, {0, 0, 50, 20});

  a->SetActive(true);
  a->Transform().SetSize({50, 100});  // resized: the next one moves down
  world.Step();
  ExpectPlaced(*group, *b, {0, 110, 50, 20});

  // A child moved by something else (a tween) stays where it was put until the group is
  // marked dirty.
  b->Transform().SetAnchoredPosition({33, -333});
  world.Step();
  EXPECT_EQ(b->Transform().anchoredPosition(), (Vec2{33, -333}));
  layout->SetDirty();
  world.Step();
  ExpectPlaced(*group, *b, {0, 110, 50, 20});
}

TEST_F(LayoutFixture, DestroyedChildLeavesTheLayout) {
  group->Transform().SetSize({200, 400});
  Node* a = AddChild("A", {50, 40});
  Node* b = AddChild("B", {50, 20});
  group->AddComponent<VerticalLayoutGroup>();
  world.Step();
  ExpectPlaced(*group, *b, {0, 40, 50, 20});
  a->Destroy();
  world.Step();  // gone at the end of this frame
  // A still exists while the previous step runs, so it takes a second frame to lay out the group
  // without it.
  world.Step();
  ExpectPlaced(*group, *b, {0, 0, 50, 20});
}

}  // namespace
