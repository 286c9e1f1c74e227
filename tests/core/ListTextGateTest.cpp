#include <gtest/gtest.h>

#include <string>

#include "core/ListTextGate.h"
#include "engine/Fonts.h"
#include "engine/Utf8.h"

namespace {

using Model::GateListText;

std::string Letters(int n) {
  return std::string(static_cast<size_t>(n), 'a');
}

TEST(ListTextGate, ControlsAndRefusedCharactersGoWholeAndAreCounted) {
  struct Case {
    const char* what;
    std::string in;
    std::string out;
    int dropped;
  };
  const Case cases[] = {
      {"NUL and other controls",
       std::string("a\0b\x01\x7f"
                   "c\xC2\x85",
                   8),
       "abc", 4},
      {"breaks and tabs inside", "午\t餐\r\n吃", "午餐吃", 3},
      {"an emoji outside the basic plane", "拉麵😀", "拉麵", 1},
      {"a skin-toned emoji is one character", "讚👍🏽!", "讚!", 1},
      {"a joined family leaves no bare joiner", "家👩‍👩‍👧", "家", 1},
      {"a flag", "台🇹🇼", "台", 1},
      {"a dingbat", "剪✂刀", "剪刀", 1},
      {"a dingbat heart with its selector", "愛❤️", "愛", 1},
      {"blanks at the ends, kept inside", "\u3000 午 餐 \u00a0", "午 餐", 0},
      {"only controls", std::string(64, '\0'), "", 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model::GatedText g = GateListText(c.in);
    EXPECT_EQ(g.text, c.out);
    EXPECT_EQ(g.dropped, c.dropped);
    EXPECT_FALSE(g.cut);
  }
}

// Given the app's fonts, what none of them draws is refused like the other refused characters;
// every script the fonts draw goes through as it is.
TEST(ListTextGate, WhatNoInstalledFontDrawsIsLeftOutWithTheFonts) {
  engine::Fonts fonts;
  ASSERT_TRUE(fonts.Ok());
  const Model::GatedText g = GateListText("a\u0378b\u0E01\u0378\u0E34", 30, &fonts);
  EXPECT_EQ(g.text, "ab\u0E01");
  EXPECT_EQ(g.dropped, 2);
  EXPECT_EQ(GateListText("a\u0378b").text, "a\u0378b") << "without fonts, only the fixed rule";
  for (const char* kept : {"Ελληνικά ή α\u0301", "Пельмени", "ก๋วยเตี๋ยว", "مرحبا", "שלום", "ラーメン",
                           "비빔밥", "牛肉麵", "☺ ✁ ➱", "#\uFE0F\u20E3", "\u2665\uFE0F"}) {
    const Model::GatedText k = GateListText(kept, 30, &fonts);
    EXPECT_EQ(k.text, kept);
    EXPECT_EQ(k.dropped, 0) << kept;
  }
}

// Characters the fields take, each placed so it ends at, or crosses, the limit of 30.
TEST(ListTextGate, ACharacterThatWouldCrossTheLimitIsLeftOutWhole) {
  const std::string clusters[] = {
      "e\u0301\u0323",                   // a base with two combining marks
      "#\uFE0F\u20E3",                   // keycap
      "\u2665\uFE0F",                    // a heart with its emoji selector
      "\u0E01\u0E34\u0E4A",              // Thai with its marks
      "\u1100\u1161\u11A8",              // Hangul jamo L+V+T
      "\u26F9\uFE0F\u200D\u2642\uFE0F",  // a joined sequence of the basic plane
  };
  for (const std::string& c : clusters) {
    const Model::GatedText alone = GateListText(c);
    ASSERT_EQ(alone.text, c) << "the field takes it";
    const int n = static_cast<int>(engine::DecodeUtf8(c).size());
    for (int before = 30 - n - 1; before <= 30; ++before) {
      SCOPED_TRACE(c + " after " + std::to_string(before));
      const Model::GatedText g = GateListText(Letters(before) + c + "z");
      if (before + n <= 29) {
        EXPECT_EQ(g.text, Letters(before) + c + "z");
      } else if (before + n == 30) {
        EXPECT_EQ(g.text, Letters(before) + c);
        EXPECT_TRUE(g.cut);
      } else {
        EXPECT_EQ(g.text, Letters(std::min(before, 30))) << "never a part of it";
        EXPECT_TRUE(g.cut);
      }
    }
  }
}

}  // namespace
