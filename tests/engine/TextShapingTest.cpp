#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/Fonts.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

TextLayout Lay(const std::string& text, int size = 40) {
  return LayOutText(testing_support::SharedFonts().Default().get(), text, size, {0, 0, 700, 200},
                    TextAnchor::UpperLeft, HorizontalWrap::Wrap, 1, Color::Black());
}

struct Box {
  float x0, x1, y0, y1;
};
Box BoxOf(const GlyphQuad& q) {
  return {q.v[0].position.x, q.v[1].position.x, q.v[3].position.y, q.v[0].position.y};
}
bool Overlap(const Box& a, const Box& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
std::vector<const GlyphQuad*> QuadsOf(const TextLayout& l, int charIndex) {
  std::vector<const GlyphQuad*> out;
  for (const auto& q : l.quads)
    if (q.charIndex == charIndex) out.push_back(&q);
  return out;
}

// One option a script, as a user types them into a field; every code point drawn from a
// face that has it.
TEST(TextShaping, EveryScriptAFieldTakesIsDrawnWithRealGlyphs) {
  const struct {
    const char* script;
    const char* text;
  } cases[] = {
      {"Latin", "Pizza tonight"},
      {"Greek with accents", "Ελληνικά ή α\xCC\x81"},  // precomposed and a combining acute
      {"Cyrillic", "Пельмени"},
      {"Thai", "ก๋วยเตี๋ยว น้ำ"},
      {"Arabic", "مرحبا بالعالم"},
      {"Hebrew", "שלום עולם"},
      {"Japanese", "ラーメンとすし"},
      {"Korean", "비빔밥"},
      {"Chinese", "牛肉麵"},
      {"symbols", "☺ ✁ ➱"},
  };
  Fonts& fonts = testing_support::SharedFonts();
  ASSERT_TRUE(fonts.Ok());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    LogCapture log;
    TextLayout l = Lay(c.text);
    std::u32string cps = DecodeUtf8(c.text);
    for (char32_t cp : cps) EXPECT_TRUE(fonts.CanDraw(cp)) << static_cast<unsigned>(cp);
    for (const auto& q : l.quads) {
      ASSERT_NE(q.face, nullptr);
      EXPECT_NE(q.face->GlyphIndex(q.ch), 0u) << "U+" << std::hex << static_cast<unsigned>(q.ch);
      if (q.visible) {
        EXPECT_NE(q.glyph, 0u) << "U+" << std::hex << static_cast<unsigned>(q.ch);
      }
    }
    // Every character is drawn: a quad for each, marks and ligature parts included.
    std::set<int> covered;
    for (const auto& q : l.quads) covered.insert(q.charIndex);
    EXPECT_EQ(covered.size(), cps.size());
    EXPECT_FALSE(log.Contains("no glyph for"));
  }
}

TEST(TextShaping, AnArabicWordRunsRightToLeftWithItsLettersJoined) {
  const std::string word = "بيت";  // beh, yeh, teh: initial, medial and final forms
  TextLayout l = Lay(word);
  std::u32string cps = DecodeUtf8(word);
  ASSERT_EQ(cps.size(), 3u);
  std::vector<float> left;
  for (int i = 0; i < 3; ++i) {
    auto qs = QuadsOf(l, i);
    ASSERT_EQ(qs.size(), 1u);
    // The letter alone is its isolated form; in the word it is another glyph.
    TextLayout alone = Lay(EncodeUtf8(std::u32string(1, cps[static_cast<size_t>(i)])));
    ASSERT_EQ(alone.quads.size(), 1u);
    EXPECT_NE(qs[0]->glyph, alone.quads[0].glyph) << i;
    EXPECT_EQ(qs[0]->face, alone.quads[0].face);
    left.push_back(qs[0]->v[0].position.x);
    EXPECT_TRUE(l.clusters[static_cast<size_t>(qs[0]->cluster)].rtl);
  }
  // The first letter on the right.
  EXPECT_GT(left[0], left[1]);
  EXPECT_GT(left[1], left[2]);
}

TEST(TextShaping, AHebrewRunAfterLatinIsReversedOnlyWithinItself) {
  TextLayout l = Lay("abc אבג");
  auto x = [&](int i) { return QuadsOf(l, i)[0]->v[0].position.x; };
  EXPECT_LT(x(0), x(1));
  EXPECT_LT(x(1), x(2));
  EXPECT_GT(x(4), x(5));  // alef right of bet
  EXPECT_GT(x(5), x(6));
  EXPECT_GT(x(6), x(2));  // the whole run after the Latin
}

TEST(TextShaping, MarksSitOnTheirLetters) {
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"Thai sara i on ko kai", "กิ"},
      {"Thai tone mark on a tall vowel", "กี่"},
      {"Greek combining acute", "α\xCC\x81"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextLayout l = Lay(c.text);
    auto base = QuadsOf(l, 0);
    ASSERT_EQ(base.size(), 1u);
    const Box b = BoxOf(*base[0]);
    for (int i = 1; i < static_cast<int>(DecodeUtf8(c.text).size()); ++i) {
      auto marks = QuadsOf(l, i);
      ASSERT_FALSE(marks.empty());
      // One cluster: a line never parts them.
      EXPECT_EQ(marks[0]->cluster, base[0]->cluster);
      if (!marks[0]->visible) {
        // Composed with its letter: the letter's glyph is another than the bare letter's.
        TextLayout bare = Lay(EncodeUtf8(std::u32string(1, DecodeUtf8(c.text)[0])));
        EXPECT_NE(base[0]->glyph, bare.quads[0].glyph) << "mark " << i;
        continue;
      }
      const Box m = BoxOf(*marks[0]);
      EXPECT_TRUE(Overlap(Box{b.x0, b.x1, b.y0 - 1000, b.y1 + 1000}, m)) << "mark " << i;
      EXPECT_GT(m.y1, b.y1 - 2) << "mark " << i << " above the letter's top";
    }
  }
}

TEST(TextShaping, ACodePointNoFontHasIsLoggedOnceAndCannotBeDrawn) {
  LogCapture log;
  EXPECT_FALSE(testing_support::SharedFonts().CanDraw(U'\U0010FFFD'));
  Lay("a\xF4\x8F\xBF\xBD"
      "b");
  Lay("\xF4\x8F\xBF\xBD");
  int lines = 0;
  for (const auto& line : log.Lines())
    lines += line.find("text: no glyph for U+10FFFD") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// Counts what the app's finder is asked, and answers as it does.
class CountingFinder : public FontFinder {
 public:
  explicit CountingFinder(int& asked) : asked_(asked), real_(MakeSystemFontFinder()) {}
  std::optional<Face> Find(char32_t c) override {
    ++asked_;
    return real_->Find(c);
  }

 private:
  int& asked_;
  std::unique_ptr<FontFinder> real_;
};

TEST(TextShaping, FallbackFacesAreLookedForOnlyWhenATextNeedsThem) {
  int asked = 0;
  Fonts fonts({}, std::make_unique<CountingFinder>(asked));
  ASSERT_TRUE(fonts.Ok());
  Font* font = fonts.Default().get();
  auto lay = [&](const std::string& text) {
    return LayOutText(font, text, 30, {0, 0, 500, 100}, TextAnchor::UpperLeft, HorizontalWrap::Wrap,
                      1, Color::Black());
  };
  lay("今天吃什麼 Pizza 1");
  EXPECT_EQ(asked, 0);
  TextLayout thai = lay("ไก่ย่าง");
  EXPECT_GT(asked, 0);
  for (const auto& q : thai.quads) EXPECT_NE(q.face, font);
  // Asked once a code point.
  const int before = asked;
  lay("ไก่ย่าง");
  EXPECT_EQ(asked, before);
}

// A page finds the faces of what it shows later with the page: the frame that first draws the
// text then asks the finder nothing.
TEST(TextShaping, FacesPreparedAheadAreNotLookedForWhenDrawn) {
  int asked = 0;
  Fonts fonts({}, std::make_unique<CountingFinder>(asked));
  ASSERT_TRUE(fonts.Ok());
  fonts.PrepareFaces("今天吃什麼");
  EXPECT_EQ(asked, 0);  // the main font has all of it
  const std::string text = "ไก่ย่าง שלום ☺";
  fonts.PrepareFaces(text);
  const int before = asked;
  EXPECT_GT(before, 0);
  TextLayout l = LayOutText(fonts.Default().get(), text, 30, {0, 0, 500, 100},
                            TextAnchor::UpperLeft, HorizontalWrap::Wrap, 1, Color::Black());
  EXPECT_EQ(asked, before);
  for (const auto& q : l.quads) {
    if (!q.visible) continue;
    EXPECT_NE(q.glyph, 0u) << static_cast<unsigned>(q.ch);
  }
}

TEST(TextShaping, LinesBreakBetweenClustersNeverInside) {
  // Narrow enough for a cluster or two a line.
  TextLayout l =
      LayOutText(testing_support::SharedFonts().Default().get(), "กี่กี่กี่กี่", 40, {0, 0, 60, 400},
                 TextAnchor::UpperLeft, HorizontalWrap::Wrap, 1, Color::Black());
  ASSERT_GT(l.lines.size(), 1u);
  for (const auto& line : l.lines) EXPECT_EQ(line.startCharIdx % 3, 0) << line.startCharIdx;
  for (const auto& q : l.quads) EXPECT_EQ(q.line, l.clusters[static_cast<size_t>(q.cluster)].line);
}

}  // namespace
