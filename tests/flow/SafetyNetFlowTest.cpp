/*
 * Covers the two ways a lost list comes back: restoring one the user removed, and falling back to
 * an older copy when the bank file is damaged. Both tests begin with the same three lists, change
 * them through the app's own remove mode, and then start the app again on the same folder, so
 * whatever is needed for the recovery must have been kept on disk. The bank is compared as a whole
 * with kThree, which checks keys, options and their order together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Files.h"
#include "flow/BankFile.h"
#include "model/JsonHelper.h"
#include "support/RunApp.h"

using testing_support::RunAppScript;
using testing_support::TempDir;

namespace {

using bank_file::Lists;

// A data folder whose default bank holds three lists; the chooser shows them without a drag.
std::string ThreeListData(const TempDir& work) {
  std::string data = work.File("data");
  std::filesystem::create_directories(data);
  std::ofstream(data + "/DefaultQuestion.json")
      << R"({"Items":[{"Key":"午餐00","Data":"拉麵"},{"Key":"午餐00","Data":"水餃"},)"
      << R"({"Key":"晚餐00","Data":"火鍋"},{"Key":"晚餐00","Data":"牛排"},{"Key":"晚餐00","Data":"壽司"},)"
      << R"({"Key":"飲料00","Data":"紅茶"},{"Key":"飲料00","Data":"奶茶"}]})";
  std::ofstream(data + "/preferences.json") << R"({"FirstPlayAPPKey":0})";
  return data;
}

// Must match what ThreeListData writes, in the same order, since the tests compare the whole bank
// with it.
const Lists kThree{{"午餐00", {"拉麵", "水餃"}},
                   {"晚餐00", {"火鍋", "牛排", "壽司"}},
                   {"飲料00", {"紅茶", "奶茶"}}};

const std::string kOpen = "--scene ChooseOpition";

// In remove mode: the row's remove button, then the confirmation.
std::string RemoveRow(int row) {
  // Rows close up after a removal, so RemoveRow(1) twice takes 午餐 and then 晚餐, leaving 飲料.
  return "tap ListRow" + std::to_string(row) +
         "/RemoveButton\nwait 0.2\ntap BouncingWindow/Window/Determine\nwait 0.3\n";
}

TEST(SafetyNetFlow, AListRemovedInOneRunIsRestoredInTheNextWithItsOptionsInOrder) {
  TempDir work;
  const std::string data = ThreeListData(work);
  auto remove = RunAppScript(work, data,
                             "wait 0.3\n"
                             "expect no-text \"最近刪除\"\n"
                             "tap ModeRemoveButton\nwait 0.2\n" +
                                 RemoveRow(2) +
                                 "expect text \"最近刪除\"\n"
                                 "expect text-in ListRow4 \"晚餐\"\n",
                             kOpen);
  ASSERT_EQ(remove.status, 0) << remove.output;
  // 晚餐 was row 2, so the first and third lists are what remains in the bank.
  EXPECT_EQ(bank_file::Read(data + "/DefaultQuestion.json"), (Lists{kThree[0], kThree[2]}));

  // A second run shows that the removed list outlives the app. It is offered at ListRow4, below
  // the remaining lists, and after the restore it is back at ListRow2.
  auto restore = RunAppScript(work, data,
                              "wait 0.3\n"
                              "expect text \"最近刪除\"\n"
                              "expect text \"點一下就放回原位\"\n"
                              "expect text-in ListRow4/RestoreButton \"晚餐\"\n"
                              "expect text-in ListRow4/RestoreButton \"今天刪除\"\n"
                              "screenshot " +
                                  work.File("section.png") +
                                  "\n"
                                  "tap ListRow4/RestoreButton\nwait 0.3\n"
                                  "expect text \"「晚餐」回來了！\"\n"
                                  "expect no-text \"最近刪除\"\n"
                                  "expect text-in ListRow2 \"晚餐\"\n"
                                  "tap ListRow2/EditButton\nwait 0.3\n"
                                  "expect active EditorOptionsPanel\n"
                                  "expect text-in OptionRow1 \"火鍋\"\n"
                                  "expect text-in OptionRow2 \"牛排\"\n"
                                  "expect text-in OptionRow3 \"壽司\"\n",
                              kOpen);
  ASSERT_EQ(restore.status, 0) << restore.output;
  // Equality with the starting lists means 晚餐 went back between the other two; added at the end it
  // would fail here.
  EXPECT_EQ(bank_file::Read(data + "/DefaultQuestion.json"), kThree);
  EXPECT_TRUE(std::filesystem::exists(work.File("section.png")));
}

TEST(SafetyNetFlow, ADamagedBankOpensOnItsNewestWholeVersionAndSaysSo) {
  TempDir work;
  const std::string data = ThreeListData(work);
  const std::string bank = data + "/DefaultQuestion.json";
  // Two saves of the app's own: .2 holds the three lists, .1 two of them, the bank one.
  auto edits = RunAppScript(
      work, data, "wait 0.3\ntap ModeRemoveButton\nwait 0.2\n" + RemoveRow(1) + RemoveRow(1),
      kOpen);
  ASSERT_EQ(edits.status, 0) << edits.output;
  // Each save moves the older contents one number up. Both copies are asserted first, because the
  // damage below proves nothing unless .2 is the newest copy left whole.
  ASSERT_EQ(bank_file::Read(bank + ".2"), kThree);
  ASSERT_EQ(bank_file::Read(bank + ".1").size(), 2u);
  // The bank and its newest version are cut short, as by a failing disk.
  for (const std::string& file : {bank, bank + ".1"}) {
    // Read in full before the file is opened again, as trunc empties it.
    std::string text = engine::ReadFile(file).value_or("");
    // Half of the text has lost its closing brackets, so it no longer parses as JSON.
    std::ofstream(file, std::ios::trunc) << text.substr(0, text.size() / 2);
  }

  // Three rows are expected although the bank last held one list: .2 dates from before both
  // removals, so 午餐 and 晚餐 return as well.
  auto open = RunAppScript(work, data,
                           "wait 0.3\n"
                           "expect text \"清單檔案壞掉了，已經換回最近一次的備份。\"\n"
                           "expect text-in ListRow1 \"午餐\"\n"
                           "expect text-in ListRow2 \"晚餐\"\n"
                           "expect text-in ListRow3 \"飲料\"\n",
                           kOpen);
  ASSERT_EQ(open.status, 0) << open.output;
  EXPECT_NE(open.output.find("DefaultQuestion.json is damaged"), std::string::npos) << open.output;
  EXPECT_NE(open.output.find("DefaultQuestion.json 壞掉了，已改用最近一次完好的備份 "
                             "DefaultQuestion.json.2"),
            std::string::npos)
      << open.output;
  // The recovered lists are written back to the bank itself, not merely shown for this run.
  EXPECT_EQ(bank_file::Read(bank), kThree) << "the bank file is whole again";
}

}  // namespace
