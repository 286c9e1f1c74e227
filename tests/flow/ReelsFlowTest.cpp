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

// The grid unrolls, the user confirms it and the reel unrolls with the first option.
const char* kStart = R"(expect scene Game04
expect inactive Button
wait 1.2
tap OptionButtonView/Confirm
expect inactive Button
wait 0.7
expect active Button
expect text-any "拉麵" "水餃" "咖哩飯"
)";

TEST(ReelsFlow, TheRollButtonHidesAtTheThrowAndTheTokenLandsOnAFace) {
  TempDir work;
  std::string script = std::string(kStart) +
                       "tap Button\nexpect inactive Button\nwait 0.5\nexpect inactive Button\n"
                       "wait 0.8\nexpect active Result\nexpect inactive Button\n";
  auto run = RunAppScript(work, LunchData(work), script, "--scene Game04");
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST(ReelsFlow, TheBackKeyBeforeTheVerdictLeavesAndNothingIsAnnounced) {
  TempDir work;
  // The token lands 0.75 s after the tap; the key comes inside the 0.4 s before the verdict.
  std::string script = std::string(kStart) +
                       "tap Button\nwait 0.85\nkey back\nwait 3.0\n"
                       "expect scene ChooseGame\nexpect inactive Notification/Panel\n";
  auto run = RunAppScript(work, LunchData(work), script, "--scene Game04");
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST(ReelsFlow, TheFairnessCommandPassesForTheReels) {
  TempDir work;
  std::string out = work.File("fairness.txt");
  std::string cmd = std::string(DILLY_BIN_DIR) +
                    "/dilly --fairness reels --plays 300 --options 5 --seed 5 > " + out + " 2>&1";
  int rc = std::system(cmd.c_str());
  std::string text = engine::ReadFile(out).value_or("");
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << text;
  EXPECT_NE(text.find("landing check: 0 of 300 plays"), std::string::npos) << text;
  EXPECT_NE(text.find("PASS"), std::string::npos) << text;
}

}  // namespace
