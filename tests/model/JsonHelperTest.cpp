/*
 * Checks the JSON text that carries sheet rows and lists: an object whose "Items" array holds one
 * object per row. ToJson writes rows or a QuestionsClass, Parse reads a text back with a verdict
 * and a dropped count, and FromJson gives just the rows and logs a refusal. ParseWithGeneralReader
 * is the yardstick: Parse and ParseLists must agree with it on the writer's own text, on
 * variations of it and on random one-byte edits. Fixture files pin the writer's exact bytes, and
 * the closing tests cover lists that are built straight from a text.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "model/JsonHelper.h"
#include "model/QuestionsClass.h"
#include "model/WriterFixture.h"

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
  // The control row needs its explicit length, since a plain literal would end at the first NUL.
  // The 27 bytes also take in the literal's own terminator, so this row has one NUL in the middle
  // and another at its end.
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
    // Line breaks inside the data are written as escapes, so a raw newline in the output can come
    // from pretty printing alone, even though a row here contains one.
    EXPECT_EQ(text.find('\n') != std::string::npos, pretty);
    EXPECT_EQ(JsonHelper::FromJson<SheetRow>(text), rows);
  }
  const std::vector<ADSheetRow> ads = {
      {"廣告", "http://127.0.0.1/files/a b.png?x=1&y=\"2\"", "https://例子.tw/"}};
  EXPECT_EQ(JsonHelper::FromJson<ADSheetRow>(JsonHelper::ToJson(ads)), ads);
}

TEST(JsonHelperTest, ReadsMembersByNameAndDropsEntriesThatAreNotRows) {
  engine::LogCapture log;
  // Entries count from 0 across the joined literals. Items[3] has a number as Data, [4] is a
  // string, [5] an array and [6] has an object as Key, which makes the four drops. Unknown members
  // such as "Extra" do no harm, and "last" shows that reading goes on after a drop.
  const auto parsed = JsonHelper::Parse<SheetRow>(
      R"({"Other":1,"Items":[{"Data":"d","Key":"k","Extra":[1]},)"
      R"({"Key":"only key"},{"Key":null,"Data":"null key"},)"
      R"({"Key":"n","Data":7},"text",[1,2],{"Key":{"a":1},"Data":"x"},{"Key":"last","Data":"ok"}]})");
  ASSERT_TRUE(parsed.ok) << parsed.error;
  // A missing Data and a null Key both read as an empty string, so those two rows stay, unlike the
  // row whose Data is 7.
  EXPECT_EQ(parsed.rows, (std::vector<SheetRow>{
                             {"k", "d"}, {"only key", ""}, {"", "null key"}, {"last", "ok"}}));
  EXPECT_EQ(parsed.droppedRows, 4);
  EXPECT_TRUE(log.Contains("Items[3] dropped: \"Data\" is not a string"));
  EXPECT_TRUE(log.Contains("Items[4] dropped: not an object"));
  EXPECT_TRUE(log.Contains("Items[6] dropped: \"Key\" is not a string"));
}

TEST(JsonHelperTest, RefusesTextsThatAreNotItemsFiles) {
  // The broken cases are cut from this valid text. Without its last three characters, }]}, the
  // second row is left open, and one more } after the end is garbage.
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
    // FromJson returns no rows for a refused text and for an empty list alike, so the log is what
    // tells them apart. The capture starts after Parse and therefore has to be filled by FromJson.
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

std::string Fixture(const std::string& name) {
  // The macro must be a string literal, because it is joined to the next one at compile time.
  // Binary mode keeps line ends as stored, which a byte comparison needs. A file that can't be
  // opened gives an empty string and shows up as a mismatch.
  std::ifstream in(DILLY_TEST_FIXTURES "/model/writer/" + name, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(JsonHelperTest, WritesTheSameBytesAsTheWriterThatMadeTheFixtures) {
  // The fixtures are the output of the earlier, one-character-at-a-time writer.
  const auto rows = writer_fixture::AwkwardRows();
  EXPECT_EQ(JsonHelper::ToJson(rows), Fixture("awkward-compact.json"));
  EXPECT_EQ(JsonHelper::ToJson(rows, true), Fixture("awkward-pretty.json"));
  const std::vector<ADSheetRow> ads = {
      {"廣告", "http://127.0.0.1/a b.png?x=\"1\"", "https://例子.tw/\t"}, {"", "", ""}};
  EXPECT_EQ(JsonHelper::ToJson(ads), Fixture("ads-compact.json"));
  engine::LogCapture log;
  // Four kinds of bad UTF-8: a stray byte, a character cut short, an overlong form and an encoded
  // surrogate. The third key is split in two literals because a hex escape takes all the hex
  // digits that follow, so \xaf00 would be one escape.
  const std::vector<SheetRow> invalid = {{"壞00", "bad\xff byte \xe4\xb8"},
                                         {"好00", "好"},
                                         {"\xc0\xaf"
                                          "00",
                                          "\xed\xa0\x80 surrogate"}};
  EXPECT_EQ(JsonHelper::ToJson(invalid), Fixture("invalid-utf8-compact.json"));
  EXPECT_EQ(log.Count("invalid UTF-8 written as U+FFFD"), 1);
  // The lists write the rows they are made of, byte for byte.
  const Model::QuestionsClass lists(rows, false);
  // The lists are compared with their own rows and not with the input, because building lists
  // brings rows of one name together and can change their order.
  EXPECT_EQ(JsonHelper::ToJson(lists),
            JsonHelper::ToJson(lists.AllListOptionsClassToArrSheetRow()));
  EXPECT_EQ(JsonHelper::ToJson(Model::QuestionsClass(invalid, false)),
            Fixture("invalid-utf8-compact.json"));
}

// The same outcome from both readers: accepted or not, the rows and the dropped count.
void ExpectSameAsGeneralReader(const std::string& text) {
  const auto fast = JsonHelper::Parse<SheetRow>(text);
  const auto general = JsonHelper::ParseWithGeneralReader<SheetRow>(text);
  EXPECT_EQ(fast.ok, general.ok);
  // The two readers may word an error differently, so just its presence is compared here.
  // ParseLists, in contrast, must give the very error text that Parse gives.
  EXPECT_EQ(fast.error.empty(), general.error.empty()) << fast.error << " / " << general.error;
  EXPECT_EQ(fast.rows, general.rows);
  EXPECT_EQ(fast.droppedRows, general.droppedRows);
  EXPECT_EQ(fast.incompleteRows, general.incompleteRows);
  // Straight into lists: the lists the general reader's rows make.
  const auto lists = JsonHelper::ParseLists(text);
  EXPECT_EQ(lists.ok, general.ok);
  EXPECT_EQ(lists.error, fast.error);
  EXPECT_EQ(lists.droppedRows, general.droppedRows);
  EXPECT_EQ(lists.incompleteRows, general.incompleteRows);
  const Model::QuestionsClass expected(general.rows, false);
  EXPECT_EQ(lists.lists.m_ListListNamesView(), expected.m_ListListNamesView());
  EXPECT_EQ(lists.lists.AllListOptionsClassToArrSheetRow(),
            expected.AllListOptionsClassToArrSheetRow());
}

TEST(JsonHelperTest, TheAppsOwnFilesReadAsTheGeneralReaderReadsThem) {
  engine::LogCapture quiet;
  const std::string own = JsonHelper::ToJson(writer_fixture::AwkwardRows());
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"the writer's text", own},
      {"pretty", JsonHelper::ToJson(writer_fixture::AwkwardRows(), true)},
      {"empty", R"({"Items":[]})"},
      {"a list in two places",
       R"({"Items":[{"Key":"A00","Data":"1"},{"Key":"B00","Data":"2"},{"Key":"A00","Data":"3"}]})"},
      {"runs of one list with escapes",
       R"({"Items":[{"Key":"A\n00","Data":"x\"1"},{"Key":"A\n00","Data":"2"},)"
       R"({"Key":"A\n00","Data":"\t3"},{"Key":"B00","Data":"\u00e94"},{"Key":"B00","Data":"\\5"},)"
       R"({"Key":"","Data":"6"},{"Key":"","Data":"7"},{"Key":"B00","Data":"8"},)"
       R"({"Key":"A\n00","Data":"9"}]})"},
      {"every escape",
       R"({"Items":[{"Key":"\"\\\/\b\f\n\r\t","Data":"\u0041\u00e9\u4e2d\u0000"}]})"},
      {"upper-case hex", R"({"Items":[{"Key":"\u4E2D","Data":"x"}]})"},
      {"surrogate pair", R"({"Items":[{"Key":"\ud83c\udf5c","Data":"x"}]})"},
      {"lone surrogate", R"({"Items":[{"Key":"\ud83c","Data":"x"}]})"},
      {"bad escape", R"({"Items":[{"Key":"\x","Data":"x"}]})"},
      {"short unicode escape", R"({"Items":[{"Key":"\u12","Data":"x"}]})"},
      {"raw control", "{\"Items\":[{\"Key\":\"a\nb\",\"Data\":\"x\"}]}"},
      {"members swapped", R"({"Items":[{"Data":"d","Key":"k"}]})"},
      {"extra member", R"({"Items":[{"Key":"k","Data":"d","More":"m"}]})"},
      {"missing member", R"({"Items":[{"Key":"k"}]})"},
      {"spaces", R"({ "Items": [ {"Key":"k","Data":"d"} ] })"},
      {"trailing newline", own + "\n"},
      {"trailing comma", R"({"Items":[{"Key":"k","Data":"d"},]})"},
      {"second Items", R"({"Items":[{"Key":"k","Data":"d"}],"Items":[]})"},
      {"not a string", R"({"Items":[{"Key":"k","Data":7}]})"},
      {"invalid UTF-8", "{\"Items\":[{\"Key\":\"\xff\",\"Data\":\"x\"}]}"},
      {"truncated", own.substr(0, own.size() - 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSameAsGeneralReader(c.text);
  }
  // The writer's own text with one byte changed, cut or doubled anywhere.
  std::mt19937 gen(25);
  // Structural characters, a backslash, letters and digits that matter in escapes, a control byte
  // and the three bytes of one Chinese character. Written alone, one of those three usually breaks
  // the UTF-8, which both readers must judge alike.
  const std::string alphabet = "{}[],:\"\\ u0aK\x01\xe4\xb8\xad";
  for (int i = 0; i < 3000; ++i) {
    std::string text = own;
    const size_t at = gen() % text.size();
    switch (gen() % 3) {
      case 0:
        text[at] = alphabet[gen() % alphabet.size()];
        break;
      case 1:
        text.erase(at, 1);
        break;
      default:
        text.insert(at, 1, text[at]);
    }
    SCOPED_TRACE(text);
    ExpectSameAsGeneralReader(text);
  }
}

// Rows of one list come together in the app's files; escaped options, empty names and a list
// met again later must all land in their lists in row order.
TEST(JsonHelperTest, ListsKeepEveryOptionOfTheirRuns) {
  // The list "A\n00" has a run of three rows and is met again after B00, so its fourth option must
  // join the first three. The row with an empty Key makes no list.
  const auto read = JsonHelper::ParseLists(
      R"({"Items":[{"Key":"A\n00","Data":"x\"1"},{"Key":"A\n00","Data":"\t2"},)"
      R"({"Key":"A\n00","Data":"3"},{"Key":"","Data":"skipped"},{"Key":"B00","Data":"\u00e9"},)"
      R"({"Key":"A\n00","Data":"\\4"}]})");
  ASSERT_TRUE(read.ok);
  using Names = std::vector<std::string>;
  EXPECT_EQ(read.lists.m_ListListNamesView(), (Names{"A\n00", "B00"}));
  EXPECT_EQ(read.lists.GetListOptions(0), (Names{"x\"1", "\t2", "3", "\\4"}));
  // In the raw string above, this escape reaches the JSON reader as six characters; here the C++
  // compiler turns it into the letter.
  EXPECT_EQ(read.lists.GetListOptions(1), (Names{"\u00e9"}));
}

// Lists read from a file keep their options in its text: they must outlive the text they were
// handed, survive copies, and take edits without touching the copies or the other lists.
TEST(JsonHelperTest, ListsReadFromATextOutliveItAndTakeEdits) {
  const std::string original =
      R"({"Items":[{"Key":"A00","Data":"plain"},{"Key":"A00","Data":"x\"1"},)"
      R"({"Key":"B00","Data":"été"},{"Key":"B00","Data":"two"}]})";
  Model::QuestionsClass read;
  {
    std::string text = original;  // gone before the lists are used
    auto parsed = JsonHelper::ParseLists(std::move(text));
    ASSERT_TRUE(parsed.ok);
    read = std::move(parsed.lists);
  }
  EXPECT_EQ(JsonHelper::ToJson(read), original);
  // The copy is made before the edits. Replacing the options of list 0 and adding a third list
  // must leave both the source and the copy's untouched list 1 as they were.
  Model::QuestionsClass edited = read;
  edited.ResetListOptions(0, {"new", "plain"});
  ASSERT_TRUE(edited.AddListOption("C", {"c"}));
  using Names = std::vector<std::string>;
  EXPECT_EQ(edited.GetListOptions(0), (Names{"new", "plain"}));
  EXPECT_EQ(edited.GetListOptions(1), (Names{"\u00e9t\u00e9", "two"}));
  EXPECT_EQ(edited.GetListOptions(2), (Names{"c"}));
  EXPECT_EQ(JsonHelper::ToJson(read), original);
  // Where the bytes are kept does not make two lists different.
  const Model::QuestionsClass fromRows(
      {{"A00", "plain"}, {"A00", "x\"1"}, {"B00", "\u00e9t\u00e9"}, {"B00", "two"}}, false);
  EXPECT_EQ(read.m_ListListOptionsView(), fromRows.m_ListListOptionsView());
  EXPECT_NE(edited.m_ListListOptionsView()[0], fromRows.m_ListListOptionsView()[0]);
}

}  // namespace
