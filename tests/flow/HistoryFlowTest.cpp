#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Files.h"
#include "model/ResultHistory.h"
#include "support/RunApp.h"

using testing_support::RunAppScript;
using testing_support::TempDir;

namespace {

// A data folder whose default bank holds "午餐" (three options) and "飲料".
std::string TwoLists(const TempDir& work) {
  std::string data = work.File("data");
  std::filesystem::create_directories(data);
  std::ofstream(data + "/DefaultQuestion.json")
      << R"({"Items":[{"Key":"午餐00","Data":"拉麵"},{"Key":"午餐00","Data":"水餃"},)"
      << R"({"Key":"午餐00","Data":"咖哩飯"},{"Key":"飲料00","Data":"紅茶"},)"
      << R"({"Key":"飲料00","Data":"綠茶"}]})";
  std::ofstream(data + "/preferences.json") << R"({"FirstPlayAPPKey":0})";
  return data;
}

const char* kPlay = R"(wait 1.0
tap shoot_button
wait 1.5
expect active Notification/Panel
expect text-in Notification/Panel "拉麵" "水餃" "咖哩飯"
)";

// From the start page to the dart's option page.
const char* kToTheDartsLists = R"(wait 0.5
expect scene ChooseCharacters
tap Canvas_ChooseCharacter/Confirm
wait 0.3
expect scene ChooseGame
tap Canvas_ChooseGame/Content/DART
wait 0.5
expect scene ChooseOpition
)";

TEST(HistoryFlow, TwoDartPlaysOnAListAreInItsHistoryAfterARestart) {
  TempDir work;
  std::string data = TwoLists(work);
  // First run: the dart played twice on "午餐" (the list the page opened with).
  auto first = RunAppScript(work, data,
                            std::string("expect scene Game01\n") + kPlay +
                                "tap Toolbar/Again_slot/Again\nwait 0.1\n" + kPlay,
                            "--scene Game01");
  ASSERT_EQ(first.status, 0) << first.output;
  auto text = engine::ReadFile(data + "/" + Model::ResultHistory::FILE_NAME);
  ASSERT_TRUE(text.has_value());
  auto lists = Model::ResultHistory::FromJson(*text);
  ASSERT_TRUE(lists.has_value());
  const auto& entries = lists->at({"DefaultQuestion", "午餐00"});
  ASSERT_EQ(entries.size(), 2u);
  const std::string older = entries[0].results.at(0), newer = entries[1].results.at(0);

  // Second run, a fresh start: the row of "午餐" shows the last result, "飲料" none; the
  // history button shows both plays, newest first, with the game's name.
  std::string script = std::string(kToTheDartsLists) +
                       "expect text-in ListRow1 \"午餐\"\n"
                       "expect text-in ListRow1/ListButton/LastResult \"上次：" +
                       newer +
                       "\"\n"
                       "expect text-in ListRow2 \"飲料\"\n"
                       "expect inactive ListRow2/ListButton/LastResult\n"
                       "expect inactive ListRow2/HistoryButton\n"
                       "tap ListRow1/HistoryButton\nwait 0.2\n"
                       "expect active HistoryPanel/Card\n"
                       "expect text-in HistoryPanel/Card/ListName \"午餐\"\n"
                       "expect text-in HistoryPanel/Card/Line0/Result \"" +
                       newer +
                       "\"\n"
                       "expect text-in HistoryPanel/Card/Line0/Game \"射飛鏢\"\n"
                       "expect text-in HistoryPanel/Card/Line1/Result \"" +
                       older +
                       "\"\n"
                       "expect text-in HistoryPanel/Card/Line1/Game \"射飛鏢\"\n"
                       "expect inactive HistoryPanel/Card/Line2\n"
                       "expect inactive HistoryPanel/Card/Empty\n"
                       "tap HistoryPanel/Card/Close\nwait 0.2\n"
                       "expect inactive HistoryPanel/Card\n";
  auto second = RunAppScript(work, data, script);
  EXPECT_EQ(second.status, 0) << second.output;
}

TEST(HistoryFlow, ARemovedListsLastResultComesBackWithItAfterARestart) {
  TempDir work;
  std::string data = TwoLists(work);
  Model::ResultHistory::Lists played;
  played[{"DefaultQuestion", "飲料00"}].push_back({1, "DART", {"紅茶"}});
  std::ofstream(data + "/" + Model::ResultHistory::FILE_NAME)
      << Model::ResultHistory::ToJson(played);
  auto first = RunAppScript(work, data,
                            std::string(kToTheDartsLists) +
                                "expect text-in ListRow2/ListButton/LastResult \"上次：紅茶\"\n"
                                "tap ModeRemoveButton\nwait 0.2\n"
                                "tap ListRow2/RemoveButton\nwait 0.2\n"
                                "tap BouncingWindow/Window/Determine\nwait 0.3\n"
                                "expect text-in ListRow3/RestoreButton \"飲料\"\n");
  ASSERT_EQ(first.status, 0) << first.output;
  auto second = RunAppScript(work, data,
                             std::string(kToTheDartsLists) +
                                 "tap ListRow3/RestoreButton\nwait 0.3\n"
                                 "expect text-in ListRow2 \"飲料\"\n"
                                 "expect text-in ListRow2/ListButton/LastResult \"上次：紅茶\"\n"
                                 "tap ListRow2/HistoryButton\nwait 0.2\n"
                                 "expect text-in HistoryPanel/Card/Line0/Result \"紅茶\"\n");
  EXPECT_EQ(second.status, 0) << second.output;
}

}  // namespace
