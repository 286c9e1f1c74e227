/*
 * Runs the horse race page with lists of different lengths. ListData writes the stored list,
 * Script builds the steps that fit its length, and the test passes both to the app and checks the
 * exit status. The two must get the same n, because the script expects the option names that the
 * data holds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/RunApp.h"

using testing_support::RunAppScript;
using testing_support::TempDir;

namespace {

// A fresh data folder whose default bank holds one list of n options.
std::string ListData(const TempDir& work, int n) {
  std::string data = work.File("data");
  std::filesystem::create_directories(data);
  // The stream is closed when the function returns, which is before the app is started with this
  // folder.
  std::ofstream bank(data + "/DefaultQuestion.json");
  bank << R"({"Items":[)";
  for (int i = 1; i <= n; ++i)
    bank << (i > 1 ? "," : "") << R"({"Key":"點心","Data":"點心)" << i << R"("})";
  bank << "]}";
  std::ofstream(data + "/preferences.json") << R"({"FirstPlayAPPKey":0})";
  return data;
}

// The winner is not known beforehand, so the announcement may name any of the n options.
std::string AnyOption(int n) {
  std::string any = "expect text-any";
  for (int i = 1; i <= n; ++i) any += " \"點心" + std::to_string(i) + "\"";
  return any + "\n";
}

// Every lane labelled, the announcer hidden until the start, a race to its result, again,
// and the back key in the middle of the second race.
std::string Script(int n) {
  std::string lanes;
  for (int i = 1; i <= n; ++i) lanes += "expect text \"點心" + std::to_string(i) + "\"\n";
  // The ranking is checked down to its last expected place, at most the fifth: Rank2 for two
  // options, Rank5 for seven or ten. The first race has its result 12 seconds after the start; the
  // second is left after 2 and watched for 12 more, long enough for a leftover announcement to
  // show.
  return "expect scene Game06\n"
         "wait 0.2\n" +
         lanes +
         "expect active StartButton\n"
         "expect active Toolbar/Back\n"
         "expect inactive TopPanel/Character\n"
         "expect inactive TopPanel/Ranking\n"
         "wait 1\n"
         "expect inactive TopPanel/Character\n"
         "tap StartButton\n"
         "expect inactive StartButton\n"
         "expect inactive Toolbar/Back\n"
         "expect active TopPanel/Character\n"
         "expect active TopPanel/Ranking\n"
         "wait 1\n"
         "expect active Ranking/Rank" +
         std::to_string(std::min(n, 5)) +
         "\n"
         "expect text \"號點心\"\n"
         "wait 11\n"
         "expect active Notification/Panel\n"
         "expect inactive TopPanel/Character\n" +
         AnyOption(n) +
         "tap Toolbar/Again_slot/Again\n"
         "wait 0.1\n"
         "expect inactive Notification/Panel\n"
         "expect active StartButton\n"
         "expect inactive TopPanel/Character\n"
         "expect inactive TopPanel/Ranking\n"
         "tap StartButton\n"
         "wait 2\n"
         "expect active TopPanel/Character\n"
         "key back\n"
         "frames 2\n"
         "expect scene ChooseGame\n"
         "wait 12\n"
         "expect inactive Notification/Panel\n";
}

TEST(HorseFlow, LanesARaceAgainAndTheBackKeyMidRace) {
  for (int n : {2, 7, 10}) {
    TempDir work;
    auto run = RunAppScript(work, ListData(work, n), Script(n), "--scene Game06");
    EXPECT_EQ(run.status, 0) << n << " options\n" << run.output;
  }
}

}  // namespace
