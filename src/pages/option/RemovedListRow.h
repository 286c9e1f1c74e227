#pragma once

#include <functional>
#include <string>

#include "audio/CustomButton.h"
#include "engine/Node.h"
#include "engine/Text.h"

// What a chooser item past the lists shows: the title of the recently removed section, or
// one removed list with when it went.
struct SectionRow {
  enum class Kind { None, Title, Removed };
  Kind kind = Kind::None;
  std::string text;
  std::string detail;
};

// The face a chooser row puts on for the recently removed section: while it shows, the row's
// own parts are hidden and a tap on it restores the list.
class RemovedListRow : public engine::Component {
 public:
  engine::Node* m_TitleFace = nullptr;
  engine::Text* m_TitleText = nullptr;
  engine::Text* m_HintText = nullptr;
  CustomButton* m_RestoreButton = nullptr;
  engine::Text* m_NameText = nullptr;
  engine::Text* m_WhenText = nullptr;
  // rowOf: what chooser item index is (a list of the bank is Kind::None); restore: called
  // with the item tapped.
  void Init(std::function<SectionRow(int)> rowOf, std::function<void(int)> restore);

  // Shows item index when it belongs to the section and says so; otherwise takes the face
  // off, shows the row's own parts again and returns false.
  bool Bind(int index);
  bool Showing() const { return showing_; }
  int Index() const { return index_; }

 private:
  void ShowRowParts(bool show);
  std::function<SectionRow(int)> m_RowOf;
  std::function<void(int)> m_OnRestore;
  bool showing_ = false;
  bool bound_ = false;
  int index_ = -1;
};
