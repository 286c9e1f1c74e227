#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Files.h"
#include "engine/Log.h"
#include "model/IOManager.h"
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
  Model::IOManager io(data);
  std::vector<Model::HistoryEntry> entries =
      Model::ResultHistory(io).Latest("DefaultQuestion", "午餐00", 20);
  ASSERT_EQ(entries.size(), 2u);
  const std::string older = entries[1].results.at(0), newer = entries[0].results.at(0);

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

namespace {

// The app run in the background on a script, its output going to a file; in real time, as a
// person plays (results seconds apart, not a frame).
pid_t StartApp(const TempDir& work, const std::string& data, const std::string& script,
               const std::string& out) {
  std::string scriptPath = work.File("script-bg.txt");
  std::ofstream(scriptPath) << script;
  std::string cmd = std::string("exec ") + DILLY_BIN_DIR +
                    "/dilly --headless --seed 7 --scene Game01 --data-dir " + data + " --script " +
                    scriptPath + " > " + out + " 2>&1";
  const pid_t child = ::fork();
  if (child == 0) {
    ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return child;
}

// Waits until the app's output holds the text; false when it ended first or took too long.
bool WaitForOutput(pid_t child, const std::string& out, const std::string& text) {
  for (int i = 0; i < 60000; ++i) {
    if (engine::ReadFile(out).value_or("").find(text) != std::string::npos) return true;
    if (::waitpid(child, nullptr, WNOHANG) == child) return false;
    ::usleep(500);
  }
  return false;
}

}  // namespace

// Killed right after a result is announced, the app loses at most that result and never the
// history's file; told to end (SIGTERM), it loses nothing.
TEST(HistoryFlow, AKillJustAfterAResultLosesAtMostThatResult) {
  const struct {
    int signal;
    int delayUs;
  } cases[] = {{SIGKILL, 0}, {SIGKILL, 1000}, {SIGTERM, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.signal) + " after " + std::to_string(c.delayUs) + " us");
    TempDir work;
    std::string data = TwoLists(work);
    // Today's file, full: twenty lists of two hundred results.
    Model::ResultHistory::Lists full;
    for (int l = 0; l < 20; ++l)
      for (int e = 0; e < 200; ++e)
        full[{"DefaultQuestion", l == 0 ? "午餐00" : "清單" + std::to_string(l)}].push_back(
            {1000 + e, "DART", {"第" + std::to_string(e)}});
    std::ofstream(data + "/" + Model::ResultHistory::FILE_NAME)
        << Model::ResultHistory::ToJson(full);
    // One play finishes; the second is announced and the app is stopped in its next frames.
    const std::string out = work.File("bg-output.txt");
    const pid_t child = StartApp(work, data,
                                 std::string("expect scene Game01\n") + kPlay +
                                     "tap Toolbar/Again_slot/Again\nwait 0.1\n" + kPlay +
                                     "log \"announced\"\nwait 1000\n",
                                 out);
    ASSERT_GT(child, 0);
    ASSERT_TRUE(WaitForOutput(child, out, "announced")) << engine::ReadFile(out).value_or("");
    if (c.delayUs) ::usleep(static_cast<useconds_t>(c.delayUs));
    ::kill(child, c.signal);
    ::waitpid(child, nullptr, 0);

    engine::LogCapture log;
    Model::IOManager io(data);
    Model::ResultHistory history(io);
    std::vector<Model::HistoryEntry> lunch = history.Latest("DefaultQuestion", "午餐00", 1000);
    EXPECT_FALSE(log.Contains("damaged"));
    for (const auto& file : std::filesystem::directory_iterator(data))
      EXPECT_EQ(file.path().filename().string().find(".corrupt-"), std::string::npos);
    ASSERT_EQ(lunch.size(), 200u);
    // The newest one or two are the plays; the rest is the old file, whole.
    int plays = 0;
    while (plays < 2 && lunch[static_cast<size_t>(plays)].time > 100000) ++plays;
    EXPECT_GE(plays, c.signal == SIGTERM ? 2 : 1);
    EXPECT_EQ(lunch[static_cast<size_t>(plays)].time, 1199);
    EXPECT_EQ(history.Latest("DefaultQuestion", "清單19", 1000).size(), 200u);
  }
}
