/*
 * Walks UTF-16 text one code point at a time and asks utf8proc where one user-perceived character
 * ends and the next begins.
 */
#include "engine/Grapheme.h"

#include <utf8proc.h>

namespace engine {

std::vector<int> GraphemeStarts(const std::u16string& s) {
  std::vector<int> starts;
  const int n = static_cast<int>(s.size());
  utf8proc_int32_t state = 0;
  utf8proc_int32_t previous = -1;
  for (int i = 0; i < n;) {
    const char16_t c = s[static_cast<size_t>(i)];
    int width = 1;
    utf8proc_int32_t cp = c;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && s[static_cast<size_t>(i + 1)] >= 0xDC00 &&
        s[static_cast<size_t>(i + 1)] <= 0xDFFF) {
      // The units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      cp = 0x10000 + ((c - 0xD800) << 10) + (s[static_cast<size_t>(i + 1)] - 0xDC00);
      width = 2;
    }
    const bool lone = cp >= 0xD800 && cp <= 0xDFFF;
    // The break rules are the library's; a lone surrogate is not a code point they know.
    if (previous < 0 || lone || (previous >= 0xD800 && previous <= 0xDFFF) ||
        utf8proc_grapheme_break_stateful(previous, cp, &state)) {
      starts.push_back(i);
      if (lone) state = 0;
    }
    previous = cp;
    i += width;
  }
  // The closing entry gives the last character an end as well; empty text yields just {0}.
  starts.push_back(n);
  return starts;
}

}  // namespace engine
