#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/Node.h"
#include "engine/Text.h"

using DInputUIResult = std::function<void(const std::string&)>;

// A one-line text input dialog: confirm hands the typed text to the waiting callback.
class InputUI : public engine::Component {
 public:
  engine::Button* m_ConfirmButton = nullptr;
  engine::InputField* m_Input = nullptr;
  engine::Text* m_InputPlaceholder = nullptr;
  DInputUIResult m_DInputUIResult;

  void Show(DInputUIResult result, const std::string& placeholder);
  void ShowOff() { GetNode().SetActive(false); }
  void ClickEvent();

 protected:
  void Start() override;

 private:
  bool bound_ = false;
};
