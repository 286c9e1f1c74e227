#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "ui/DynamicScrollViewVertical.h"
#include "ui/IDynamicScrollChild.h"

namespace View {

// A vertical list of strings of any length shown with v + 2 row objects (v rows fit the
// viewport, one buffer above and one below) that are re-bound to data as the user drags.
// Sits on the list's viewport; the content holds the rows in a vertical layout. Give the
// viewport an engine::RectMask so that the buffer rows neither show nor take touches.
class DynamicScrollVerticalManager : public engine::Component {
 public:
  using DUpdateListIndex = DynamicScrollViewVertical::DUpdateListIndex;
  // The text of data item i, asked only for the items a row shows.
  using RowText = std::function<std::string(int)>;

  // Scene wiring: the row template, the scroll view and the content node.
  void SetScrollViewContentTemplate(std::shared_ptr<engine::Template> t) {
    m_ScrollViewContentTemplate = std::move(t);
  }
  void SetScrollView(DynamicScrollViewVertical* view);
  void SetContent(engine::Node* content);

  // Makes the rows; a null template keeps the stored one. Refused (logged, no rows) when
  // there is no template, view or content, or when a row has no height.
  void Initial(std::shared_ptr<engine::Template> rowTemplate = nullptr);
  bool Initialised() const { return !m_ListChildObject.empty(); }
  void UpdateData(std::vector<std::string> items);
  // count items whose texts are made as rows show them: a long list costs what fits on screen.
  void UpdateData(int count, RowText rowText);
  // New data with the list where the user had it: as many items above the first row shown.
  void UpdateDataKeepingPlace(std::vector<std::string> items);
  void UpdateDataKeepingPlace(int count, RowText rowText);
  void SetCurrentFirstIndexHighest();
  void SetCurrentFirstIndexLowest();
  // The row objects, in content order.
  std::vector<engine::Node*> GetListChildObject() const;
  DynamicScrollViewVertical* GetDynamicScrollViewVertical() const {
    return m_DynamicScrollView.Get();
  }
  // The view's callback: stores first and re-binds every row.
  void UpdateListIndex(int first);

  int ContentViewCount() const { return m_iContentViewCount; }
  int ContentChildCount() const { return m_iContentChildCount; }
  int DataCount() const { return m_iDataCount; }
  int FirstIndex() const { return m_iFirstIndex; }
  float RowPitch() const { return rowPitch_; }
  // The text of data item i (empty outside the data).
  std::string Row(int i) const;

 private:
  void UpdateAllChildData();

  std::shared_ptr<engine::Template> m_ScrollViewContentTemplate;
  engine::Ref<DynamicScrollViewVertical> m_DynamicScrollView;
  engine::Ref<engine::Node> m_Content;
  int m_iContentViewCount = 0;
  int m_iContentChildCount = 0;
  RowText m_RowText;
  int m_iDataCount = 0;
  std::vector<engine::Ref<engine::Node>> m_ListChildObject;
  std::vector<IDynamicScrollChild*> m_ListChildInterface;
  int m_iFirstIndex = 0;
  float rowPitch_ = 0;
};

}  // namespace View
