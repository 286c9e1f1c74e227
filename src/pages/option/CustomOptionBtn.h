#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "pages/option/OptionDelegates.h"
#include "ui/CustomInputField.h"
#include "ui/IDynamicScrollChild.h"

// An option row of the list editor: an editable field and a button that removes the option.
class CustomOptionBtn : public engine::Component, public IDynamicScrollChild {
 public:
  CustomInputField* m_InputField = nullptr;
  engine::Text* m_InputFieldPlaceholder = nullptr;
  engine::Button* m_RemoveButton = nullptr;
  DRecoveryObject m_DRecoveryObject;
  std::function<void(const std::string&)> m_OnEndEditorLinstener;
  int m_iIndex = 0;

  void Init(const std::string& placeholder, DRecoveryObject recovery,
            engine::ScrollRect* scrollView);
  void SetOnEndEditorLinstener(std::function<void(const std::string&)> action);
  // A paste of several lines into the field goes to action instead (it returns whether it
  // took the text).
  void SetOnPasteLines(std::function<bool(CustomOptionBtn& row, const std::string& text)> action);
  // A focused row that is given another item first ends its edit, so what was typed reaches
  // its own item.
  void SetChildData(const std::string& text, int index) override;
  std::string GetInputText() const;
  int GetIndex() const { return m_iIndex; }
  void RecoveryObject();
};
