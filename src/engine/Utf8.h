#pragma once

#include <string>
#include <string_view>

namespace engine {

// Decodes UTF-8; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);
void AppendUtf8(std::string& out, char32_t c);
std::u16string Utf8ToUtf16(std::string_view s);
std::string Utf16ToUtf8(std::u16string_view s);
bool IsValidUtf8(std::string_view s);
size_t Utf8Length(std::string_view s);
// True when the text holds a CJK character: an ideograph, bopomofo, a CJK punctuation mark or
// a full-width form (what a Chinese text has and an English one does not).
bool HasCjk(std::string_view s);

}  // namespace engine
