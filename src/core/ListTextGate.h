#pragma once

#include <string>
#include <string_view>

namespace engine {
class Fonts;
}

namespace Model {

// Longest list name or option, in code points.
inline constexpr int kMaxListTextLength = 30;

// The one rule for text that becomes a list name or an option, however it comes in (typed,
// pasted, imported from a text or CSV file):
// - control characters (NUL, breaks, tabs, DEL, C1) are dropped;
// - a character (grapheme cluster) holding a code point the list fields refuse (anything
//   outside the Basic Multilingual Plane, which the fields see as surrogates, the dingbats
//   U+2702..U+27B0, and, given the app's fonts, what no installed font draws) is left out
//   whole;
// - leading and trailing blanks go;
// - at most maxCodePoints code points, counted on whole characters: the character that would
//   cross the limit is left out with everything after it, never cut (0: no limit).
struct GatedText {
  std::string text;
  int dropped = 0;   // control characters and refused characters left out
  bool cut = false;  // characters left out at the limit
};
GatedText GateListText(std::string_view utf8, int maxCodePoints = kMaxListTextLength,
                       const engine::Fonts* fonts = nullptr);

// Whether the fields refuse the code point (it keeps out the character it belongs to); with
// fonts (that found one), also a code point none of them draws.
bool ListTextRefuses(char32_t c, const engine::Fonts* fonts = nullptr);
// Whether the fonts (that found one) draw nothing for the code point.
bool ListTextUndrawable(char32_t c, const engine::Fonts* fonts);
bool IsListTextControl(char32_t c);
// Whether a character of characterCodePoints still fits after textCodePoints.
inline bool ListTextFits(int textCodePoints, int characterCodePoints, int maxCodePoints) {
  return maxCodePoints <= 0 || textCodePoints + characterCodePoints <= maxCodePoints;
}

}  // namespace Model
