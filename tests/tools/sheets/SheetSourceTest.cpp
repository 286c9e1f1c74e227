/*
 * Tests the sheet code in layers: CSV text to rows, CSV to compact Items JSON, the checks on names
 * and paths, and last the answers built from files on disk. The earlier tests pass strings and
 * compare the result or a part of the error text. The folder tests write files below a fresh
 * temporary root_, build a SheetSource on it and so show which failure becomes which status.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SheetSource.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<sheets::CsvRow>;

// One parser case. The name becomes part of the gtest name, so it must be unique and hold just
// letters, digits and underscores.
struct CsvCase {
  const char* name;
  std::string text;
  Rows rows;
  std::string errorPart;  // non-empty: parsing must fail with this in the message
};

class CsvParse : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvParse, Rows) {
  const CsvCase& c = GetParam();
  sheets::CsvTable table = sheets::ParseCsv(c.text);
  if (c.errorPart.empty()) {
    EXPECT_TRUE(table.ok()) << table.error;
    EXPECT_EQ(table.rows, c.rows);
  } else {
    EXPECT_FALSE(table.ok());
    EXPECT_NE(table.error.find(c.errorPart), std::string::npos) << table.error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvParse,
    testing::Values(
        CsvCase{"Plain", "Key,Data\nA,B\n", {{"Key", "Data"}, {"A", "B"}}, ""},
        CsvCase{"NoFinalLineBreak", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, ""},
        CsvCase{"QuotedComma", "\"a,b\",c\n", {{"a,b", "c"}}, ""},
        CsvCase{"DoubledQuotes", "\"say \"\"hi\"\"\",x\n", {{"say \"hi\"", "x"}}, ""},
        CsvCase{"LineBreakInQuotes", "\"one\ntwo\",x\ny,z\n", {{"one\ntwo", "x"}, {"y", "z"}}, ""},
        CsvCase{"CrlfInQuotesKept", "\"one\r\ntwo\",x\r\n", {{"one\r\ntwo", "x"}}, ""},
        CsvCase{"CrlfLineEnds", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, ""},
        CsvCase{"Bom", "\xEF\xBB\xBFKey,Data\r\n", {{"Key", "Data"}}, ""},
        CsvCase{"BomBeforeQuote", "\xEF\xBB\xBF\"Key\",Data\n", {{"Key", "Data"}}, ""},
        CsvCase{"BlankLinesSkipped", "a,b\n\n\r\nc,d\n", {{"a", "b"}, {"c", "d"}}, ""},
        CsvCase{"EmptyFields", "a,,\n,\n", {{"a", "", ""}, {"", ""}}, ""},
        CsvCase{"QuotedEmptyIsARow", "\"\"\n", {{""}}, ""},
        CsvCase{"QuoteInsideUnquotedKept", "5\" disc,x\n", {{"5\" disc", "x"}}, ""},
        CsvCase{"Utf8", "鍵,今天吃什麼\n", {{"鍵", "今天吃什麼"}}, ""},
        CsvCase{"UnclosedQuote", "a,b\n\"open,c\n", {}, "line 2: quoted field is not closed"},
        CsvCase{"TextAfterClosingQuote", "\"a\"b,c\n", {}, "line 1: text after a closing quote"},
        CsvCase{"ErrorLineCountsQuotedBreaks", "x,y\n\"a\nb\"c,d\n", {}, "line 3"}),
    [](const testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

// Rows with the same key are both kept, in sheet order. The byte order mark has to go before the
// header is compared, or the first column would not read Key.
TEST(CsvToItemsJson, KeyDataSheetInHeaderOrderCompact) {
  sheets::Conversion out =
      sheets::CsvToItemsJson("\xEF\xBB\xBFKey,Data\r\nQ_Lunch,\"Noodles, hot\"\r\nQ_Lunch,粥\r\n");
  ASSERT_TRUE(out.ok()) << out.error;
  EXPECT_EQ(out.json,
            R"({"Items":[{"Key":"Q_Lunch","Data":"Noodles, hot"},{"Key":"Q_Lunch","Data":"粥"}]})");
}

// Quotes are unescaped just in fields that open with one. Banner1's quoted Url becomes an empty
// string, while Banner2's starts with h, so its four quote characters stay and reach the JSON with
// backslashes.
TEST(CsvToItemsJson, AdvertisementSheetKeepsItsThreeMembersInOrder) {
  sheets::Conversion out = sheets::CsvToItemsJson(
      "Key,ImageUrl,Url\nBanner1,http://127.0.0.1/files/b.png,\"\"\nBanner2,http://x/c.png,"
      "http://x/?a=1&b=\"\"2\"\"\n");
  ASSERT_TRUE(out.ok()) << out.error;
  EXPECT_EQ(out.json,
            R"({"Items":[{"Key":"Banner1","ImageUrl":"http://127.0.0.1/files/b.png","Url":""},)"
            R"({"Key":"Banner2","ImageUrl":"http://x/c.png","Url":"http://x/?a=1&b=\"\"2\"\""}]})");
}

TEST(CsvToItemsJson, HeaderOnlyGivesEmptyItems) {
  sheets::Conversion out = sheets::CsvToItemsJson("Key,Data\n");
  ASSERT_TRUE(out.ok()) << out.error;
  EXPECT_EQ(out.json, R"({"Items":[]})");
}

// The messages count the header as row 1, so a short first data row is row 2. The header must
// match exactly, including upper and lower case.
TEST(CsvToItemsJson, RefusesBadSheets) {
  struct Bad {
    std::string csv;
    std::string errorPart;
  };
  const std::vector<Bad> cases = {
      {"", "no header"},
      {"Key,Value\na,b\n", "header must be"},
      {"key,data\na,b\n", "header must be"},
      {"Key,Data,Extra\na,b,c\n", "header must be"},
      {"Key\na\n", "header must be"},
      {"Key,Data\na\n", "row 2 has 1 fields"},
      {"Key,Data\na,b\nc,d,e\n", "row 3 has 3 fields"},
      {"Key,Data\na,\xFF\xFE\n", "UTF-8"},
      {"Key,Data\n\"a,b\n", "not closed"},
  };
  for (const Bad& bad : cases) {
    SCOPED_TRACE(bad.csv);
    sheets::Conversion out = sheets::CsvToItemsJson(bad.csv);
    EXPECT_FALSE(out.ok());
    EXPECT_NE(out.error.find(bad.errorPart), std::string::npos) << out.error;
    // A failure leaves no partial output, even when good rows came first, as in the row 3 case.
    EXPECT_EQ(out.json, "");
  }
}

TEST(IsSafeSheetName, RefusesPathParts) {
  for (std::string name : {"Chinese", "Advertisement", "中文題庫", "v1.2", "a b"}) {
    EXPECT_TRUE(sheets::IsSafeSheetName(name)) << name;
  }
  // The length 3 keeps the zero byte and the b after it; the literal alone would end at a. x..y
  // has no separator but is refused for its two dots, while v1.2 passes.
  for (std::string name : {std::string(""), std::string("../Chinese"), std::string(".."),
                           std::string("a/b"), std::string("/etc/passwd"), std::string("a\\b"),
                           std::string("x..y"), std::string("a\0b", 3)}) {
    EXPECT_FALSE(sheets::IsSafeSheetName(name)) << name;
  }
}

// The spelling is judged, not the place it leads to: ./a, a//b and a/ would stay inside the folder
// and are still refused.
TEST(SafeRelativePath, KeepsFilesBelowTheFolder) {
  EXPECT_EQ(sheets::SafeRelativePath("b.png"), fs::path("b.png"));
  EXPECT_EQ(sheets::SafeRelativePath("ads/b.png"), fs::path("ads/b.png"));
  // "/abs" matters most: root / "/abs" would be "/abs".
  for (std::string path :
       {std::string(""), std::string("/etc/passwd"), std::string("../x"), std::string("a/../../x"),
        std::string("a/.."), std::string("./a"), std::string("a//b"), std::string("a/"),
        std::string("a\\..\\x"), std::string("a\0b", 3)}) {
    EXPECT_FALSE(sheets::SafeRelativePath(path).has_value()) << path;
  }
}

class SheetSourceFolder : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "dilly-sheets-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern then holds the real folder name. If
    // it fails, root_ stays empty and TearDown, which gtest still runs, has no folder to remove.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // The path must be relative, because joining an absolute one would drop root_. The temporary
  // stream closes at the end of its statement, so the text is written out before a source reads
  // it.
  void Write(const fs::path& relative, const std::string& text) {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  fs::path root_;
};

TEST_F(SheetSourceFolder, AnswersByFile) {
  // Served byte for byte, even when it is not valid JSON: the app must cope with what comes.
  const std::string raw = "{ \"Items\" : [ {\"Key\":\"k\",\"Data\":\"d\"} ] \n";
  Write("Raw.json", raw);
  Write("Both.json", R"({"Items":[]})");
  Write("Both.csv", "Key,Data\nfrom,csv\n");
  Write("Converted.csv", "Key,Data\nk,d\n");
  Write("Broken.csv", "Key,Value\n");
  const sheets::SheetSource source(root_);

  struct Case {
    std::optional<std::string> name;
    int status;
    std::string body;  // exact when set
  };
  // Both shows that a .json file wins over a .csv file of the same name. Broken exists but its
  // header is refused, hence 500 and not 404.
  const std::vector<Case> cases = {
      {"Raw", 200, raw},
      {"Both", 200, R"({"Items":[]})"},
      {"Converted", 200, R"({"Items":[{"Key":"k","Data":"d"}]})"},
      {"Broken", 500, ""},
      {"Missing", 404, ""},
      {std::nullopt, 400, ""},
      {"", 400, ""},
      {"../Raw", 400, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.value_or("(none)"));
    sheets::Answer answer = source.Sheet(c.name);
    EXPECT_EQ(answer.status, c.status) << answer.body;
    if (c.status == 200) {
      EXPECT_EQ(answer.body, c.body);
      EXPECT_EQ(answer.contentType, "application/json");
    }
  }
}

TEST_F(SheetSourceFolder, StaticFilesStayInsideFiles) {
  const std::string png("\x89PNG\r\n\x1a\n\0\0", 10);
  Write("files/ads/b.png", png);
  // This file really exists just outside files/, so an escape would show as a 200.
  Write("Secret.json", "{}");
  const sheets::SheetSource source(root_);

  sheets::Answer found = source.StaticFile("ads/b.png");
  EXPECT_EQ(found.status, 200);
  EXPECT_EQ(found.body, png);
  EXPECT_EQ(found.contentType, "image/png");
  EXPECT_EQ(source.StaticFile("ads").status, 404);  // a folder is not a file
  EXPECT_EQ(source.StaticFile("none.png").status, 404);
  EXPECT_EQ(source.StaticFile("../Secret.json").status, 400);
  EXPECT_EQ(source.StaticFile((root_ / "Secret.json").string()).status, 400);
}

}  // namespace
