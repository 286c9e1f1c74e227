/*
 * Plays the disc page through scripts that hold the disc for different times. A short hold must
 * leave no result, a long one must announce it, and the page must accept another hold after a
 * release or after again. The cases are data for one loop, which checks only the exit status,
 * since the expectations stand in the scripts.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/RunApp.h"

using testing_support::RunAppScript;
using testing_support::TempDir;

namespace {

// The disc page opened on its own plays the default list of ten.
const char* kTen[] = {"牛肉麵", "便當",     "滷肉飯", "水餃", "拉麵",
                      "咖哩飯", "義大利麵", "炒飯",   "漢堡", "自助餐"};

std::string EveryOptionShown() {
  std::string s;
  for (const char* o : kTen) s += "expect text \"" + std::string(o) + "\"\n";
  return s;
}

TEST(DiscFlow, HoldsReleasesAndTheResult) {
  struct Case {
    const char* what;
    std::string script;
  };
  // The back key case first expects Game05, so the missing option text at its end shows that the
  // page was left, not that it never opened.
  const Case cases[] = {
      {"a release before the long press: no result, the darkening off, every option shown",
       "wait 0.5\n" + EveryOptionShown() +
           "hold Disc 1.0\nwait 0.5\nexpect inactive MiddlePanel/Mask\n"
           "expect inactive Notification/Panel\nexpect inactive MiddlePanel/Guide\n"},
      {"a whole hold announces the result and shows the toolbar's game buttons",
       "wait 0.5\nhold Disc 16\nwait 1\nexpect active Notification/Panel\n"
       "expect active Again_slot/Again\n"},
      {"a release during a move, then a hold from there to the result",
       "wait 0.5\nhold Disc 3\nwait 2\nexpect inactive Notification/Panel\n"
       "hold Disc 16\nwait 1\nexpect active Notification/Panel\n"},
      {"again after a result, then another whole hold",
       "wait 0.5\nhold Disc 16\nwait 1\ntap Again\nwait 0.5\nexpect inactive Notification/Panel\n"
       "expect active MiddlePanel/Guide\nhold Disc 16\nwait 1\nexpect active Notification/Panel\n"},
      {"the back key during a move leaves the page",
       "wait 0.5\nhold Disc 2.5\nexpect scene Game05\nkey back\nwait 1\nexpect no-text "
       "\"自助餐\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case keeps anything saved by one run from reaching the next.
    TempDir work;
    auto run = RunAppScript(work, work.File("data"), c.script, "--scene Game05");
    EXPECT_EQ(run.status, 0) << run.output;
  }
}

}  // namespace
