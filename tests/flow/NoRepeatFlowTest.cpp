#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "model/IOManager.h"
#include "model/ListSettings.h"
#include "model/ResultHistory.h"
#include "support/RunApp.h"

using testing_support::RunAppScript;
using testing_support::TempDir;

namespace {

const std::vector<std::string> kChores = {"洗碗", "倒垃圾", "掃地", "拖地", "澆花",
                                          "餵貓", "洗衣",   "曬衣", "買菜", "擦窗"};

// A data folder whose default bank holds one list, "輪值", of ten chores, set to play without
// repeats.
std::string TenChores(const TempDir& work) {
  std::string data = work.File("data");
  std::filesystem::create_directories(data);
  std::string rows;
  for (const std::string& c : kChores)
    rows += std::string(rows.empty() ? "" : ",") + R"({"Key":"輪值00","Data":")" + c + "\"}";
  std::ofstream(data + "/DefaultQuestion.json") << R"({"Items":[)" << rows << "]}";
  std::ofstream(data + "/" + Model::ListSettings::kFileName)
      << Model::ListSettings::ToJson({{{"DefaultQuestion", "輪值00"}, {true, {}, {}}}});
  std::ofstream(data + "/preferences.json") << R"({"FirstPlayAPPKey":0})";
  return data;
}

// From the start page to the dart's list, its game page open.
const char* kToTheList = R"(wait 0.5
expect scene ChooseCharacters
tap Canvas_ChooseCharacter/Confirm
wait 0.3
expect scene ChooseGame
tap Canvas_ChooseGame/Content/DART
wait 0.5
expect scene ChooseOpition
expect active ListRow1/NoRepeatBadge
tap ListRow1/ListButton
wait 1.3
expect scene Game01
)";

// One dart play to its announcement, the pill saying how many were left as it began.
std::string Play(int left) {
  return "wait 1.0\nexpect text-in RoundPill \"還剩 " + std::to_string(left) +
         " / 10\"\ntap shoot_button\nwait 1.5\nexpect active Notification/Panel\n";
}
// The next play: the page is built anew for the options left.
const char* kAgain = "tap Toolbar/Again_slot/Again\nwait 1.0\n";

std::vector<Model::HistoryEntry> Results(const std::string& data) {
  Model::IOManager io(data);
  std::vector<Model::HistoryEntry> newest =
      Model::ResultHistory(io).Latest("DefaultQuestion", "輪值00", 100);
  return {newest.rbegin(), newest.rend()};
}

std::vector<int> Round(const std::string& data) {
  Model::IOManager io(data);
  return Model::ListSettings(io).Of("DefaultQuestion", "輪值00").round;
}

// Ten plays of a no-repeat list of ten through the real pages draw each option once, across a
// restart; the tenth is the round's last option, drawn without a game; and the editor starts a
// round under way again on request.
TEST(NoRepeatFlow, TenPlaysDrawEachOfTenOnceAcrossARestartAndTheRoundStartsAgainOnRequest) {
  TempDir work;
  const std::string data = TenChores(work);
  std::string first = kToTheList;
  for (int k = 0; k < 4; ++k) first += (k ? kAgain : "") + Play(10 - k);
  auto one = RunAppScript(work, data, first);
  ASSERT_EQ(one.status, 0) << one.output;
  ASSERT_EQ(Results(data).size(), 4u);
  EXPECT_EQ(Round(data).size(), 4u) << "the round is kept for the next start";

  // A new run on the same folder goes on with the six left: five games, then the last one is
  // drawn without a game.
  std::string second = kToTheList;
  for (int k = 0; k < 5; ++k) second += (k ? kAgain : "") + Play(6 - k);
  second += kAgain + std::string(
                         "wait 0.5\nexpect active Notification/Panel\n"
                         "expect inactive shoot_button\n");
  auto two = RunAppScript(work, data, second);
  ASSERT_EQ(two.status, 0) << two.output;
  const std::vector<Model::HistoryEntry> results = Results(data);
  ASSERT_EQ(results.size(), 10u);
  std::multiset<std::string> drawn;
  for (const Model::HistoryEntry& e : results) {
    ASSERT_EQ(e.results.size(), 1u);
    drawn.insert(e.results[0]);
    EXPECT_TRUE(e.noRepeat) << "marked as drawn without repeats";
    EXPECT_FALSE(e.weighted);
  }
  EXPECT_EQ(drawn, std::multiset<std::string>(kChores.begin(), kChores.end()))
      << "each option once";
  EXPECT_TRUE(Round(data).empty()) << "the next play starts a new round";

  // Two plays into the next round, the editor offers to start it again.
  // Home from the game, then the list's editor; the next play begins the round afresh.
  const std::string third = std::string(kToTheList) + Play(10) + kAgain + Play(9) +
                            "tap Toolbar/Home_slot/Home\nwait 1.5\n" +
                            R"(expect scene ChooseCharacters
tap Canvas_ChooseCharacter/Confirm
wait 0.3
tap Canvas_ChooseGame/Content/DART
wait 0.5
expect scene ChooseOpition
tap ListRow1/EditButton
wait 0.3
expect active EditorOptionsPanel
expect active RestartRoundButton
tap RestartRoundButton
wait 0.2
expect text "新的一輪開始了"
expect inactive RestartRoundButton
tap Toolbar/Back
wait 0.3
expect active ChooseListPanel
tap ListRow1/ListButton
wait 1.3
expect scene Game01
)" + Play(10);
  auto three = RunAppScript(work, data, third);
  ASSERT_EQ(three.status, 0) << three.output;
  EXPECT_EQ(Round(data).size(), 1u) << "one play into the round begun again";
  EXPECT_EQ(Results(data).size(), 13u);
}

}  // namespace
