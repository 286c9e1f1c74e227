/*
 * Keeps the two answers of one question and runs at most one of them. init records where the
 * buttons sit, Show stores the answers and places the buttons by those records, so init has to
 * come first. Each way out passes through Hide, which drops both answers.
 */
#include "pages/option/LeavePrompt.h"

#include "core/BackClosable.h"

void LeavePrompt::init() {
  if (!bound_) {
    bound_ = true;
    if (m_Save) m_Save->AddListener([this] { Answered(save_); });
    if (m_Discard) m_Discard->AddListener([this] { Answered(discard_); });
    if (m_Stay) m_Stay->AddListener([this] { Stay(); });
    GetNode().AddComponent<BackClosable>()->close = [this] { Stay(); };
    // Read once, before Show has moved a button; a later reading could take a moved place for the
    // original.
    if (m_Save) savePos_ = m_Save->Transform().anchoredPosition();
    if (m_Discard) discardPos_ = m_Discard->Transform().anchoredPosition();
    if (m_Stay) stayPos_ = m_Stay->Transform().anchoredPosition();
  }
  Hide();
}

void LeavePrompt::Label(engine::Button* button, const std::string& text) {
  if (!button) return;
  if (auto* label = button->GetNode().GetComponentInChildren<engine::Text>(true))
    label->SetText(text);
}

void LeavePrompt::SetLabels(const std::string& title, const std::string& save,
                            const std::string& discard, const std::string& stay) {
  if (m_Title) m_Title->SetText(title);
  Label(m_Save, save);
  Label(m_Discard, discard);
  Label(m_Stay, stay);
}

void LeavePrompt::Show(const std::string& question, Answer save, Answer discard) {
  save_ = std::move(save);
  discard_ = std::move(discard);
  if (m_Question) m_Question->SetText(question);
  const bool canSave = static_cast<bool>(save_);
  if (m_Save) m_Save->GetNode().SetActive(canSave);
  // Two answers sit in the middle of the three places.
  const engine::Vec2 down = (discardPos_ - savePos_) * 0.5f;
  // With places at heights 100, 0 and -100, down is -50: discard goes to 50 and stay to -50. A
  // question with save puts both back.
  if (m_Discard)
    m_Discard->Transform().SetAnchoredPosition(canSave ? discardPos_ : savePos_ + down);
  if (m_Stay) m_Stay->Transform().SetAnchoredPosition(canSave ? stayPos_ : discardPos_ + down);
  GetNode().SetActive(true);
}

void LeavePrompt::Hide() {
  save_ = nullptr;
  discard_ = nullptr;
  GetNode().SetActive(false);
}

void LeavePrompt::Answered(Answer& which) {
  // Taken before the prompt closes: the answer may leave the page or ask again.
  Answer run = std::move(which);
  Hide();
  if (run) run();
}
