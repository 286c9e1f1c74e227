#include "pages/option/CustomListUI.h"

void CustomListUI::Init(DIndexButtonListener button, DIndexButtonListener smallButton) {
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
  SetText(text);
  ShowMark();
}

void CustomListUI::SetText(const std::string& text) {
  if (m_ListButtonText) m_ListButtonText->SetText(text);
}

std::string CustomListUI::GetText() const {
  return m_ListButtonText ? m_ListButtonText->GetText() : std::string();
}

bool CustomListUI::MarkedUnplayable() const {
  return m_UnplayableMark && m_UnplayableMark->GetNode().ActiveSelf();
}

void CustomListUI::ShowMark() {
  if (m_UnplayableMark) m_UnplayableMark->GetNode().SetActive(m_Playable && !m_Playable(m_iIndex));
}

void CustomListUI::ButtonListener() {
  if (m_ButtonListener) m_ButtonListener(m_iIndex);
}

void CustomListUI::SmallButtonListener() {
  if (m_SmallButtonListener) m_SmallButtonListener(m_iIndex);
}
