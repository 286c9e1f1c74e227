/*
 * Checks what the app opens with: the tutorial or the characters, depending on a stored flag, a
 * scene named on the command line, or an error when the data folder cannot be made.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Preferences.h"
#include "support/RunApp.h"

using testing_support::RunAppScript;
using testing_support::TempDir;

namespace {

TEST(StartupFlow, FirstRunShowsTheTutorialAndALaterRunTheCharacters) {
  TempDir work;
  std::string data = work.File("data");
  auto first = RunAppScript(work, data, "wait 0.3\nexpect scene TEACH\n");
  ASSERT_EQ(first.status, 0) << first.output;
  // The flag as closing the tutorial leaves it.
  {
    engine::Preferences prefs(data + "/preferences.json");
    // The fallback is 1, so a key that was never written passes as well as a stored 1.
    EXPECT_EQ(prefs.GetInt("FirstPlayAPPKey", 1), 1);
    prefs.SetInt("FirstPlayAPPKey", 0);
  }
  auto second = RunAppScript(work, data, "wait 0.3\nexpect scene ChooseCharacters\n");
  EXPECT_EQ(second.status, 0) << second.output;
  // The same script line that passed on the first run must now fail, which also shows that an
  // unmet expect ends the run with status 1.
  auto wrong = RunAppScript(work, data, "wait 0.3\nexpect scene TEACH\n");
  EXPECT_EQ(wrong.status, 1);
}

TEST(StartupFlow, AGameSceneOpensDirectly) {
  TempDir work;
  auto run =
      RunAppScript(work, work.File("data"),
                   "wait 0.2\nexpect scene Game01\nexpect active Roulette\n", "--scene Game01");
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST(StartupFlow, ADataFolderThatCannotBeMadeIsAClearErrorAtStart) {
  TempDir work;
  // A plain file stands where a parent folder is needed, so no folder can be created below it.
  std::string blocker = work.File("file");
  std::ofstream(blocker) << "not a folder";
  auto run = RunAppScript(work, blocker + "/data", "wait 0.1\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("cannot create folder"), std::string::npos) << run.output;
}

}  // namespace
