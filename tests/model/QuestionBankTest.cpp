/*
 * Follows a question bank from stored sheet to saved file: choosing a bank, drawing options,
 * editing, saving and recovering from damage. Each DataServices starts with a new folder, so the
 * first load has to create the bank's file from the stored sheet and later loads read that file.
 * The choice of bank lives in the data manager, and results are checked through the bank's getters
 * and the text on disk.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ModelSupport.h"
#include "engine/Log.h"
#include "model/JsonHelper.h"

namespace {

using model_test::DataServices;
using model_test::FilesStartingWith;
using model_test::ReadText;
using model_test::WriteText;
using Names = std::vector<std::string>;

// Rows with the same key form one list, so 午餐00 has two options. The stored key ends in a number
// that GetCustomAllListNames leaves out.
const std::string kFixtureBankFile =
    R"({"Items":[{"Key":"午餐00","Data":"牛肉麵"},{"Key":"午餐00","Data":"水餃"},{"Key":"飲料00","Data":"紅茶"}]})";

TEST(QuestionBankTest, FirstLoadMakesTheFileFromTheStoredSheetAndTheSecondReadsItBack) {
  DataServices s;
  ASSERT_FALSE(s.io.CheckFileNameExist("DefaultQuestion.json"));
  s.bank.LoadCustomQuestion();
  EXPECT_EQ(s.bank.GetCustomAllListNames(), (Names{"午餐", "飲料"}));
  EXPECT_EQ(s.bank.GetCustomListOptions(0), (Names{"牛肉麵", "水餃"}));
  EXPECT_EQ(s.bank.GetCustomListOptions(1), (Names{"紅茶"}));
  // The file holds the texts themselves, with the stored names.
  EXPECT_EQ(ReadText(s.DataFile("DefaultQuestion.json")), kFixtureBankFile);

  Model::QuestionBank again(s.io, s.strings, s.data,
                            nullptr);  // no stored sheets: must read the file
  again.LoadCustomQuestion();
  EXPECT_EQ(again.m_QuestionData()->m_ListListNamesView(),
            s.bank.m_QuestionData()->m_ListListNamesView());
  EXPECT_EQ(again.m_QuestionData()->AllListOptionsClassToArrSheetRow(),
            s.bank.m_QuestionData()->AllListOptionsClassToArrSheetRow());
}

TEST(QuestionBankTest, TheInformationStoreChoosesTheBank) {
  DataServices s;
  EXPECT_EQ(s.bank.GetFileName(), "DefaultQuestion.json");
  EXPECT_EQ(s.bank.GetSheetName(), "DefaultQuestion");
  // The file and sheet names follow the stored choice at once, before anything is loaded.
  s.data.SetInfo<EQuestionBank>(EQuestionBank::UNLIMITED);
  EXPECT_EQ(s.bank.GetFileName(), "Unlimited.json");
  EXPECT_EQ(s.bank.GetSheetName(), "Unlimited");
  s.bank.LoadCustomQuestion();
  EXPECT_EQ(s.bank.GetCustomAllListNames(), (Names{"號碼"}));
  EXPECT_EQ(s.bank.GetCustomListOptions(0), (Names{"1", "2", "3"}));
  EXPECT_TRUE(s.io.CheckFileNameExist("Unlimited.json"));
  EXPECT_FALSE(s.io.CheckFileNameExist("DefaultQuestion.json"));
}

TEST(QuestionBankTest, GetListOptionsGivesAllInOrderOrADistinctRandomChoice) {
  DataServices s;
  s.data.SetInfo<EQuestionBank>(EQuestionBank::UNLIMITED);
  Names ten;
  for (int i = 1; i <= 10; ++i) ten.push_back("選項" + std::to_string(i));
  // The bank's own list 號碼 stands at index 0 although the test calls no load, so this list gets
  // index 1 and the empty one index 2.
  s.bank.AddCustomList("十", ten);
  s.bank.AddCustomList("空", {});

  // A count at or above the ten options gives them all in list order. The largest int checks that
  // the count is not used in a sum that overflows or as a size to reserve.
  for (int count : {10, 11, 2147483647}) EXPECT_EQ(s.bank.GetListOptions(1, count), ten) << count;
  std::set<Names> seen;
  for (int round = 0; round < 20; ++round) {
    Names picked = s.bank.GetListOptions(1, 4);
    ASSERT_EQ(picked.size(), 4u);
    std::set<std::string> distinct(picked.begin(), picked.end());
    EXPECT_EQ(distinct.size(), 4u);
    for (const auto& p : picked) EXPECT_NE(std::find(ten.begin(), ten.end(), p), ten.end()) << p;
    seen.insert(picked);
  }
  // The set compares order too. An even draw of 4 from 10 has 10 * 9 * 8 * 7 = 5040 outcomes, so
  // twenty equal draws by chance are out of the question.
  EXPECT_GT(seen.size(), 1u) << "every draw gave the same options in the same order";
  EXPECT_TRUE(s.bank.GetListOptions(1, 0).empty());
  EXPECT_TRUE(s.bank.GetListOptions(2, 5).empty());  // a list without options
  EXPECT_TRUE(s.bank.GetListOptions(99, 5).empty());
}

TEST(QuestionBankTest, EditsAreSavedAndReadBack) {
  DataServices s;
  s.bank.LoadCustomQuestion();
  // The name 午餐 is taken by 午餐00, so this list is stored as 午餐01 at index 2. Renaming index 1
  // gives 甜點00, and removing index 0 then leaves 甜點00 and 午餐01; the number stays although 午餐00 is
  // gone.
  s.bank.AddCustomList("午餐", {"拉麵", "咖哩飯"});
  s.bank.RenameCustomList(1, "甜點");
  s.bank.ResetCustomListOptions(1, {"豆花", "🍧 \"冰\"\n"});
  s.bank.RemoveCustomList(0);
  ASSERT_TRUE(s.bank.SaveCustomQuestionEditor());

  // Loads from the saved file, so the checks below see what was written and not the lists still in
  // memory.
  s.bank.LoadCustomQuestion();
  EXPECT_EQ(s.bank.m_QuestionData()->m_ListListNamesView(), (Names{"甜點00", "午餐01"}));
  EXPECT_EQ(s.bank.GetCustomListOptions(0), (Names{"豆花", "🍧 \"冰\"\n"}));
  EXPECT_EQ(s.bank.GetCustomListOptions(1), (Names{"拉麵", "咖哩飯"}));
}

TEST(QuestionBankTest, SavingAfterTheChoiceChangedWritesTheFileTheListsCameFrom) {
  DataServices s;
  s.data.SetInfo<EQuestionBank>(EQuestionBank::UNLIMITED);
  s.bank.LoadCustomQuestion();
  const std::string unlimited = ReadText(s.DataFile("Unlimited.json"));
  // Changes the choice but not the loaded lists. Saving by the new choice would write the
  // unlimited lists into the default bank's file.
  s.data.SetInfo<EQuestionBank>(EQuestionBank::DEFAULT);
  s.bank.GetCustomListOptions(0);  // still the loaded unlimited bank
  s.bank.AddCustomList("新", {"a", "b"});
  ASSERT_TRUE(s.bank.SaveCustomQuestionEditor());
  EXPECT_FALSE(s.io.CheckFileNameExist("DefaultQuestion.json"));
  // The added list must show up in the file, so an unchanged text would mean that the save went
  // nowhere.
  EXPECT_NE(ReadText(s.DataFile("Unlimited.json")), unlimited);
}

TEST(QuestionBankTest, SheetKeysMissingFromTheTextTableAreLoggedAndEmptyNamesDropped) {
  DataServices s;
  engine::LogCapture log;
  s.bank.SetQuestionsClass(
      R"({"Items":[{"Key":"A","Data":"x"},{"Key":"Nope","Data":"y"},{"Key":"B","Data":"Gone"}]})");
  // Keys and data are looked up in the text table. Nope has no text, which leaves an empty list
  // name and drops the row; Gone has none either, but as an option it stays in its list as an
  // empty text.
  EXPECT_EQ(s.bank.GetCustomAllListNames(), (Names{"午餐", "飲料"}));
  EXPECT_EQ(s.bank.GetCustomListOptions(1), (Names{""}));
  EXPECT_TRUE(log.Contains("Can't find Key : \"Nope\" Value "));
  EXPECT_TRUE(log.Contains("Can't find Key : \"Gone\" Value "));
}

TEST(QuestionBankTest, DamagedBankFilesAreKeptAsideAndTheStoredSheetTakesOver) {
  const std::string good = kFixtureBankFile;
  // Each of these counts as damage to the whole file, even when a single row is bad, because
  // loading the good rows alone would lose the other at the next save. An empty file is damage
  // too, unlike a missing one.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"not JSON", "Lunch,Dinner\n"},
      {"wrong shape", R"({"Items":"午餐00"})"},
      {"top-level array", R"([{"Key":"午餐00","Data":"牛肉麵"}])"},
      {"invalid UTF-8", "{\"Items\":[{\"Key\":\"\xe5\x8d\",\"Data\":\"x\"}]}"},
      {"empty file", ""},
      // Parseable, but not one row survives: loading these as an empty bank would let the
      // next save write the loss over the user's file.
      {"wrong-typed rows", R"({"Items":[{"Key":1,"Data":2}]})"},
      {"entries that are not rows", R"({"Items":[1,2,3]})"},
      {"one bad row among good ones",
       R"({"Items":[{"Key":"午餐00","Data":"牛肉麵"},{"Key":"午餐01","Data":7}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DataServices s;
    WriteText(s.DataFile("DefaultQuestion.json"), c.text);
    engine::LogCapture log;
    s.bank.LoadCustomQuestion();
    EXPECT_TRUE(log.Contains("DefaultQuestion.json is damaged"));
    EXPECT_EQ(s.bank.GetCustomAllListNames(), (Names{"午餐", "飲料"}));
    // The bank's file is written anew from the stored sheet, so the next load finds a good one.
    EXPECT_EQ(ReadText(s.DataFile("DefaultQuestion.json")), good);
    Names aside = FilesStartingWith(s.dataDir.Path(), "DefaultQuestion.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    // The damaged text is kept byte for byte, so its content can still be recovered by hand.
    EXPECT_EQ(ReadText(s.DataFile(aside[0])), c.text);
  }
}

TEST(QuestionBankTest, WithoutAStoredSheetTheBankStartsEmptyAndWritesNothing) {
  DataServices s(DILLY_TEST_FIXTURES "/model/no-assets");
  engine::LogCapture log;
  s.bank.LoadCustomQuestion();
  EXPECT_TRUE(s.bank.GetCustomAllListNames().empty());
  // A file written here would be read by later loads in place of a stored sheet.
  EXPECT_FALSE(s.io.CheckFileNameExist("DefaultQuestion.json"));
  EXPECT_TRUE(log.Contains("查無 Json 的資源包"));
  s.bank.AddCustomList("午餐", {"a", "b"});
  // Without a sheet the bank can still be edited, and saving creates its file.
  ASSERT_TRUE(s.bank.SaveCustomQuestionEditor());
  EXPECT_EQ(ReadText(s.DataFile("DefaultQuestion.json")),
            R"({"Items":[{"Key":"午餐00","Data":"a"},{"Key":"午餐00","Data":"b"}]})");
}

TEST(QuestionBankTest, ShippedSheetsResolveEveryKeyAndFitTheirBanks) {
  // Uses the shipped assets instead of the fixtures, so editing a sheet can break this test. Lists
  // of the default bank need 2 to 10 options, none of them empty.
  DataServices s(DILLY_TEST_ASSETS);
  engine::LogCapture log;
  s.bank.LoadCustomQuestion();
  const Model::QuestionsClass* bank = s.bank.m_QuestionData();
  ASSERT_NE(bank, nullptr);
  EXPECT_GE(bank->Count(), 12);
  for (int i = 0; i < bank->Count(); ++i) {
    SCOPED_TRACE(bank->m_ListListNamesView()[static_cast<size_t>(i)]);
    const auto options = bank->GetListOptions(i);
    EXPECT_GE(options.size(), 2u);
    EXPECT_LE(options.size(), 10u);
    for (const auto& o : options) EXPECT_FALSE(o.empty());
  }
  s.data.SetInfo<EQuestionBank>(EQuestionBank::UNLIMITED);
  s.bank.LoadCustomQuestion();
  // Fetched again after the load, because the earlier pointer belongs to the bank loaded before.
  bank = s.bank.m_QuestionData();
  const Names names = bank->GetAllListNames();
  ASSERT_GE(names.size(), 4u);
  // An unknown name gives an empty list, so a renamed sheet list fails the size checks below.
  auto optionsOf = [&](const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return bank->GetListOptions(static_cast<int>(i));
    return Names{};
  };
  EXPECT_EQ(optionsOf("號碼1到100").size(), 100u);
  EXPECT_EQ(optionsOf("號碼1到100").back(), "100");
  EXPECT_EQ(optionsOf("英文字母").size(), 26u);
  EXPECT_EQ(optionsOf("臺灣縣市").size(), 22u);
  EXPECT_EQ(optionsOf("十二生肖").size(), 12u);
  // The capture began before the first load, so these three checks cover both banks.
  EXPECT_FALSE(log.Contains("Can't find Key"));
  EXPECT_FALSE(log.Contains("Has the same Key"));
  EXPECT_FALSE(log.Contains("dropped"));
}

}  // namespace
