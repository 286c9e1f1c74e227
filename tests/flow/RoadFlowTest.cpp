/*
 * Walks the first screens of the app in order: tutorial, choice of character, choice of game, and
 * back again. Whether the tutorial appears depends on what an earlier run left in the data folder,
 * so each test makes its own folder and runs the app twice on it. The first run swipes the
 * tutorial away and the second starts without it.
 */
#include <gtest/gtest.h>

#include "flow/FlowSteps.h"
#include "support/RunApp.h"

using testing_support::RunAppScript;
using testing_support::TempDir;

namespace {

using flow_steps::Swipe;

TEST(RoadFlow, TheTutorialIsSwipedThroughOnceThenSkipped) {
  TempDir work;
  std::string data = work.File("data");
  // A short swipe and a right swipe on the first page leave it there: three long left swipes
  // later the last page is shown, the fourth closes the tutorial.
  std::string script = "wait 0.3\nexpect scene TEACH\n" + Swipe(-150) + "expect scene TEACH\n" +
                       Swipe(300) + "expect scene TEACH\n" + Swipe(-300) + Swipe(-300) +
                       Swipe(-300) + "expect scene TEACH\n" + Swipe(-300) +
                       "wait 0.2\nexpect scene ChooseCharacters\nexpect text \"Lumo\"\n";
  auto first = RunAppScript(work, data, script);
  ASSERT_EQ(first.status, 0) << first.output;
  // The same folder is used again on purpose: with a fresh one the tutorial would come up once
  // more.
  auto second = RunAppScript(work, data, "wait 0.3\nexpect scene ChooseCharacters\n");
  EXPECT_EQ(second.status, 0) << second.output;
}

TEST(RoadFlow, FromTheMascotToTheGameChoiceAndBack) {
  TempDir work;
  std::string data = work.File("data");
  auto tutorial = RunAppScript(work, data,
                               "wait 0.3\n" + Swipe(-300) + Swipe(-300) + Swipe(-300) +
                                   Swipe(-300) + "wait 0.2\nexpect scene ChooseCharacters\n");
  ASSERT_EQ(tutorial.status, 0) << tutorial.output;
  // Previous goes from "Lumo" to "小7", so the first Next only returns to "Lumo" and the second
  // reaches "桔子". After Back the page must still show "桔子", not the character it started with.
  const std::string script = R"(wait 0.3
expect scene ChooseCharacters
expect text "Lumo"
tap Canvas_ChooseCharacter/Previous
wait 0.1
expect text "小7"
expect no-text "Lumo"
tap Canvas_ChooseCharacter/Next
wait 0.1
tap Canvas_ChooseCharacter/Next
wait 0.1
expect text "桔子"
tap Canvas_ChooseCharacter/Confirm
wait 0.3
expect scene ChooseGame
expect active Canvas_ChooseGame/Content/DART
expect active Canvas_ChooseGame/Content/HORSE
expect text "射飛鏢"
expect text "賽馬"
tap Toolbar/Back
wait 0.3
expect scene ChooseCharacters
expect text "桔子"
tap Canvas_ChooseCharacter/Confirm
wait 0.3
tap Canvas_ChooseGame/Content/DISC
wait 0.3
expect scene ChooseOpition
)";
  auto run = RunAppScript(work, data, script);
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
