#pragma once

#include <string>

namespace engine {
class Text;
}

namespace View {

// Puts text on the one-line label, cut short with "…" where it is wider than the label.
void SetTextToFit(engine::Text& label, const std::string& text);

}  // namespace View
