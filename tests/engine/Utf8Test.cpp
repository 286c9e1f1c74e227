#include <gtest/gtest.h>

#include <string>

#include "engine/Utf8.h"

namespace {

// The one-at-a-time decoder is the reference: a text is valid when it decodes and encodes
// back to the same bytes.
bool DecodesWhole(const std::string& s) {
  return engine::EncodeUtf8(engine::DecodeUtf8(s)) == s;
}

TEST(Utf8Test, TheFastCheckAgreesWithTheDecoderWhereverTheFaultSits) {
  const struct {
    const char* what;
    std::string bytes;
    bool valid;
  } cases[] = {
      {"ascii", "plain", true},
      {"Chinese", "牛肉麵", true},
      {"emoji", "🍜👩‍👩‍👧", true},
      {"replacement character itself", "\xEF\xBF\xBD", true},
      {"largest code point", "\xF4\x8F\xBF\xBF", true},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
      {"overlong slash", "\xC0\xAF", false},
      {"overlong three bytes", "\xE0\x80\xAF", false},
      {"overlong four bytes", "\xF0\x80\x80\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"lone continuation", "\x80", false},
      {"truncated", "\xE7\x89", false},
      {"lead byte F5", "\xF5\x80\x80\x80", false},
      {"byte FF", "\xFF", false},
  };
  // Each sequence alone, and inside long texts at the start, the middle and the end, where
  // the check runs over whole blocks.
  const std::string filler = std::string(70, 'a') + "選項🍜" + std::string(61, 'b');
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& text :
         {c.bytes, c.bytes + filler, filler + c.bytes + filler, filler + c.bytes}) {
      EXPECT_EQ(DecodesWhole(text), c.valid);
      EXPECT_EQ(engine::IsValidUtf8(text), c.valid);
    }
  }
  EXPECT_TRUE(engine::IsValidUtf8(""));
}

TEST(Utf8Test, CjkCharactersAreFoundAndLatinTextIsNot) {
  struct Case {
    const char* text;
    bool cjk;
  };
  for (const Case& c :
       {Case{"Horse Race", false}, Case{"Café, naïve – “quoted” #1", false}, Case{"", false},
        Case{"賽馬", true}, Case{"Ball 3：", true}, Case{"a。", true}, Case{"ㄅ", true},
        Case{"\xF0\xA0\x80\x80", true}, Case{"\xE4\xB8", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(engine::HasCjk(c.text), c.cjk);
  }
}

}  // namespace
