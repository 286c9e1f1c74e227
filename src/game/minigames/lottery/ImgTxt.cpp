/*
 * Sets a text and a colour chosen by index; the double modulo makes -1 take the second of two
 * colours.
 */
#include "game/minigames/lottery/ImgTxt.h"

namespace Game {

void ImgTxt::SetChildData(const std::string& text, int index) {
  if (m_Text) m_Text->SetText(text);
  if (m_Image && !m_ArrColor.empty()) {
    const int n = m_ArrColor.size() >= 2 ? 2 : 1;
    const int i = ((index % n) + n) % n;
    m_Image->SetColor(m_ArrColor[static_cast<size_t>(i)]);
  }
}

}  // namespace Game
