#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "flow/FlowSteps.h"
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

// One play as a user makes it: wait for the dart over the wheel of the three options, shoot,
// read the announcement (the wheel shows the options too, so only the overlay's text counts).
const char* kPlay = R"(wait 1.0
expect active shoot_button
expect active Toolbar/Back
expect text "拉麵"
expect text "水餃"
expect text "咖哩飯"
tap shoot_button
expect inactive shoot_button
expect inactive Toolbar/Back
wait 1.5
expect active Notification/Panel
expect text-in Notification/Panel "拉麵" "水餃" "咖哩飯"
expect active Toolbar/Again_slot/Again
)";

// On the option page of the dart, the list "午餐" chosen from the end of the chooser.
std::string ChooseLunch() {
  return std::string("expect scene ChooseOpition\nexpect active ChooseListPanel\n") +
         flow_steps::kToTheEndOfTheLists +
         "expect text-in ListRow5 \"午餐\"\n"
         "tap ListRow5/ListButton\nwait 1.3\nexpect scene Game01\n";
}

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

// The whole road on a fresh data folder, the list typed in on the way; after two plays, home
// and back to the game through the pages a user goes through.
TEST(DartFlow, TheWholeRoadFromAFreshStartToTwoPlaysOnANewListHomeAndBack) {
  TempDir work;
  using flow_steps::Swipe;
  std::string script =
      "wait 0.3\nexpect scene TEACH\n" + Swipe(-300) + Swipe(-300) + Swipe(-300) + Swipe(-300) +
      R"(wait 0.2
expect scene ChooseCharacters
tap Canvas_ChooseCharacter/Next
wait 0.1
tap Canvas_ChooseCharacter/Next
wait 0.1
expect text "栗子"
tap Canvas_ChooseCharacter/Confirm
wait 0.3
expect scene ChooseGame
tap Canvas_ChooseGame/Content/DART
wait 0.3
expect scene ChooseOpition
tap AddListButton
wait 0.2
expect active EditorOptionsPanel
tap ListNameField
type "午餐"
wait 0.1
tap AddOptionButton
tap AddOptionButton
tap AddOptionButton
wait 0.2
tap OptionRow1/Field
type "拉麵"
wait 0.1
tap OptionRow2/Field
type "水餃"
wait 0.1
tap OptionRow3/Field
type "咖哩飯"
wait 0.1
tap Toolbar/Save
wait 0.3
expect file DefaultQuestion.json
)" + ChooseLunch() +
      kPlay + "tap Toolbar/Again_slot/Again\nwait 0.1\nexpect inactive Notification/Panel\n" +
      kPlay + R"(tap Toolbar/Home_slot/Home
frames 2
expect scene Loading
wait 1.0
expect scene ChooseCharacters
expect inactive Notification/Panel
expect text "栗子"
tap Canvas_ChooseCharacter/Confirm
wait 0.3
expect scene ChooseGame
tap Canvas_ChooseGame/Content/DART
wait 0.3
)" + ChooseLunch() +
      kPlay;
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
