/*
 * A scroll-list row backed by one input field; SetChildData writes without notifying listeners,
 * and an unwired field reads as empty text.
 */
#pragma once

#include <string>

#include "engine/InputField.h"
#include "ui/IDynamicScrollChild.h"

// A plain editable row.
class Optionname : public engine::Component, public IDynamicScrollChild {
 public:
  engine::InputField* m_Text = nullptr;

  void SetChildData(const std::string& text, int) override {
    if (m_Text) m_Text->SetTextWithoutNotify(text);
  }
  std::string GetTextString() const { return m_Text ? m_Text->GetText() : std::string(); }
};
