#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "ui/DynamicScrollVerticalManager.h"

namespace {

using engine::Node;
using engine::Vec2;
using View::DynamicScrollVerticalManager;

constexpr float kDt = 1.0f / 30.0f;

// A row that remembers what it was told to show.
class ProbeRow : public engine::Component, public IDynamicScrollChild {
 public:
  std::string text;
  int index = -100;
  void SetChildData(const std::string& t, int i) override {
    text = t;
    index = i;
  }
};

std::vector<std::string> Items(int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back("item " + std::to_string(i));
  return out;
}

// A viewport of the given height in the middle of the screen, a content anchored at its top
// with a vertical layout, and rows of the given height.
struct ListSetup {
  engine::World world;
  Node* canvas = Node::Create(world, "Canvas");
  Node* viewport = Node::Create(world, "Viewport", canvas);
  Node* content = Node::Create(world, "Content", viewport);
  DynamicScrollViewVertical* view = nullptr;
  DynamicScrollVerticalManager* list = nullptr;
  engine::PointerEventData e;

  explicit ListSetup(float viewHeight, float rowHeight = 100, bool loop = true) {
    canvas->AddComponent<engine::Canvas>();
    viewport->Transform().SetSize({300, viewHeight});
    content->Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    content->Transform().SetPivot({0.5f, 1});
    content->Transform().SetSize({300, 1000});
    content->AddComponent<engine::VerticalLayoutGroup>();
    view = viewport->AddComponent<DynamicScrollViewVertical>();
    view->SetContent(content);
    view->SetLoop(loop);
    list = viewport->AddComponent<DynamicScrollVerticalManager>();
    list->SetScrollView(view);
    list->SetContent(content);
    auto tpl = std::make_shared<engine::Template>("Row", [rowHeight](Node& parent) {
      Node* row = Node::Create(parent.GetWorld(), "Row", &parent);
      row->Transform().SetSize({300, rowHeight});
      row->AddComponent<ProbeRow>();
      return row;
    });
    list->Initial(tpl);
    world.Step(1, kDt);
  }

  ProbeRow& Row(int i) const {
    return *list->GetListChildObject().at(static_cast<size_t>(i))->GetComponent<ProbeRow>();
  }
  bool Active(int i) const {
    return list->GetListChildObject().at(static_cast<size_t>(i))->ActiveSelf();
  }
  float Y() const { return content->Transform().anchoredPosition().y; }
  static Vec2 Screen(float localY) { return {360, 640 + localY}; }

  // A drag by dy reference pixels (y up: positive pushes the content up), in one move or in
  // several equal frames.
  void Drag(float dy, int frames = 1) {
    e = {};
    e.pressPosition = e.position = Screen(0);
    view->OnInitializePotentialDrag(e);
    e.dragging = true;
    view->OnBeginDrag(e);
    for (int i = 1; i <= frames; ++i) {
      e.position = Screen(dy * static_cast<float>(i) / static_cast<float>(frames));
      view->OnDrag(e);
      world.Step(1, kDt);
    }
    view->OnEndDrag(e);
    view->StopMovement();
  }
};

TEST(DynamicScrollList, RowCountsAndBottomOffsetFollowTheViewport) {
  struct Case {
    float viewHeight, rowHeight;
    int visible;
    float down;
  };
  // A viewport of whole rows needs no extra bottom offset; a partial last row does.
  for (const Case& c : {Case{400, 100, 4, 100}, Case{450, 100, 5, 150}, Case{90, 100, 1, 110}}) {
    ListSetup s(c.viewHeight, c.rowHeight);
    SCOPED_TRACE(c.viewHeight);
    EXPECT_EQ(s.list->ContentViewCount(), c.visible);
    EXPECT_EQ(s.list->ContentChildCount(), c.visible + 2);
    EXPECT_EQ(s.list->GetListChildObject().size(), static_cast<size_t>(c.visible + 2));
    EXPECT_FLOAT_EQ(s.view->ContentDownDefaultPosition().y, c.down);
    EXPECT_FLOAT_EQ(s.Y(), c.rowHeight);
  }
}

TEST(DynamicScrollList, RowsShowConsecutiveItemsWithoutNegativeIndices) {
  ListSetup s(400);  // v = 4, c = 6
  s.list->UpdateData(Items(1000000));
  // New data jumps to the bottom: the last visible row (row object v) shows the last item.
  EXPECT_EQ(s.Row(4).index, 999999);
  s.list->SetCurrentFirstIndexHighest();
  EXPECT_EQ(s.view->CurrentFirstIndex(), 999999);
  // The buffer above the top shows the last item, the first visible row item 0.
  EXPECT_EQ(s.Row(0).index, 999999);
  EXPECT_EQ(s.Row(1).index, 0);
  EXPECT_EQ(s.Row(1).text, "item 0");
  EXPECT_EQ(s.Row(5).index, 4);
}

TEST(DynamicScrollList, AppendingToAScrolledListShowsTheNewItemInTheLastVisibleRow) {
  for (bool loop : {true, false}) {
    SCOPED_TRACE(loop);
    ListSetup s(400, 100, loop);
    s.list->UpdateData(Items(10));
    s.list->SetCurrentFirstIndexHighest();
    s.Drag(300);
    ASSERT_EQ(s.Row(1).index, 3);
    s.list->UpdateData(Items(11));
    EXPECT_EQ(s.Row(4).index, 10);
    EXPECT_EQ(s.Row(4).text, "item 10");
    EXPECT_EQ(s.Row(1).index, 7);
  }
}

TEST(DynamicScrollList, OneRowDragUpFromTheTopShowsItemOneFirst) {
  ListSetup s(400);
  s.list->UpdateData(Items(10));
  s.list->SetCurrentFirstIndexHighest();
  s.Drag(100, 4);
  EXPECT_EQ(s.view->CurrentFirstIndex(), 0);
  EXPECT_EQ(s.Row(1).index, 1);
  EXPECT_NEAR(s.Y(), 100, 1e-3);
}

TEST(DynamicScrollList, LoopingDragDownFromTheTopShowsTheLastItemAboveTheFirst) {
  ListSetup s(400, 100, true);
  s.list->UpdateData(Items(10));
  s.list->SetCurrentFirstIndexHighest();
  s.Drag(-100, 5);
  EXPECT_EQ(s.Row(1).index, 9);
  EXPECT_EQ(s.Row(2).index, 0);
}

TEST(DynamicScrollList, LoopingFastDragPastTheFirstItemWrapsByTheWholeDistance) {
  ListSetup s(400, 100, true);
  s.list->UpdateData(Items(10));
  s.list->SetCurrentFirstIndexHighest();
  s.Drag(100);  // first 0: row 1 shows item 1
  ASSERT_EQ(s.view->CurrentFirstIndex(), 0);
  s.Drag(-300);  // three rows down in one move
  EXPECT_EQ(s.view->CurrentFirstIndex(), 7);
  EXPECT_EQ(s.Row(1).index, 8);
}

TEST(DynamicScrollList, NonLoopingPullAtEitherEndStaysAtItsRestingPlace) {
  ListSetup s(450, 100, false);  // v = 5, c = 7, bottom offset 150
  s.list->UpdateData(Items(20));
  s.list->SetCurrentFirstIndexHighest();
  s.Drag(-230, 3);
  EXPECT_EQ(s.view->CurrentFirstIndex(), 19);
  EXPECT_EQ(s.Row(1).index, 0);
  EXPECT_FLOAT_EQ(s.Y(), 100);

  s.list->SetCurrentFirstIndexLowest();
  ASSERT_EQ(s.view->CurrentFirstIndex(), s.view->LowestIndex());
  s.Drag(240, 3);
  EXPECT_EQ(s.view->CurrentFirstIndex(), s.view->LowestIndex());
  EXPECT_EQ(s.Row(5).index, 19);
  EXPECT_FLOAT_EQ(s.Y(), 150);
}

TEST(DynamicScrollList, NonLoopingDragStopsAtTheBottomInsteadOfWrapping) {
  ListSetup s(400, 100, false);  // v = 4, c = 6, lowest = 20 + 1 - 6 = 15
  s.list->UpdateData(Items(20));
  s.list->SetCurrentFirstIndexHighest();
  s.Drag(2500, 25);
  EXPECT_EQ(s.view->CurrentFirstIndex(), 15);
  EXPECT_EQ(s.Row(4).index, 19);
  EXPECT_EQ(s.Row(5).index, 0);  // the buffer below, out of view
  EXPECT_FLOAT_EQ(s.Y(), 100);   // whole rows: no extra bottom offset
}

TEST(DynamicScrollList, DragOfTwoAndAHalfRowsAdvancesTwoAndLeavesHalfARow) {
  for (int frames : {1, 6}) {
    SCOPED_TRACE(frames);
    ListSetup s(400);
    s.list->UpdateData(Items(50));
    s.list->SetCurrentFirstIndexHighest();
    s.Drag(100);
    ASSERT_EQ(s.view->CurrentFirstIndex(), 0);
    s.Drag(250, frames);
    EXPECT_EQ(s.view->CurrentFirstIndex(), 2);
    EXPECT_NEAR(s.Y(), 100 + 50, 1e-3);
    EXPECT_EQ(s.Row(1).index, 3);
  }
}

TEST(DynamicScrollList, ShrinkingAScrolledNonLoopingListSoAllFitReturnsToTheTop) {
  ListSetup s(400, 100, false);
  s.list->UpdateData(Items(20));
  s.list->SetCurrentFirstIndexHighest();
  s.Drag(800, 8);
  ASSERT_EQ(s.view->CurrentFirstIndex(), 7);
  s.list->UpdateData(Items(3));
  EXPECT_EQ(s.view->CurrentFirstIndex(), -1);
  EXPECT_FLOAT_EQ(s.Y(), 100);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(s.Active(i));
    EXPECT_EQ(s.Row(i).index, i - 1);
  }
  EXPECT_FALSE(s.Active(4));
  EXPECT_FALSE(s.Active(5));
  // Too few rows to scroll: a drag moves nothing.
  s.Drag(300, 3);
  EXPECT_EQ(s.Row(1).index, 0);
  EXPECT_FLOAT_EQ(s.Y(), 100);
}

TEST(DynamicScrollList, AfterTheListShrinksTheWheelMovesOnFromWhereTheContentRests) {
  ListSetup s(450, 100, false);  // v = 5, c = 7, bottom offset 150
  s.list->UpdateData(Items(20));
  s.list->SetCurrentFirstIndexHighest();
  s.Drag(600, 6);
  ASSERT_EQ(s.view->CurrentFirstIndex(), 5);
  s.list->UpdateData(Items(10));  // first 5 is past the new bottom (4): the list rests there
  ASSERT_EQ(s.view->CurrentFirstIndex(), 4);
  ASSERT_FLOAT_EQ(s.Y(), 150);
  engine::PointerEventData e;
  e.position = ListSetup::Screen(0);
  s.view->OnScroll(e, 1);  // one notch: 40 px, less than a row
  EXPECT_EQ(s.view->CurrentFirstIndex(), 4);
  EXPECT_EQ(s.Row(5).index, 9);
}

TEST(DynamicScrollList, AnEmptyListHidesItsRowsAndKeepsTheViewsCount) {
  ListSetup s(400);
  s.list->UpdateData(Items(8));
  s.list->UpdateData({});
  for (int i = 1; i < 6; ++i) EXPECT_FALSE(s.Active(i)) << i;
  EXPECT_EQ(s.view->ScrollDataCount(), 8);
  s.Drag(250, 2);  // nothing to bind: no crash, no row comes back
  EXPECT_FALSE(s.Active(1));
}

TEST(DynamicScrollList, AFlatTemplateOrViewportIsRefusedWithALogLine) {
  struct Case {
    float viewHeight, rowHeight;
    const char* line;
  };
  for (const Case& c : {Case{400, 0, "row template Row has no height"},
                        Case{0, 100, "the viewport has no height"}}) {
    SCOPED_TRACE(c.line);
    engine::LogCapture log;
    ListSetup s(c.viewHeight, c.rowHeight);
    EXPECT_TRUE(log.Contains(c.line));
    EXPECT_FALSE(s.list->Initialised());
    s.list->UpdateData(Items(5));
    s.Drag(250, 2);
    EXPECT_TRUE(s.list->GetListChildObject().empty());
  }
}

}  // namespace
