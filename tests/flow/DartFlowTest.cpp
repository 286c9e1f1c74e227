#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/RunApp.h"

using testing_support::RunAppScript;
using testing_support::TempDir;

namespace {

// A fresh data folder whose default bank holds one list, "午餐", of three options.
std::string LunchData(const TempDir& work) {
  std::string data = work.File("data");
  std::filesystem::create_directories(data);
  std::ofstream(data + "/DefaultQuestion.json")
      << R"({"Items":[{"Key":"午餐","Data":"拉麵"},{"Key":"午餐","Data":"水餃"},)"
      << R"({"Key":"午餐","Data":"咖哩飯"}]})";
  std::ofstream(data + "/preferences.json") << R"({"FirstPlayAPPKey":0})";
  return data;
}

// One play as a user makes it: wait for the dart, shoot, read the announcement.
const char* kPlay = R"(wait 1.0
expect active shoot_button
expect active Toolbar/Back
tap shoot_button
expect inactive shoot_button
expect inactive Toolbar/Back
wait 1.5
expect active Notification/Panel
expect text-any "拉麵" "水餃" "咖哩飯"
expect active Toolbar/Again_slot/Again
)";

TEST(DartFlow, TwoPlaysOnAStoredListThenHomeThroughTheLoadingPage) {
  TempDir work;
  std::string script = std::string("expect scene Game01\n") + kPlay +
                       "tap Toolbar/Again_slot/Again\nwait 0.1\n"
                       "expect inactive Notification/Panel\n" +
                       kPlay +
                       "tap Toolbar/Home_slot/Home\nframes 2\nexpect scene Loading\n"
                       "wait 1.0\nexpect scene ChooseCharacters\n"
                       "expect inactive Notification/Panel\n";
  auto run = RunAppScript(work, LunchData(work), script, "--scene Game01");
  EXPECT_EQ(run.status, 0) << run.output;
}

// The road as far as the option page goes today: the game is then played from a stored list
// above; the option page will join the two.
TEST(DartFlow, FromAFreshStartThroughTheTutorialAndTheThirdMascotToTheDartsOptions) {
  TempDir work;
  std::string swipe = "drag 360,640 -300 0 0.3\nwait 0.2\n";
  std::string script = "wait 0.3\nexpect scene TEACH\n" + swipe + swipe + swipe + swipe +
                       R"(wait 0.2
expect scene ChooseCharacters
expect text "Lumo"
tap Canvas_ChooseCharacter/Next
wait 0.1
tap Canvas_ChooseCharacter/Next
wait 0.1
expect text "栗子"
tap Canvas_ChooseCharacter/Confirm
wait 0.3
expect scene ChooseGame
expect text "射飛鏢"
tap Canvas_ChooseGame/Content/DART
wait 0.3
expect scene ChooseOpition
)";
  auto run = RunAppScript(work, work.File("data"), script);
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST(DartFlow, TheBackKeyDuringTheThrowLeavesForTheGameChoiceAndNothingIsAnnounced) {
  TempDir work;
  auto run = RunAppScript(work, LunchData(work),
                          "wait 1.0\ntap shoot_button\nkey back\nwait 2.0\n"
                          "expect scene ChooseGame\nexpect inactive Notification/Panel\n",
                          "--scene Game01");
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace

namespace {

TEST(DartFlow, TheFairnessCommandPassesForTheDart) {
  TempDir work;
  std::string out = work.File("fairness.txt");
  std::string cmd = std::string(DILLY_BIN_DIR) +
                    "/dilly --fairness dart --plays 200 --options 6 --seed 5 > " + out + " 2>&1";
  int rc = std::system(cmd.c_str());
  std::string text = engine::ReadFile(out).value_or("");
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << text;
  EXPECT_NE(text.find("landing check: 0 of 200 plays"), std::string::npos) << text;
  EXPECT_NE(text.find("PASS"), std::string::npos) << text;
}

}  // namespace
