#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/IDynamicScrollChild.h"

// A one-label row of the recycling scroll list.
class ScroText : public engine::Component, public IDynamicScrollChild {
 public:
  engine::Text* m_Text = nullptr;

  void SetChildData(const std::string& text, int index) override {
    (void)index;
    if (m_Text) m_Text->SetText(text);
  }
};
