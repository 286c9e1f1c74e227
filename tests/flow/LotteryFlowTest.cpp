#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/RunApp.h"

using testing_support::RunAppScript;
using testing_support::TempDir;

namespace {

const std::vector<std::string> kDinner = {"拉麵", "水餃", "咖哩飯", "壽司", "披薩", "牛肉麵",
                                          "炒飯", "漢堡", "便當",   "火鍋", "沙拉", "鬆餅"};

// A fresh data folder whose unlimited bank holds one list of twelve options.
std::string DinnerData(const TempDir& work) {
  std::string data = work.File("data");
  std::filesystem::create_directories(data);
  std::ofstream out(data + "/Unlimited.json");
  out << R"({"Items":[)";
  for (size_t i = 0; i < kDinner.size(); ++i)
    out << (i ? "," : "") << R"({"Key":"晚餐","Data":")" << kDinner[i] << R"("})";
  out << "]}";
  std::ofstream(data + "/preferences.json") << R"({"FirstPlayAPPKey":0})";
  return data;
}

// Types a count into the emptied field and taps start; the field takes one key a frame.
std::string Count(const std::string& text) {
  return "tap LotteryList/Input\nframes 1\nkey select-all\nframes 1\nkey backspace\nframes 1\n"
         "type \"" +
         text + "\"\nframes 1\ntap LotteryStart\nwait 0.2\n";
}

std::string Refused(const std::string& text) {
  return Count(text) +
         "expect active Warm_Word\nexpect text \"請輸入1~11之間的數字\"\n"
         "expect active LotteryList\nexpect active Toolbar/Back\n"
         "tap Warm_Word/Close\nwait 0.2\nexpect inactive Warm_Word\nexpect active Toolbar/Back\n";
}

const char* kDrawing =
    "expect inactive LotteryList\nexpect active LotterySkip\nexpect inactive Toolbar/Back\n";

// The option numbers of each draw the run logged, in draw order.
std::vector<std::vector<int>> Draws(const std::string& output) {
  std::vector<std::vector<int>> draws;
  std::regex line("lottery: drew options ([0-9, ]+)");
  for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it) {
    std::vector<int> one;
    std::string numbers = (*it)[1];
    std::regex number("[0-9]+");
    for (std::sregex_iterator n(numbers.begin(), numbers.end(), number);
         n != std::sregex_iterator(); ++n)
      one.push_back(std::stoi(n->str()));
    draws.push_back(one);
  }
  return draws;
}

int Ends(const std::string& output) {
  int n = 0;
  for (size_t at = output.find("lottery: the draw ended"); at != std::string::npos;
       at = output.find("lottery: the draw ended", at + 1))
    ++n;
  return n;
}

std::string Row(int number) {
  return "第" + std::to_string(number) + "顆：" + kDinner[static_cast<size_t>(number - 1)];
}

TEST(LotteryFlow, CountsOutOfRangeOrNotWholeAreRefusedAndElevenStarts) {
  TempDir work;
  std::string script =
      "expect scene Game02\nwait 0.3\nexpect active LotteryList\n"
      "expect inactive LotterySkip\nexpect inactive Lottery\n" +
      Refused("12") + Refused("3.0") + Refused("x") + Refused("-1") + Refused("99999999999") +
      Count("11") + kDrawing;
  auto run = RunAppScript(work, DinnerData(work), script, "--scene Game02");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("lottery: drawing 11 of 12"), std::string::npos) << run.output;
}

TEST(LotteryFlow, BlanksAndFullWidthDigitsReadAsThree) {
  for (const char* text : {" 3 ", "３"}) {
    TempDir work;
    auto run = RunAppScript(work, DinnerData(work), "wait 0.3\n" + Count(text) + kDrawing,
                            "--scene Game02");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("lottery: drawing 3 of 12"), std::string::npos) << run.output;
  }
}

// The same seed and script draw the same options, so a first run tells which rows the
// second must show.
TEST(LotteryFlow, SkipDuringTheFirstChurnListsAllDrawnAtOnce) {
  std::string script = "wait 0.3\n" + Count("5") + "wait 0.2\ntap LotterySkip\nwait 0.3\n" +
                       "expect active Notification/Panel/Special/LotteryResult\n"
                       "expect inactive Lottery\nexpect inactive LotteryBall\n"
                       "expect active Toolbar/Again_slot/Again\n";
  TempDir first;
  auto run = RunAppScript(first, DinnerData(first), script, "--scene Game02");
  ASSERT_EQ(run.status, 0) << run.output;
  auto draws = Draws(run.output);
  ASSERT_EQ(draws.size(), 1u) << run.output;
  ASSERT_EQ(draws[0].size(), 5u);
  std::string rows;
  for (int n : draws[0]) rows += "expect text \"" + Row(n) + "\"\n";
  TempDir second;
  auto again = RunAppScript(second, DinnerData(second), script + rows, "--scene Game02");
  EXPECT_EQ(again.status, 0) << again.output;
}

// Skip, then again at once: the old draw's pending steps stay dead; the new draw shows its
// own balls one at a time and lists all of its results; then skip twice ends it once.
TEST(LotteryFlow, SkipThenAgainAtOnceShowsOnlyTheNewDraw) {
  std::string script = "wait 0.3\n" + Count("3") + "wait 1.8\ntap LotterySkip\n" +
                       "tap Toolbar/Again_slot/Again\nwait 0.1\n"
                       "expect inactive LotteryList\nexpect inactive Notification/Panel\n"
                       "expect active LotterySkip\n";
  TempDir first;
  auto probe = RunAppScript(first, DinnerData(first), script, "--scene Game02");
  ASSERT_EQ(probe.status, 0) << probe.output;
  auto draws = Draws(probe.output);
  ASSERT_EQ(draws.size(), 2u) << probe.output;
  const std::vector<int>& now = draws[1];
  ASSERT_EQ(now.size(), 3u);
  // After again, ball i is out from 1.4 s + 4.5 s * i until the next churn, its bubble from
  // 2.5 s + 4.5 s * i; the draw ends at 13.5 s.
  std::string balls;
  const char* waits[] = {"wait 1.5\n", "wait 3.4\n", "wait 4.5\n"};
  for (size_t i = 0; i < now.size(); ++i) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d", now[i]);
    balls += std::string(waits[i]) + "expect active LotteryBall\nexpect text \"" + number + "\"\n";
    if (i == 0)
      balls += "wait 1.1\nexpect active Character/Talk\nexpect text \"" +
               kDinner[static_cast<size_t>(now[i] - 1)] + "\"\n";
  }
  std::string end = "wait 3.2\nexpect active Notification/Panel/Special/LotteryResult\n";
  for (int n : now) end += "expect text \"" + Row(n) + "\"\n";
  // After the last ball skip is gone; a tap where it was ends nothing more.
  end += "expect inactive LotterySkip\ntap 580,80\nwait 0.5\n";
  TempDir second;
  auto run = RunAppScript(second, DinnerData(second), script + balls + end, "--scene Game02");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Draws(run.output).size(), 2u);
  EXPECT_EQ(Ends(run.output), 2);
  EXPECT_NE(run.output.find("ended after 3 of 3 balls"), std::string::npos) << run.output;
}

TEST(LotteryFlow, SkipTwiceEndsTheDrawOnce) {
  // Where the skip button is: a second tap finds it gone.
  TempDir work;
  std::string script = "wait 0.3\n" + Count("3") + "wait 0.5\ntap 580,80\ntap 580,80\nwait 0.5\n" +
                       "expect active Notification/Panel/Special/LotteryResult\n";
  auto run = RunAppScript(work, DinnerData(work), script, "--scene Game02");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Ends(run.output), 1) << run.output;
}

TEST(LotteryFlow, AgainDrawsTheSameCountWithoutTheWelcome) {
  TempDir work;
  std::string script = "wait 0.3\n" + Count("4") +
                       "tap LotterySkip\nwait 0.3\ntap Toolbar/Again_slot/Again\nwait 0.2\n" +
                       kDrawing +
                       "tap LotterySkip\nwait 0.3\n"
                       "expect active Notification/Panel/Special/LotteryResult\n";
  auto run = RunAppScript(work, DinnerData(work), script, "--scene Game02");
  EXPECT_EQ(run.status, 0) << run.output;
  auto draws = Draws(run.output);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[1].size(), 4u);
}

TEST(LotteryFlow, TheBallOfTheFirstOptionReadsZeroOne) {
  // Two options, one drawn: again until the first option comes, then its ball reads "01".
  TempDir work;
  std::string data = work.File("data");
  std::filesystem::create_directories(data);
  std::ofstream(data + "/Unlimited.json")
      << R"({"Items":[{"Key":"二選一","Data":"貓"},{"Key":"二選一","Data":"狗"}]})";
  std::ofstream(data + "/preferences.json") << R"({"FirstPlayAPPKey":0})";
  std::string script = "wait 0.3\n" + Count("1") + "wait 1.6\n";
  auto probe = RunAppScript(work, data, script + "quit\n", "--scene Game02");
  ASSERT_EQ(probe.status, 0) << probe.output;
  auto draws = Draws(probe.output);
  ASSERT_EQ(draws.size(), 1u);
  // The seed decides which comes first; again brings the other.
  std::string rest = draws[0][0] == 1 ? "" : "wait 3.2\ntap Toolbar/Again_slot/Again\nwait 1.6\n";
  auto run =
      RunAppScript(work, data, script + rest + "expect active LotteryBall\nexpect text \"01\"\n",
                   "--scene Game02");
  EXPECT_EQ(run.status, 0) << run.output;
  auto all = Draws(run.output);
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.back()[0], 1) << run.output;
}

TEST(LotteryFlow, TheFairnessCommandPasses) {
  TempDir work;
  std::string out = work.File("fairness.txt");
  std::string cmd = std::string(DILLY_BIN_DIR) +
                    "/dilly --fairness lottery --plays 300 --options 10 --count 3 --seed 5 > " +
                    out + " 2>&1";
  int rc = std::system(cmd.c_str());
  std::string text = engine::ReadFile(out).value_or("");
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << text;
  EXPECT_NE(text.find("landing check: 0 of 300 plays"), std::string::npos) << text;
  EXPECT_EQ(text.find("twice"), std::string::npos) << text;
  EXPECT_NE(text.find("PASS"), std::string::npos) << text;
}

}  // namespace
