/*
 * Runs the lamp page from its option cards through a play to the result, then again, and leaves
 * the second play by the back key. ListData stores a list of n options and Script writes the steps
 * that expect those same options, so both take the same n. The app's exit status tells whether the
 * expectations held.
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
  std::ofstream bank(data + "/DefaultQuestion.json");
  bank << R"({"Items":[)";
  // The comma goes before every entry but the first, which keeps the list valid JSON for any n.
  for (int i = 1; i <= n; ++i)
    bank << (i > 1 ? "," : "") << R"({"Key":"點心","Data":"點心)" << i << R"("})";
  bank << "]}";
  std::ofstream(data + "/preferences.json") << R"({"FirstPlayAPPKey":0})";
  return data;
}

// The cards, a tap during their turn, confirm, one play to its result, again, and the back
// key in the middle of the second play's smoke.
std::string Script(int n) {
  std::string any = "expect text-any";
  for (int i = 1; i <= n; ++i) any += " \"點心" + std::to_string(i) + "\"";
  // The first tap on confirm comes while the cards are still turning and must not close the list;
  // the second, 0.8 seconds later, does. The result is expected 3.8 seconds after Direction is
  // tapped (1.6 + 1.2 + 1.0). The second play is left after 1.8 seconds and watched for 4 more,
  // past the time its result would have come.
  return "expect scene Game03\n"
         "wait 0.2\n"
         "tap OptionButtonView/Confirm\n"
         "expect active OptionListView\n"
         "expect inactive Direction\n"
         "wait 0.8\n"
         "expect text \"點心" +
         std::to_string(n) +
         "\"\n"
         "tap OptionButtonView/Confirm\n"
         "expect inactive OptionListView\n"
         "expect active MagicLamp\n"
         "expect active Direction\n"
         "expect active Toolbar/Back\n"
         "tap Direction\n"
         "expect inactive Direction\n"
         "expect inactive Toolbar/Back\n"
         "expect active Friction\n"
         "wait 1.6\n"
         "expect active Magic_Effect\n"
         "expect inactive Friction\n"
         "wait 1.2\n"
         "expect active Character\n"
         "wait 1.0\n"
         "expect active Notification/Panel\n" +
         any +
         "\n"
         "expect active Toolbar/Again_slot/Again\n"
         "tap Toolbar/Again_slot/Again\n"
         "wait 0.1\n"
         "expect inactive Notification/Panel\n"
         "expect inactive OptionListView\n"
         "expect active Direction\n"
         "expect active Toolbar/Back\n"
         "tap Direction\n"
         "wait 1.8\n"
         "expect active Magic_Effect\n"
         "key back\n"
         "frames 2\n"
         "expect scene ChooseGame\n"
         "wait 4\n"
         "expect inactive Notification/Panel\n";
}

TEST(LampFlow, CardsConfirmAPlayAgainAndTheBackKeyDuringTheSmoke) {
  for (int n : {2, 4, 9, 10}) {
    TempDir work;
    auto run = RunAppScript(work, ListData(work, n), Script(n), "--scene Game03");
    // The option count goes into the message because the loop sets no trace of its own.
    EXPECT_EQ(run.status, 0) << n << " options\n" << run.output;
  }
}

}  // namespace
