#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "model/JsonHelper.h"

namespace {

using Model::JsonHelper;

TEST(JsonHelperTest, WritesCompactItemsWithMembersInOrder) {
  EXPECT_EQ(JsonHelper::ToJson(std::vector<SheetRow>{}), R"({"Items":[]})");
  EXPECT_TRUE(JsonHelper::FromJson<SheetRow>(R"({"Items":[]})").empty());
  EXPECT_EQ(JsonHelper::ToJson(std::vector<SheetRow>{{"午餐00", "麵"}, {"B00", "y"}}),
            R"({"Items":[{"Key":"午餐00","Data":"麵"},{"Key":"B00","Data":"y"}]})");
  EXPECT_EQ(JsonHelper::ToJson(std::vector<ADSheetRow>{{"Banner", "http://h/b.png", ""}}),
            R"({"Items":[{"Key":"Banner","ImageUrl":"http://h/b.png","Url":""}]})");
}

TEST(JsonHelperTest, RoundTripsAwkwardTexts) {
  const std::vector<SheetRow> rows = {
      {"午餐00", "牛肉麵"},
      {"emoji00", "🍜🍣 and 👩‍👩‍👧"},
      {"quotes00", R"(say "hi" \ back\slash /slash)"},
      {"control00", std::string("tab\tnew\nline\rbell\x07 nul\0end", 27)},
      {"", ""},
      {"big00", std::string(1 << 20, 'x') + "尾"},
  };
  for (bool pretty : {false, true}) {
    SCOPED_TRACE(pretty);
    const std::string text = JsonHelper::ToJson(rows, pretty);
    EXPECT_EQ(text.find('\n') != std::string::npos, pretty);
    EXPECT_EQ(JsonHelper::FromJson<SheetRow>(text), rows);
  }
  const std::vector<ADSheetRow> ads = {
      {"廣告", "http://127.0.0.1/files/a b.png?x=1&y=\"2\"", "https://例子.tw/"}};
  EXPECT_EQ(JsonHelper::FromJson<ADSheetRow>(JsonHelper::ToJson(ads)), ads);
}

TEST(JsonHelperTest, ReadsMembersByNameAndDropsEntriesThatAreNotRows) {
  engine::LogCapture log;
  const auto parsed = JsonHelper::Parse<SheetRow>(
      R"({"Other":1,"Items":[{"Data":"d","Key":"k","Extra":[1]},)"
      R"({"Key":"only key"},{"Key":null,"Data":"null key"},)"
      R"({"Key":"n","Data":7},"text",[1,2],{"Key":{"a":1},"Data":"x"},{"Key":"last","Data":"ok"}]})");
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_EQ(parsed.rows, (std::vector<SheetRow>{
                             {"k", "d"}, {"only key", ""}, {"", "null key"}, {"last", "ok"}}));
  EXPECT_EQ(parsed.droppedRows, 4);
  EXPECT_TRUE(log.Contains("Items[3] dropped: \"Data\" is not a string"));
  EXPECT_TRUE(log.Contains("Items[4] dropped: not an object"));
  EXPECT_TRUE(log.Contains("Items[6] dropped: \"Key\" is not a string"));
}

TEST(JsonHelperTest, RefusesTextsThatAreNotItemsFiles) {
  const std::string good = JsonHelper::ToJson(std::vector<SheetRow>{{"A00", "x"}, {"B00", "y"}});
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"truncated", good.substr(0, good.size() - 3)},
      {"html error page", "<html><body>Error 500</body></html>"},
      {"array", R"([{"Key":"A","Data":"x"}])"},
      {"no Items", R"({"error":"quota exceeded"})"},
      {"Items not an array", R"({"Items":{"Key":"A","Data":"x"}})"},
      {"invalid UTF-8", "{\"Items\":[{\"Key\":\"A\xff\",\"Data\":\"x\"}]}"},
      {"trailing garbage", good + "}"},
      {"a number", "42"},
      {"null", "null"},
      {"Items null", R"({"Items":null})"},
      {"last Items not an array", R"({"Items":[],"Items":{}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parsed = JsonHelper::Parse<SheetRow>(c.text);
    EXPECT_FALSE(parsed.ok);
    EXPECT_FALSE(parsed.error.empty());
    engine::LogCapture log;
    EXPECT_TRUE(JsonHelper::FromJson<SheetRow>(c.text).empty());
    EXPECT_TRUE(log.Contains("JsonHelper.FromJson: "));
  }
}

TEST(JsonHelperTest, InvalidUtf8IsWrittenAsReplacementCharacter) {
  engine::LogCapture log;
  const std::string text = JsonHelper::ToJson(std::vector<SheetRow>{{"A00", "bad\xff byte"}});
  EXPECT_TRUE(log.Contains("invalid UTF-8"));
  EXPECT_EQ(JsonHelper::FromJson<SheetRow>(text),
            (std::vector<SheetRow>{{"A00", "bad\xEF\xBF\xBD byte"}}));
}

}  // namespace
