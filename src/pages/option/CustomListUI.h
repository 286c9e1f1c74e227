#pragma once

#include <functional>
#include <string>

#include "audio/CustomButton.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "pages/option/OpitionUI.h"
#include "pages/option/OptionDelegates.h"
#include "pages/option/RemovedListRow.h"
#include "ui/IDynamicScrollChild.h"

// A row of the list chooser: the list's button with its name, and one small button (edit or
// remove, by the chooser's mode). Lists the chosen game cannot play carry a mark. A list that
// was played shows its last result under its name and a history button.
class CustomListUI : public engine::Component, public IDynamicScrollChild {
 public:
  CustomButton* m_ListButton = nullptr;
  engine::Text* m_ListButtonText = nullptr;
  CustomButton* m_RemoveButton = nullptr;
  CustomButton* m_EditorButton = nullptr;
  engine::Image* m_UnplayableMark = nullptr;
  bool m_bInitListener = false;
  int m_iIndex = 0;
  DIndexButtonListener m_ButtonListener;
  DIndexButtonListener m_SmallButtonListener;
  // Whether list index can be played by the chosen game; none: every list can.
  std::function<bool(int)> m_Playable;
  engine::Text* m_LastResultText = nullptr;
  CustomButton* m_HistoryButton = nullptr;
  // Where the name and the mark go on a row without and with a last result.
  struct Spot {
    engine::Vec2 position;
    engine::Vec2 size;
  };
  Spot m_NameAlone, m_NameRaised, m_MarkAlone, m_MarkBadge;
  // The line under the name for list index; empty: the list has no result yet.
  std::function<std::string(int)> m_LastResult;
  DIndexButtonListener m_HistoryListener;
  // The badge of a list that plays without repeats; whether list index does.
  engine::Image* m_NoRepeatBadge = nullptr;
  std::function<bool(int)> m_NoRepeat;
  bool ShowsNoRepeat() const { return m_NoRepeatBadge && m_NoRepeatBadge->GetNode().ActiveSelf(); }
  // The face the row wears for the recently removed section; none: the row shows lists only.
  RemovedListRow* m_SectionFace = nullptr;

  void Init(DIndexButtonListener button, DIndexButtonListener smallButton);
  void SetStatus(OpitionUI::ERemoveEditorList status);
  void SetChildData(const std::string& text, int index) override;
  // The list's name, cut short on the row where it is too long.
  void SetText(const std::string& text);
  std::string GetText() const;
  void SetIndex(int index) { m_iIndex = index; }
  int GetIndex() const { return m_iIndex; }
  bool MarkedUnplayable() const;
  void HistoryButtonListener();

  void ButtonListener();
  void SmallButtonListener();

 private:
  void ShowMark();
  void ShowLastResult();
  std::string name_;
  OpitionUI::ERemoveEditorList status_ = OpitionUI::ERemoveEditorList::Remove;
};
