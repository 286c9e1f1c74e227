/*
 * Converts text between UTF-8, UTF-16 and code points, and checks, counts and classifies UTF-8.
 * Decoding rests on one strict routine, Next, which DecodeUtf8 and Utf8Length step through the
 * input; Utf8ToUtf16 and HasCjk work on DecodeUtf8's result. Both ways of producing UTF-8 go
 * through AppendUtf8. Malformed input does not stop a conversion but becomes U+FFFD, so only
 * IsValidUtf8 tells bad bytes from a real U+FFFD.
 */
#include "engine/Utf8.h"

#include <simdjson.h>

namespace engine {

namespace {
// Returns the code point and advances i; U+FFFD and one byte on a bad sequence.
char32_t Next(std::string_view s, size_t& i, bool& ok) {
  // Needs i < s.size(). Unsigned, so that bytes from 0x80 up do not compare as negative where char
  // is signed.
  auto b = static_cast<unsigned char>(s[i]);
  ok = true;
  if (b < 0x80) {
    ++i;
    return b;
  }
  int len = 0;
  char32_t cp = 0;
  if ((b & 0xE0) == 0xC0) {
    len = 2;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    len = 3;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    len = 4;
    cp = b & 0x07;
  } else {
    ++i;
    ok = false;
    return 0xFFFD;
  }
  // A sequence cut off by the end: E2 82 gives two U+FFFD, one for each byte.
  if (i + static_cast<size_t>(len) > s.size()) {
    ++i;
    ok = false;
    return 0xFFFD;
  }
  for (int k = 1; k < len; ++k) {
    auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    // Only the lead byte is skipped, so the byte that broke the sequence is read afresh: C3 41
    // gives U+FFFD, then 'A'.
    if ((c & 0xC0) != 0x80) {
      ++i;
      ok = false;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  // Smallest code point for each length, indexed by len. C0 80 decodes to 0, below 0x80, so it is
  // refused as overlong.
  static const char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    ok = false;
    return 0xFFFD;
  }
  i += static_cast<size_t>(len);
  return cp;
}
}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  bool ok;
  for (size_t i = 0; i < s.size();) out.push_back(Next(s, i, ok));
  return out;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string EncodeUtf8(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) AppendUtf8(out, c);
  return out;
}

std::u16string Utf8ToUtf16(std::string_view s) {
  std::u16string out;
  for (char32_t c : DecodeUtf8(s)) {
    if (c >= 0x10000) {
      // U+1F600 leaves 0xF600, which splits into D83D and DE00.
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
        s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      // A surrogate without its partner.
      c = 0xFFFD;
    }
    AppendUtf8(out, c);
  }
  return out;
}

bool IsValidUtf8(std::string_view s) {
  // The same strict rules as Next (no overlong forms, surrogates or code points past
  // U+10FFFF), checked many bytes at a time.
  return simdjson::validate_utf8(s.data(), s.size());
}

size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  bool ok;
  // Each bad byte counts as one, so the result equals DecodeUtf8(s).size().
  for (size_t i = 0; i < s.size(); ++n) Next(s, i, ok);
  return n;
}

bool HasCjk(std::string_view s) {
  for (char32_t c : DecodeUtf8(s)) {
    // Kana and hangul syllables lie outside these ranges, as does the U+FFFD of malformed bytes.
    if ((c >= 0x3000 && c <= 0x303F) ||  // CJK symbols and punctuation
        (c >= 0x3100 && c <= 0x312F) ||  // bopomofo
        (c >= 0x3400 && c <= 0x4DBF) ||  // ideographs, extension A
        (c >= 0x4E00 && c <= 0x9FFF) ||  // ideographs
        (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
        (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
        (c >= 0x20000 && c <= 0x3FFFF))  // ideographs, the supplementary planes
      return true;
  }
  return false;
}

}  // namespace engine
