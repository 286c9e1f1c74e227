/*
 * Binds one reusable row to an item of the chooser. Init wires the buttons once; the listeners
 * pass on the index the row has at the time of the tap, so SetChildData can give the row another
 * item without new listeners. Where the section face takes the index, the list parts of the row
 * are not refreshed; otherwise the mark and the last result come first and the name after them.
 */
#include "pages/option/CustomListUI.h"

#include "ui/FitText.h"

void CustomListUI::Init(DIndexButtonListener button, DIndexButtonListener smallButton) {
  // A second call keeps the first pair of listeners and only puts the row back to Remove mode.
  if (!m_bInitListener) {
    m_bInitListener = true;
    m_ButtonListener = std::move(button);
    m_SmallButtonListener = std::move(smallButton);
    if (m_ListButton) m_ListButton->AddListener([this] { ButtonListener(); });
    if (m_RemoveButton) m_RemoveButton->AddListener([this] { SmallButtonListener(); });
    if (m_EditorButton) {
      m_EditorButton->AddListener([this] { SmallButtonListener(); });
      m_EditorButton->SetAudio(EAudio::EDIT);
    }
    if (m_HistoryButton) m_HistoryButton->AddListener([this] { HistoryButtonListener(); });
  }
  SetStatus(OpitionUI::ERemoveEditorList::Remove);
}

void CustomListUI::SetStatus(OpitionUI::ERemoveEditorList status) {
  bool remove;
  switch (status) {
    case OpitionUI::ERemoveEditorList::Remove:
      remove = true;
      break;
    case OpitionUI::ERemoveEditorList::Editor:
      remove = false;
      break;
    default:
      return;
  }
  // Stored even while the section face shows, because SetChildData applies it when the row turns
  // back into a list.
  status_ = status;
  if (m_SectionFace && m_SectionFace->Showing()) return;
  if (m_RemoveButton) m_RemoveButton->GetNode().SetActive(remove);
  if (m_EditorButton) m_EditorButton->GetNode().SetActive(!remove);
}

void CustomListUI::SetChildData(const std::string& text, int index) {
  m_iIndex = index;
  if (m_SectionFace) {
    if (m_SectionFace->Bind(index)) return;
    SetStatus(status_);
  }
  ShowMark();
  ShowLastResult();
  // After the name has its place: a long one is cut to what fits there.
  SetText(text);
}

void CustomListUI::SetText(const std::string& text) {
  name_ = text;
  if (m_ListButtonText) View::SetTextToFit(*m_ListButtonText, text);
}

std::string CustomListUI::GetText() const {
  return name_;
}

bool CustomListUI::MarkedUnplayable() const {
  return m_UnplayableMark && m_UnplayableMark->GetNode().ActiveSelf();
}

void CustomListUI::ShowMark() {
  if (m_UnplayableMark) m_UnplayableMark->GetNode().SetActive(m_Playable && !m_Playable(m_iIndex));
  if (m_NoRepeatBadge) m_NoRepeatBadge->GetNode().SetActive(m_NoRepeat && m_NoRepeat(m_iIndex));
}

void CustomListUI::ShowLastResult() {
  std::string last = m_LastResult ? m_LastResult(m_iIndex) : std::string();
  const bool shown = !last.empty();
  if (m_LastResultText) {
    m_LastResultText->GetNode().SetActive(shown);
    if (shown) View::SetTextToFit(*m_LastResultText, last);
  }
  if (m_HistoryButton) m_HistoryButton->GetNode().SetActive(shown);
  auto place = [](engine::Component* c, const Spot& spot) {
    if (!c) return;
    c->Transform().SetAnchoredPosition(spot.position);
    c->Transform().SetSizeDelta(spot.size);
  };
  // Both places are set on each bind, not only with a result: the row may have shown a list with
  // the other layout before.
  place(m_ListButtonText, shown ? m_NameRaised : m_NameAlone);
  place(m_UnplayableMark, shown ? m_MarkBadge : m_MarkAlone);
}

void CustomListUI::HistoryButtonListener() {
  if (m_HistoryListener) m_HistoryListener(m_iIndex);
}

void CustomListUI::ButtonListener() {
  if (m_ButtonListener) m_ButtonListener(m_iIndex);
}

void CustomListUI::SmallButtonListener() {
  if (m_SmallButtonListener) m_SmallButtonListener(m_iIndex);
}
