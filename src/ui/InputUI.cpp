#include "ui/InputUI.h"

#include "core/BackClosable.h"
#include "engine/Log.h"

void InputUI::Start() {
  if (bound_ || !m_ConfirmButton) return;
  bound_ = true;
  m_ConfirmButton->AddListener([this] { ClickEvent(); });
}

void InputUI::Show(DInputUIResult result, const std::string& placeholder) {
  // Back closes the prompt without an answer.
  if (!GetNode().GetComponent<BackClosable>())
    GetNode().AddComponent<BackClosable>()->close = [this] { ShowOff(); };
  if (m_Input) m_Input->SetText("");
  m_DInputUIResult = std::move(result);
  GetNode().SetActive(true);
  if (m_InputPlaceholder) m_InputPlaceholder->SetText(placeholder);
}

void InputUI::ClickEvent() {
  std::string text = m_Input ? m_Input->GetText() : std::string();
  if (text.empty()) {
    engine::Log::Info("請輸入");
    return;
  }
  // Hiding comes before the callback; done after it, it would close a prompt the callback had just
  // opened.
  ShowOff();
  // The callback may open the prompt again; it gets its own copy.
  DInputUIResult callback = m_DInputUIResult;
  if (callback) callback(text);
}
