/*
 * Cleans list text in passes: it decodes the UTF-8, drops control characters, splits the rest into
 * whole characters, leaves out the refused ones, trims blanks and then adds characters up to the
 * limit. Trimming comes before counting, so outer blanks use up none of the limit.
 */
#include "core/ListTextGate.h"

#include <vector>

#include "engine/Fonts.h"
#include "engine/Grapheme.h"
#include "engine/Utf8.h"

namespace Model {

namespace {

// Tabs and line breaks need no place here, as they are dropped as controls before any trimming.
bool IsBlank(char32_t c) {
  return c == U' ' || c == 0x00A0 || c == 0x3000 || c == 0xFEFF;
}

}  // namespace

bool IsListTextControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool ListTextRefuses(char32_t c, const engine::Fonts* fonts) {
  if (c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF) || (c >= 0x2702 && c <= 0x27B0)) return true;
  return ListTextUndrawable(c, fonts);
}

bool ListTextUndrawable(char32_t c, const engine::Fonts* fonts) {
  // Without a font at all nothing can be drawn: that is said at start, not per character.
  return fonts && fonts->Ok() && !fonts->CanDraw(c);
}

GatedText GateListText(std::string_view utf8, int maxCodePoints, const engine::Fonts* fonts) {
  GatedText out;
  std::u32string kept;
  for (char32_t c : engine::DecodeUtf8(utf8)) {
    if (IsListTextControl(c))
      ++out.dropped;
    else
      kept += c;
  }
  // Characters, each as its code points.
  std::vector<std::u32string> chars;
  // The split works on UTF-16 units, so the text is converted for it and each slice converted
  // back. Character g ends at starts[g + 1], so n characters need n + 1 entries.
  const std::u16string units = engine::Utf8ToUtf16(engine::EncodeUtf8(kept));
  const std::vector<int> starts = engine::GraphemeStarts(units);
  for (size_t g = 0; g + 1 < starts.size(); ++g) {
    std::u32string one = engine::DecodeUtf8(engine::Utf16ToUtf8(units.substr(
        static_cast<size_t>(starts[g]), static_cast<size_t>(starts[g + 1] - starts[g]))));
    bool refused = false;
    for (char32_t c : one) refused = refused || ListTextRefuses(c, fonts);
    // Counts one for the whole character, however many code points it holds.
    if (refused)
      ++out.dropped;
    else
      chars.push_back(std::move(one));
  }
  // A space carrying a combining mark is more than one code point, so it is kept.
  auto blank = [](const std::u32string& c) { return c.size() == 1 && IsBlank(c[0]); };
  size_t b = 0, e = chars.size();
  while (b < e && blank(chars[b])) ++b;
  while (e > b && blank(chars[e - 1])) --e;
  std::u32string text;
  int count = 0;
  for (size_t i = b; i < e; ++i) {
    const int n = static_cast<int>(chars[i].size());
    // With a limit of 30 and 29 code points taken, a character of 2 would make 31, so it and the
    // rest are left out.
    if (!ListTextFits(count, n, maxCodePoints)) {
      out.cut = true;
      break;
    }
    text += chars[i];
    count += n;
  }
  // A cut may leave blanks at the new end.
  while (!text.empty() && IsBlank(text.back())) text.pop_back();
  out.text = engine::EncodeUtf8(text);
  return out;
}

}  // namespace Model
