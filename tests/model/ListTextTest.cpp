/*
 * Checks how pasted text or a CSV file becomes a list's options, and how options go back out as
 * text. ParseOptionsText takes the text and a CSV flag and returns the options, an error and a
 * count of shortened options. Plain text gives one option per line, while CSV gives the first
 * field of each record and understands quotes and a header row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ListText.h"

namespace {

using Model::ParseOptionsText;

struct ReadCase {
  const char* name;
  const char* text;
  bool csv;
  std::vector<std::string> options;
};

TEST(ListText, PlainTextAndCsvGiveOneOptionALineOrRecord) {
  const ReadCase cases[] = {
      {"lines of any ending, blanks and padding dropped",
       "咖啡\r\n茶\n\n  果汁 \r可樂",
       false,
       {"咖啡", "茶", "果汁", "可樂"}},
      {"a text file keeps commas and quotes", "\"a, b\"\nc", false, {"\"a, b\"", "c"}},
      {"the ideographic space and a byte-order mark are blanks",
       "\xEF\xBB\xBF\xE3\x80\x80甲\xE3\x80\x80\n",
       false,
       {"甲"}},
      {"a header row is skipped, other columns ignored",
       "option,price\n拉麵,120\n水餃,80\n",
       true,
       {"拉麵", "水餃"}},
      {"the header is found in any case and quoted", "\"Option\"\n拉麵", true, {"拉麵"}},
      {"option is a header only in the first row", "拉麵\noption\n", true, {"拉麵", "option"}},
      {"quotes keep commas; doubled quotes are one",
       "\"Pizza, large\",1\n\"say \"\"hi\"\"\"\n",
       true,
       {"Pizza, large", "say \"hi\""}},
      {"a break inside quotes is a space: an option is one line",
       "\"two\r\nlines\",x\n",
       true,
       {"two lines"}},
      {"an empty first field is no option", ",x\n\"\"\n豆花", true, {"豆花"}},
      {"the last record needs no line end", "a\r\nb", true, {"a", "b"}},
  };
  for (const ReadCase& c : cases) {
    Model::ParsedOptions got = ParseOptionsText(c.text, c.csv);
    EXPECT_EQ(got.error, "") << c.name;
    EXPECT_EQ(got.options, c.options) << c.name;
    // Padding, blank lines and ignored columns do not count as cut; the counter is for options
    // over the length limit.
    EXPECT_EQ(got.cut, 0) << c.name;
  }
}

TEST(ListText, AnOptionLongerThanTheLimitIsCutAndCounted) {
  // 31 code points of three bytes each: cut on a code point, never inside one.
  std::string longOne;
  for (int i = 0; i < 31; ++i) longOne += "字";
  Model::ParsedOptions got = ParseOptionsText(longOne + "\nshort\n", false);
  ASSERT_EQ(got.options.size(), 2u);
  // The limit is 30 code points, so 31 characters of three bytes shrink from 93 to 90 bytes, and
  // "short" is not counted.
  EXPECT_EQ(got.options[0], longOne.substr(0, 30 * 3));
  EXPECT_EQ(got.cut, 1);
}

TEST(ListText, BadTextIsRefusedWithAReason) {
  struct BadCase {
    const char* name;
    const char* text;
    bool csv;
    const char* mention;
  };
  const BadCase cases[] = {
      {"not UTF-8", "caf\xE9\n", false, "UTF-8"},
      {"not UTF-8 in a CSV", "\"caf\xE9\"\n", true, "UTF-8"},
      {"nothing but blank lines", " \n\t\n\r\n", false, "no option"},
      {"only the header", "option\n", true, "no option"},
      {"an empty file", "", false, "no option"},
      {"an open quote", "a\n\"never closed\n", true, "not closed"},
      {"text after a closing quote", "a\n\"b\"c,d\n", true, "line 2"},
  };
  for (const BadCase& c : cases) {
    Model::ParsedOptions got = ParseOptionsText(c.text, c.csv);
    // A text that was accepted has an empty error, in which no mention can be found, so this also
    // fails when nothing was refused.
    EXPECT_NE(got.error.find(c.mention), std::string::npos) << c.name << ": " << got.error;
  }
}

TEST(ListText, OptionsOutAreOneALineAndReadBackTheSame) {
  const std::vector<std::string> options{"Pizza, large", "say \"hi\"", "咖啡"};
  const std::string text = Model::OptionsToText(options);
  EXPECT_EQ(text, "Pizza, large\nsay \"hi\"\n咖啡\n");
  // The way back must be read as plain text. As CSV, the comma would end the first field and
  // "Pizza, large" would come back as "Pizza".
  EXPECT_EQ(ParseOptionsText(text, false).options, options);
}

}  // namespace
