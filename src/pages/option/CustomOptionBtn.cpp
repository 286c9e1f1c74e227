/*
 * Connects one row of the list editor to the option whose index it carries. Its buttons and field
 * only report: removal, weight steps and ended edits go to the callbacks, and the weight and
 * chance shown are asked back through m_WeightOf and m_ChanceOf.
 */
#include "pages/option/CustomOptionBtn.h"

void CustomOptionBtn::Init(const std::string& placeholder, DRecoveryObject recovery,
                           engine::ScrollRect* scrollView) {
  if (m_InputField) m_InputField->SetScrollView(scrollView);
  if (m_InputFieldPlaceholder) m_InputFieldPlaceholder->SetText(placeholder);
  // The stored recovery doubles as the sign that the taps are bound: once it is set, a further
  // call renews the scroll view and the placeholder but adds no second listener.
  if (!m_DRecoveryObject && m_RemoveButton) {
    m_DRecoveryObject = std::move(recovery);
    m_RemoveButton->AddListener([this] { RecoveryObject(); });
    if (m_WeightDown)
      m_WeightDown->AddListener([this] {
        if (m_OnWeightStep) m_OnWeightStep(m_iIndex, -1);
      });
    if (m_WeightUp)
      m_WeightUp->AddListener([this] {
        if (m_OnWeightStep) m_OnWeightStep(m_iIndex, +1);
      });
  }
}

void CustomOptionBtn::ShowWeight() {
  const int weight = m_WeightOf ? m_WeightOf(m_iIndex) : 1;
  // 1 is every option's own: only a changed weight is a number on the row.
  if (m_WeightText) m_WeightText->SetText(weight == 1 ? "" : "×" + std::to_string(weight));
  if (m_ChanceText) m_ChanceText->SetText(m_ChanceOf ? m_ChanceOf(m_iIndex) : "");
  // Down only once there is something to take back.
  if (m_WeightDown) m_WeightDown->GetNode().SetActive(weight > 1);
}

void CustomOptionBtn::SetOnEndEditorLinstener(std::function<void(const std::string&)> action) {
  if (m_OnEndEditorLinstener || !action) return;
  m_OnEndEditorLinstener = std::move(action);
  if (m_InputField)
    m_InputField->AddOnEndEdit([this](const std::string& text) {
      if (m_OnEndEditorLinstener) m_OnEndEditorLinstener(text);
    });
}

void CustomOptionBtn::SetOnPasteLines(
    std::function<bool(CustomOptionBtn& row, const std::string& text)> action) {
  if (!m_InputField) return;
  if (!action) {
    m_InputField->SetLinesPaste(nullptr);
    return;
  }
  m_InputField->SetLinesPaste(
      [this, action = std::move(action)](const std::string& text) { return action(*this, text); });
}

void CustomOptionBtn::SetChildData(const std::string& text, int index) {
  // text may belong to the list that the end of the edit replaces.
  std::string shown = text;
  // m_iIndex still holds the old item here. It changes only after the edit has ended, since the
  // end listener may read the rows by their index.
  if (m_InputField && m_InputField->IsFocused() && index != m_iIndex)
    m_InputField->DeactivateInputField();
  if (m_InputField) m_InputField->SetTextWithoutNotify(shown);
  m_iIndex = index;
  ShowWeight();
}

std::string CustomOptionBtn::GetInputText() const {
  return m_InputField ? m_InputField->GetText() : std::string();
}

void CustomOptionBtn::RecoveryObject() {
  // The end of the edit is reported before the removal, so the rows are read while their indices
  // still match the list.
  if (m_OnEndEditorLinstener) m_OnEndEditorLinstener(std::string());
  if (m_DRecoveryObject) m_DRecoveryObject(*this);
}
