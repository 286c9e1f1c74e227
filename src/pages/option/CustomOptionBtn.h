#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "pages/option/OptionDelegates.h"
#include "ui/CustomInputField.h"
#include "ui/IDynamicScrollChild.h"

// An option row of the list editor: an editable field, a small stepper for how many times the
// option counts (its number shown only once it is not 1, with the option's chance under it)
// and a button that removes the option.
class CustomOptionBtn : public engine::Component, public IDynamicScrollChild {
 public:
  CustomInputField* m_InputField = nullptr;
  engine::Text* m_InputFieldPlaceholder = nullptr;
  engine::Button* m_RemoveButton = nullptr;
  DRecoveryObject m_DRecoveryObject;
  std::function<void(const std::string&)> m_OnEndEditorLinstener;
  int m_iIndex = 0;
  engine::Button* m_WeightDown = nullptr;
  engine::Button* m_WeightUp = nullptr;
  engine::Text* m_WeightText = nullptr;
  engine::Text* m_ChanceText = nullptr;
  // The weight and the chance line of option index (empty: not shown), and a step asked.
  std::function<int(int)> m_WeightOf;
  std::function<std::string(int)> m_ChanceOf;
  std::function<void(int index, int step)> m_OnWeightStep;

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
  // Shows the weight and chance of the row's option as they are now.
  void ShowWeight();
  std::string WeightShown() const { return m_WeightText ? m_WeightText->GetText() : ""; }
  int GetIndex() const { return m_iIndex; }
  void RecoveryObject();
};
