#pragma once

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Node.h"
#include "ui/IDynamicScrollChild.h"
#include "ui/TextFont.h"

namespace Game {

// A picture with a text on it: the rows of both lists, the ball, the bubble and the warning.
class ImgTxt : public engine::Component, public IDynamicScrollChild {
 public:
  engine::Image* m_Image = nullptr;
  TextFont* m_Text = nullptr;
  // Rows alternate between the first two colours.
  std::vector<engine::Color> m_ArrColor;

  void SetChildData(const std::string& text, int index) override;
  std::string GetText() const { return m_Text ? m_Text->GetText() : std::string(); }
};

}  // namespace Game
