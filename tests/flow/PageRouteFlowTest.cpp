/*
 * Walks the app from page to page and checks what is still showing after each move. A route is one
 * long script built from the constants below, which extend one another up to the page under test;
 * it then leaves that page in one particular way and looks for leftovers. Walk plays a table of
 * routes, each in an app run and a data folder of its own, and reports failures without stopping
 * at the first. The last test keeps a separate table, since its cases may open a page directly or
 * end by quitting the app.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "flow/FlowSteps.h"
#include "support/RunApp.h"

using testing_support::RunAppScript;
using testing_support::TempDir;

namespace {

// Every route of the road left every way it can be: what one page showed on the shared parts
// (the save button, the toast, the text prompt, its dialogs, the announcement) is gone on the
// page that follows, so none of it can be seen or tapped there.
const char* kNothingLeftOver =
    "expect inactive Toolbar/Save\n"
    "expect inactive Notification/Toast\n"
    "expect inactive InputUI\n"
    "expect inactive Notification/Panel\n"
    "expect inactive LeavePrompt\n"
    "expect inactive BouncingWindow\n"
    "expect inactive HistoryPanel\n";

// The bank holds a single list, so 午餐 is ListRow1 in the scripts that go through the chooser.
std::string Data(const TempDir& work, bool firstRun = false) {
  std::string data = work.File("data");
  std::filesystem::create_directories(data);
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the app is started on the folder.
  std::ofstream(data + "/DefaultQuestion.json")
      << R"({"Items":[{"Key":"午餐00","Data":"拉麵"},{"Key":"午餐00","Data":"水餃"},)"
      << R"({"Key":"午餐00","Data":"咖哩飯"}]})";
  // Without this file the app opens on the tutorial, scene TEACH; with it, on the characters page,
  // where kToCharacters expects to be.
  if (!firstRun) std::ofstream(data + "/preferences.json") << R"({"FirstPlayAPPKey":0})";
  return data;
}

// These strings are built from top to bottom as the program starts, and each uses ones above it.
// Moving one above a string it needs would have it read that string before it is constructed.
const std::string kToCharacters = "wait 0.5\nexpect scene ChooseCharacters\n";
const std::string kToGames =
    kToCharacters + "tap Canvas_ChooseCharacter/Confirm\nwait 0.3\nexpect scene ChooseGame\n";
const std::string kToChooser = kToGames +
                               "tap Canvas_ChooseGame/Content/DART\nwait 0.3\n"
                               "expect scene ChooseOpition\nexpect active ChooseListPanel\n";
const std::string kToEditor =
    kToChooser + "tap ListRow1/EditButton\nwait 0.3\nexpect active EditorOptionsPanel\n";
// The leftovers are looked for two frames after the tap, while Loading is still the scene, so the
// page in between is covered too. Only then does the script wait 1.3 s for the dart page; a longer
// wait in place of the frames could miss Loading altogether.
const std::string kToDart = kToChooser +
                            "tap ListRow1/ListButton\nframes 2\nexpect scene Loading\n" +
                            kNothingLeftOver + "wait 1.3\nexpect scene Game01\n";
// The editor is opened from this same scene, so the panel is checked along with the scene name to
// tell that the list of lists is up again.
const std::string kOnChooser = "expect scene ChooseOpition\nexpect active ChooseListPanel\n";

struct Route {
  const char* what;
  std::string script;  // ends on the next page, after the leftovers are looked for
  bool firstRun = false;
};

// Plays each route from a known start. The expectations do not abort, so one broken route still
// lets the others run, and the trace names the route that failed.
void Walk(const std::vector<Route>& routes) {
  for (const Route& r : routes) {
    SCOPED_TRACE(r.what);
    // Made inside the loop because some routes save: one turns 午餐 into 午餐吃什麼, and a route sharing
    // the folder would start from the changed name.
    TempDir work;
    std::string data = Data(work, r.firstRun);
    auto run = RunAppScript(work, data, r.script);
    EXPECT_EQ(run.status, 0) << run.output;
    // An edit left unsaved never reaches the bank, whatever was tapped after.
    EXPECT_EQ(engine::ReadFile(data + "/DefaultQuestion.json").value_or("").find("_DISCARDED"),
              std::string::npos);
  }
}

// Several routes leave while something is up or has just been answered. The quit toast, for one,
// is seen active right before Confirm is tapped, so the page that follows must come up without it.
// The tutorial route is the one that passes true for firstRun.
TEST(PageRouteFlow, TheRoadPagesLeaveNothingBehind) {
  using flow_steps::Swipe;
  Walk({
      {"tutorial, swiped through, to the characters",
       "wait 0.3\nexpect scene TEACH\n" + Swipe(-300) + Swipe(-300) + Swipe(-300) + Swipe(-300) +
           "wait 0.3\nexpect scene ChooseCharacters\n" + kNothingLeftOver,
       true},
      {"characters, with the quit toast up, confirmed",
       kToCharacters + "key back\nwait 0.2\nexpect active Notification/Toast\n" +
           "tap Canvas_ChooseCharacter/Confirm\nwait 0.3\n" + kNothingLeftOver +
           "expect scene ChooseGame\n"},
      {"game choice, toolbar back", kToGames + "tap Toolbar/Back\nwait 0.3\n" + kNothingLeftOver +
                                        "expect scene ChooseCharacters\n"},
      {"game choice, back key",
       kToGames + "key back\nwait 0.3\n" + kNothingLeftOver + "expect scene ChooseCharacters\n"},
      {"game choice, a game tapped", kToChooser + kNothingLeftOver},
      {"chooser, toolbar back", kToChooser + "tap Toolbar/Back\nwait 0.3\n" + kNothingLeftOver +
                                    "expect scene ChooseGame\n"},
      {"chooser, back key after the remove question was answered",
       kToChooser +
           "tap ModeRemoveButton\nwait 0.1\ntap ListRow1/RemoveButton\nwait 0.2\n"
           "tap BouncingWindow/Window/Cancel\nwait 0.2\nkey back\nwait 0.3\n" +
           kNothingLeftOver + "expect scene ChooseGame\n"},
      {"chooser, a list played", kToDart + kNothingLeftOver},
  });
}

// With a field focused it takes two back keys to leave: the first is spent on the field, the
// second acts on the page. If nothing was typed the second leads to the chooser; if something was,
// it raises LeavePrompt. Key end puts the caret behind the old name, so typing _DISCARDED gives
// 午餐_DISCARDED, and Walk then searches the bank file for that mark.
TEST(PageRouteFlow, TheEditorLeftEveryWayLeavesNothingBehind) {
  Walk({
      {"toolbar back, nothing changed, the copied toast up",
       kToEditor + "tap CopyListButton\nwait 0.2\nexpect active Notification/Toast\n" +
           "tap Toolbar/Back\nwait 0.3\n" + kNothingLeftOver + kOnChooser},
      {"back key, no field focused",
       kToEditor + "key back\nwait 0.3\n" + kNothingLeftOver + kOnChooser},
      // The save button stayed on here, and on every page after.
      {"back key with a field focused, nothing typed",
       kToEditor + "tap ListNameField\nwait 0.1\nkey back\nwait 0.1\nkey back\nwait 0.3\n" +
           kNothingLeftOver + kOnChooser + "key back\nwait 0.3\n" + kNothingLeftOver +
           "expect scene ChooseGame\n"},
      {"back key with a field focused and typed in, the edit discarded",
       kToEditor +
           "tap ListNameField\nkey end\nframes 1\ntype \"_DISCARDED\"\nwait 0.1\n"
           "key back\nwait 0.1\nkey back\nwait 0.2\nexpect active LeavePrompt\n"
           "tap LeavePrompt/Window/Discard\nwait 0.3\n" +
           kNothingLeftOver + kOnChooser + "expect no-text \"_DISCARDED\"\n" +
           "tap Toolbar/Back\nwait 0.3\n" + kNothingLeftOver + "expect scene ChooseGame\n"},
      {"saved", kToEditor + "tap ListNameField\nkey end\nframes 1\ntype \"吃什麼\"\nwait 0.1\n" +
                    "tap Toolbar/Save\nwait 0.3\n" + kNothingLeftOver + kOnChooser +
                    "expect text \"午餐吃什麼\"\n"},
      {"toolbar back with changes, saved from the question",
       kToEditor + "tap ListNameField\nkey end\nframes 1\ntype \"吃什麼\"\nwait 0.1\n" +
           "tap Toolbar/Back\nwait 0.2\nexpect active LeavePrompt\n"
           "tap LeavePrompt/Window/Save\nwait 0.3\n" +
           kNothingLeftOver + kOnChooser + "expect text \"午餐吃什麼\"\n"},
  });
}

// Back from the dart page leads to the game choice, not to the list chooser it was opened from.
// Home passes through Loading first, so that route looks for leftovers twice, with the
// announcement still up at the moment Home is tapped.
TEST(PageRouteFlow, TheGamePageLeftEveryWayLeavesNothingBehind) {
  Walk({
      {"toolbar back",
       kToDart + "tap Toolbar/Back\nwait 0.3\n" + kNothingLeftOver + "expect scene ChooseGame\n"},
      {"back key",
       kToDart + "key back\nwait 0.3\n" + kNothingLeftOver + "expect scene ChooseGame\n"},
      {"played to the end, home",
       kToDart +
           "wait 1.0\ntap shoot_button\nwait 1.5\nexpect active Notification/Panel\n"
           "tap Toolbar/Home_slot/Home\nframes 2\nexpect scene Loading\n" +
           kNothingLeftOver + "wait 1.0\nexpect scene ChooseCharacters\n" + kNothingLeftOver},
  });
}

}  // namespace

namespace {

// Back on every page and over every overlay the road has: the top-most open thing closes and
// the page stays; with nothing open the page goes back (a game page at once, but for the
// lottery's count warning). Toasts take no back.
TEST(PageRouteFlow, BackClosesTheTopMostOpenThingOnEveryPage) {
  struct Case {
    const char* what;
    std::string script;
    // Extra arguments for the app, used to start on a given page instead of walking there.
    std::string args;
    bool quits = false;  // the app ends before the script's last line
  };
  const Case cases[] = {
      {"characters: the quit toast takes no back, the second back quits",
       kToCharacters + "key back\nwait 0.2\nexpect active Notification/Toast\nkey back\nwait 0.5\n"
                       "expect scene ChooseCharacters\n",
       "", true},
      {"game choice: nothing open, back to the characters",
       kToGames + "key back\nwait 0.3\nexpect scene ChooseCharacters\n", ""},
      {"the text prompt closes, its page stays",
       "wait 0.3\nexpect active InputUI\nkey back\nwait 0.2\nexpect inactive InputUI\n"
       "expect scene DemoPrompt\n",
       "--scene DemoPrompt"},
      {"lottery: the count warning closes first, then the page goes",
       "wait 0.5\ntap LotteryList/Input\nframes 1\nkey select-all\nframes 1\nkey backspace\n"
       "frames 1\ntype \"0\"\nframes 1\ntap LotteryStart\nwait 0.2\nexpect active Warm_Word\n"
       "key back\nwait 0.2\nexpect inactive Warm_Word\nexpect scene Game02\n"
       "key back\nwait 0.3\nexpect scene ChooseGame\n",
       "--scene Game02"},
      {"dart: the announcement does not hold the page",
       "wait 1.0\ntap shoot_button\nwait 1.5\nexpect active Notification/Panel\n"
       "key back\nwait 0.3\nexpect scene ChooseGame\nexpect inactive Notification/Panel\n",
       "--scene Game01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir work;
    // Data writes the folder while the arguments are evaluated, so the files are there before the
    // app runs.
    auto run = RunAppScript(work, Data(work), c.script, c.args);
    // A run that quits cannot reach its last line, so it is judged by the runner's message in the
    // output and not by its status. The expect after the second back key is there to be left
    // unplayed; without a line after the quit there would be nothing to cut short.
    if (c.quits)
      EXPECT_NE(run.output.find("the run ended before the script did"), std::string::npos)
          << run.output;
    else
      EXPECT_EQ(run.status, 0) << run.output;
  }
}

}  // namespace
