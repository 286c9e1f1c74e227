/*
 * Makes a small set of row objects once and gives them new texts whenever the scroll view reports
 * a first index. Initial measures one row, works out how many are needed and hands the view a
 * callback. UpdateData stores the count and the text source, then tells the view, which calls back
 * through UpdateListIndex into the binding loop. Row nodes and their IDynamicScrollChild pointers
 * sit in parallel vectors, indexed by place in the content. Data given before Initial is kept, but
 * Initial itself binds nothing, so UpdateData normally follows it.
 */
#include "ui/DynamicScrollVerticalManager.h"

#include <algorithm>
#include <cmath>

#include "engine/LayoutGroup.h"
#include "engine/Log.h"

namespace View {

namespace {
IDynamicScrollChild* ChildOf(engine::Node& row) {
  for (const auto& c : row.Components())
    if (auto* child = dynamic_cast<IDynamicScrollChild*>(c.get())) return child;
  return nullptr;
}
}  // namespace

void DynamicScrollVerticalManager::SetScrollView(DynamicScrollViewVertical* view) {
  m_DynamicScrollView =
      view ? view->Handle<DynamicScrollViewVertical>() : engine::Ref<DynamicScrollViewVertical>();
}

void DynamicScrollVerticalManager::SetContent(engine::Node* content) {
  m_Content = content ? content->Handle() : engine::Ref<engine::Node>();
}

void DynamicScrollVerticalManager::Initial(std::shared_ptr<engine::Template> rowTemplate) {
  if (rowTemplate) m_ScrollViewContentTemplate = std::move(rowTemplate);
  engine::Node* content = m_Content.Get();
  DynamicScrollViewVertical* view = m_DynamicScrollView.Get();
  if (!m_ScrollViewContentTemplate || !content || !view) {
    engine::Log::Error("scroll list " + GetNode().Path() +
                       ": no row template, view or content; the list is not set up");
    return;
  }
  if (Initialised()) return;  // rows are made once
  float viewHeight = Transform().GetRect().height;
  float spacing = 0;
  if (auto* layout = content->GetComponent<engine::VerticalLayoutGroup>())
    spacing = layout->Spacing();

  engine::Node* first = m_ScrollViewContentTemplate->Instantiate(*content);
  if (!first) {
    engine::Log::Error("scroll list " + GetNode().Path() + ": the row template made nothing");
    return;
  }
  // The pitch runs from one row's top to the next, so the layout's spacing counts as part of the
  // row.
  float h = first->Transform().GetRect().height + spacing;
  // Rows per viewport divide by the pitch: a flat row or viewport would make no list.
  std::string flat;
  if (!(h > 0))
    flat = "row template " + m_ScrollViewContentTemplate->Name() + " has no height (" +
           engine::ToText(h) + ")";
  else if (!(viewHeight > 0))
    flat = "the viewport has no height (" + engine::ToText(viewHeight) + ")";
  if (!flat.empty()) {
    engine::Log::Error("scroll list " + GetNode().Path() + ": " + flat +
                       "; the list is not set up");
    // The measured row goes and nothing is listed, so Initialised stays false and a later Initial
    // can try again.
    first->Destroy();
    return;
  }
  if (!ChildOf(*first))
    engine::Log::Warning("scroll list " + GetNode().Path() + ": row template " +
                         m_ScrollViewContentTemplate->Name() +
                         " has no IDynamicScrollChild; its rows show no data");
  rowPitch_ = h;
  // A viewport 500 high with a pitch of 120 gives ceil(4.17) = 5 visible rows and 7 row objects.
  m_iContentViewCount = static_cast<int>(std::ceil(viewHeight / h));
  m_iContentChildCount = m_iContentViewCount + 2;
  // 500 over a pitch of 120 leaves 20, so down becomes 120 + 100 = 220, which lines the last row
  // up with the viewport's bottom edge. A remainder that rounding leaves close to 0 or to h counts
  // as none.
  float r = std::fmod(viewHeight, h);
  m_ListChildObject.push_back(first->Handle());
  for (int i = 1; i < m_iContentChildCount; ++i) {
    engine::Node* row = m_ScrollViewContentTemplate->Instantiate(*content);
    if (row) m_ListChildObject.push_back(row->Handle());
  }
  // A row without the interface gets a null entry, which keeps both vectors in step; the binding
  // loop skips it.
  for (const auto& row : m_ListChildObject) m_ListChildInterface.push_back(ChildOf(*row.Get()));
  m_iContentChildCount = static_cast<int>(m_ListChildObject.size());
  // With a viewport that is a whole number of rows the bottom needs no extra offset.
  float down = h + (r > 1e-3f && h - r > 1e-3f ? h - r : 0);
  view->Initial(h, down, m_iContentViewCount, [this](int f) { UpdateListIndex(f); });
}

void DynamicScrollVerticalManager::UpdateData(std::vector<std::string> items) {
  const int count = static_cast<int>(items.size());
  // The size is read before the move takes the items; copies of the function share this one
  // vector.
  auto data = std::make_shared<const std::vector<std::string>>(std::move(items));
  UpdateData(count, [data](int i) { return (*data)[static_cast<size_t>(i)]; });
}

std::string DynamicScrollVerticalManager::Row(int i) const {
  return i >= 0 && i < m_iDataCount && m_RowText ? m_RowText(i) : std::string();
}

void DynamicScrollVerticalManager::UpdateData(int count, RowText rowText) {
  // Text source and count must be set before the view hears of the count, because
  // SetScrollDataCount calls back at once and the rows then ask for their texts. Without a text
  // source the count is 0, so a positive count means m_RowText can be called.
  m_RowText = std::move(rowText);
  m_iDataCount = m_RowText ? std::max(0, count) : 0;
  if (!Initialised()) return;
  if (m_iDataCount > 0)
    if (auto* view = m_DynamicScrollView.Get()) view->SetScrollDataCount(m_iDataCount);
  int c = static_cast<int>(m_ListChildObject.size());
  // With 5 visible rows and 3 items, rows 1 to 3 are switched on and 4 to 6 off. Row 0 is left
  // alone: it is the buffer that holds row 1 at the viewport's top.
  if (m_iContentViewCount < m_iDataCount) {
    for (const auto& row : m_ListChildObject)
      if (engine::Node* n = row.Get(); n && !n->ActiveSelf()) n->SetActive(true);
  } else {
    for (int i = 1; i < c; ++i)
      if (engine::Node* n = m_ListChildObject[static_cast<size_t>(i)].Get())
        n->SetActive(i <= m_iDataCount);
  }
}

void DynamicScrollVerticalManager::UpdateDataKeepingPlace(std::vector<std::string> items) {
  const int count = static_cast<int>(items.size());
  auto data = std::make_shared<const std::vector<std::string>>(std::move(items));
  UpdateDataKeepingPlace(count, [data](int i) { return (*data)[static_cast<size_t>(i)]; });
}

void DynamicScrollVerticalManager::UpdateDataKeepingPlace(int count, RowText rowText) {
  DynamicScrollViewVertical* view = m_DynamicScrollView.Get();
  if (!view || !Initialised() || m_iDataCount <= 0) {
    UpdateData(count, std::move(rowText));
    return;
  }
  // Read before the update, which may move the first index: growing from 20 to 25 items sends the
  // view to the bottom.
  const int above = view->ItemsAbove();
  UpdateData(count, std::move(rowText));
  if (m_iDataCount > 0) view->ShowFromTop(above);
}

void DynamicScrollVerticalManager::SetCurrentFirstIndexHighest() {
  if (auto* view = m_DynamicScrollView.Get()) view->SetCurrentFirstIndexHighest();
}

void DynamicScrollVerticalManager::SetCurrentFirstIndexLowest() {
  if (auto* view = m_DynamicScrollView.Get()) view->SetCurrentFirstIndexLowest();
}

std::vector<engine::Node*> DynamicScrollVerticalManager::GetListChildObject() const {
  std::vector<engine::Node*> out;
  for (const auto& row : m_ListChildObject)
    if (engine::Node* n = row.Get()) out.push_back(n);
  return out;
}

void DynamicScrollVerticalManager::UpdateListIndex(int first) {
  m_iFirstIndex = first;
  UpdateAllChildData();
}

// With 20 items and a first index of 19, buffer row 0 gets item 19, row 1 item 0 and row 2 item 1.
// When the items do not outnumber the visible rows, the first index is ignored and row i shows
// item i - 1.
void DynamicScrollVerticalManager::UpdateAllChildData() {
  int n = m_iDataCount;
  if (n <= 0) return;
  int c = static_cast<int>(m_ListChildInterface.size());
  if (m_iContentViewCount < n) {
    for (int i = 0; i < c; ++i) {
      int d = DynamicScrollViewVertical::Wrap(static_cast<long long>(i) + m_iFirstIndex, n);
      if (auto* child = m_ListChildInterface[static_cast<size_t>(i)])
        child->SetChildData(m_RowText(d), d);
    }
  } else {
    for (int i = 1; i <= n && i < c; ++i)
      if (auto* child = m_ListChildInterface[static_cast<size_t>(i)])
        child->SetChildData(m_RowText(i - 1), i - 1);
  }
}

}  // namespace View
