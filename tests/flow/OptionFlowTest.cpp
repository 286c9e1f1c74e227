/*
 * Takes one list through its whole life in the app: typed in, renamed to a name already in use,
 * then removed. Three app runs share a single data folder, so each later run starts from what the
 * one before it saved and their order is fixed. After each run the bank file is read directly,
 * which checks the saved result apart from what the pages show. The run statuses are asserted, not
 * just expected, because a later run means nothing once an earlier one has failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Files.h"
#include "flow/BankFile.h"
#include "flow/FlowSteps.h"
#include "model/JsonHelper.h"
#include "support/RunApp.h"

using testing_support::RunAppScript;
using testing_support::TempDir;

namespace {

using bank_file::Find;
// Pairs in a vector keep an order that a map would lose; the check that a new list comes last
// depends on it.
std::vector<std::pair<std::string, std::vector<std::string>>> Lists(const std::string& file) {
  return bank_file::Read(file);
}

const char* kToTheEnd = flow_steps::kToTheEndOfTheLists;

TEST(OptionFlow, AListTypedInIsSavedKeptAcrossRunsRenamedAndRemovedAfterConfirming) {
  TempDir work;
  // The test writes no bank of its own, but it does rely on the lists found at the first start:
  // the new one has to come out as ListRow5, and one named 晚餐吃什麼 must already be there for the
  // rename to collide with.
  std::string data = work.File("data");
  std::string bank = data + "/DefaultQuestion.json";
  const std::string open = "--scene ChooseOpition";

  auto create = RunAppScript(work, data,
                             "wait 0.3\n"
                             "expect scene ChooseOpition\n"
                             "tap AddListButton\nwait 0.2\n"
                             "expect active EditorOptionsPanel\n"
                             "tap ListNameField\ntype \"午餐\"\nwait 0.1\n"
                             "tap AddOptionButton\ntap AddOptionButton\ntap AddOptionButton\n"
                             "wait 0.2\n"
                             "tap OptionRow1/Field\ntype \"拉麵\"\nwait 0.1\n"
                             "tap OptionRow2/Field\ntype \"水餃\"\nwait 0.1\n"
                             "tap OptionRow3/Field\ntype \"便當\"\nwait 0.1\n"
                             "expect text \"點一下儲存\"\n"
                             "tap Toolbar/Save\nwait 0.3\n"
                             "expect active ChooseListPanel\n" +
                                 std::string(kToTheEnd) + "expect text \"午餐\"\n",
                             open);
  ASSERT_EQ(create.status, 0) << create.output;
  auto lists = Lists(bank);
  // A key in the bank is the typed name followed by a two-digit number, so 午餐 is looked up as
  // 午餐00.
  const auto* lunch = Find(lists, "午餐00");
  ASSERT_NE(lunch, nullptr) << "the new list is in the bank file";
  EXPECT_EQ(*lunch, (std::vector<std::string>{"拉麵", "水餃", "便當"}));
  EXPECT_EQ(lists.back().first, "午餐00") << "a new list goes to the end";

  // A new run on the same folder finds the list with its options in order, and renaming it
  // to another list's name numbers it apart.
  auto rename = RunAppScript(
      work, data,
      "wait 0.3\n" + std::string(kToTheEnd) +
          "tap ListRow5/EditButton\nwait 0.3\n"
          "expect active EditorOptionsPanel\n"
          "expect text \"拉麵\"\nexpect text \"水餃\"\nexpect text \"便當\"\n"
          "expect no-text \"吃什麼\"\n"
          "tap ListNameField\nkey select-all\nwait 0.1\ntype \"晚餐吃什麼\"\nwait 0.1\n"
          "tap Toolbar/Save\nwait 0.3\n"
          "expect active ChooseListPanel\n",
      open);
  ASSERT_EQ(rename.status, 0) << rename.output;
  lists = Lists(bank);
  // The old key has to be gone, or the rename would have left a second copy of the list behind.
  EXPECT_EQ(Find(lists, "午餐00"), nullptr);
  ASSERT_NE(Find(lists, "晚餐吃什麼00"), nullptr);
  // 00 is taken by the list that already had this name, so the renamed one gets 01.
  const auto* renamed = Find(lists, "晚餐吃什麼01");
  ASSERT_NE(renamed, nullptr) << "the renamed list has a number of its own";
  EXPECT_EQ(*renamed, (std::vector<std::string>{"拉麵", "水餃", "便當"}));
  size_t before = lists.size();

  // Remove mode: cancel keeps the list, confirm removes it.
  auto remove = RunAppScript(work, data,
                             "wait 0.3\n" + std::string(kToTheEnd) +
                                 "tap ModeRemoveButton\nwait 0.2\n"
                                 "expect active ModeEditButton\n"
                                 "tap ListRow5/RemoveButton\nwait 0.2\n"
                                 "expect active BouncingWindow\n"
                                 "tap BouncingWindow/Window/Cancel\nwait 0.2\n"
                                 "expect inactive BouncingWindow\n"
                                 "expect file DefaultQuestion.json\n"
                                 "log \"cancelled\"\n"
                                 "tap ListRow5/RemoveButton\nwait 0.2\n"
                                 "tap BouncingWindow/Window/Determine\nwait 0.3\n"
                                 "expect inactive BouncingWindow\n",
                             open);
  ASSERT_EQ(remove.status, 0) << remove.output;
  lists = Lists(bank);
  // Exactly one fewer covers both answers: the cancelled question took nothing away and the
  // confirmed one took a single list.
  EXPECT_EQ(lists.size(), before - 1);
  EXPECT_EQ(Find(lists, "晚餐吃什麼01"), nullptr);
  // The namesake stays, so removal goes by the full key and not by the visible name.
  EXPECT_NE(Find(lists, "晚餐吃什麼00"), nullptr);
}

}  // namespace
