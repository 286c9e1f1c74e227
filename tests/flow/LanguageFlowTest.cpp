#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Files.h"
#include "flow/BankFile.h"
#include "flow/FlowSteps.h"
#include "support/Locale.h"
#include "support/RunApp.h"

using testing_support::RunAppScript;
using testing_support::ScopedLocale;
using testing_support::TempDir;

namespace {

using flow_steps::Swipe;

// No visible label holds a Chinese character. With DILLY_LOOK_DIR set the screen is also
// written there under the name, to be looked at.
std::string Look(const std::string& name) {
  std::string step = "expect no-cjk\n";
  if (const char* dir = std::getenv("DILLY_LOOK_DIR"))
    step += "screenshot " + std::string(dir) + "/" + name + ".png\nframes 1\n";
  return step;
}

// From the game choice to a game's page on the first list of its bank.
std::string ToGame(const std::string& game, const std::string& scene) {
  return "expect scene ChooseGame\ntap Canvas_ChooseGame/Content/" + game +
         "\nwait 0.4\nexpect scene ChooseOpition\n" + Look(game + "-lists") +
         "tap ListRow1/ListButton\nwait 1.3\nexpect scene " + scene + "\n";
}

// A play's end: the announcement, looked at, then back to the game choice.
std::string Announced(const std::string& game) {
  return "expect active Notification/Panel\n" + Look(game + "-result") +
         "key back\nwait 0.4\nexpect scene ChooseGame\n";
}

// The road in English from a fresh start: the tutorial, every mascot, the game choice, the
// list chooser with its dialogs and history, the editor, and one play of every game.
std::string EnglishWalk() {
  std::string s = "wait 0.3\nexpect scene TEACH\n" + Look("teach-1") + Swipe(-300) +
                  Look("teach-2") + Swipe(-300) + Swipe(-300) + Look("teach-4") + Swipe(-300) +
                  "wait 0.2\nexpect scene ChooseCharacters\n";
  for (const char* name : {"Lumo", "Tangerine", "Chestnut", "Piggy", "Seven"})
    s += std::string("expect text \"") + name + "\"\n" + Look(std::string("mascot-") + name) +
         "tap Canvas_ChooseCharacter/Next\nwait 0.1\n";
  s += "expect text \"Lumo\"\ntap Canvas_ChooseCharacter/Confirm\nwait 0.4\n"
       "expect scene ChooseGame\nexpect text \"Horse Race\"\n" +
       Look("games");

  // Darts.
  s += ToGame("DART", "Game01") + "wait 1.0\n" + Look("dart") + "tap shoot_button\nwait 1.5\n" +
       Announced("dart");
  // The option page: the list's history of that play, the remove question, the editor with
  // a list and with a new one.
  s += "tap Canvas_ChooseGame/Content/DART\nwait 0.4\nexpect scene ChooseOpition\n"
       "expect text \"What's for lunch?\"\n"
       "tap ListRow1/HistoryButton\nwait 0.2\nexpect active HistoryPanel/Card\n" +
       Look("history") +
       "tap HistoryPanel/Card/Close\nwait 0.2\n"
       "tap ModeRemoveButton\nwait 0.2\ntap ListRow2/RemoveButton\nwait 0.2\n"
       "expect active BouncingWindow\n" +
       Look("remove") +
       "tap BouncingWindow/Window/Cancel\nwait 0.2\ntap ListRow2/RemoveButton\nwait 0.2\n"
       "tap BouncingWindow/Window/Determine\nwait 0.3\n" +
       flow_steps::kToTheEndOfTheLists + "expect text \"Recently deleted\"\n" + Look("removed") +
       "tap RestoreButton\nwait 0.3\nexpect text \"What's for dinner?\"\n" + Look("restored") +
       "drag CustomList 0 -900 0.4\nwait 0.6\ndrag CustomList 0 -900 0.4\nwait 0.6\n"
       "tap ModeEditButton\nwait 0.2\n"
       "tap ListRow1/EditButton\nwait 0.3\nexpect active EditorOptionsPanel\n" +
       Look("editor") +
       "tap ListNameField\nkey end\nframes 1\ntype \" today\"\nwait 0.1\n"
       "tap Toolbar/Back\nwait 0.2\nexpect active LeavePrompt\n" +
       Look("leave") +
       "tap LeavePrompt/Window/Discard\nwait 0.3\nexpect active ChooseListPanel\n"
       "tap AddListButton\nwait 0.2\nexpect active EditorOptionsPanel\n" +
       Look("new-list") + "tap AddOptionButton\nwait 0.2\n" + Look("new-list-row") +
       "key back\nwait 0.3\n" + Look("after-new-list") +
       "key back\nwait 0.4\nexpect scene ChooseGame\n";
  // The lottery on its own bank: a count it refuses, then three balls.
  s += ToGame("LOTTERY", "Game02") + "wait 0.3\n" + Look("lottery") +
       "tap LotteryList/Input\nframes 1\nkey select-all\nframes 1\nkey backspace\nframes 1\n"
       "type \"x\"\nframes 1\ntap LotteryStart\nwait 0.2\nexpect active Warm_Word\n" +
       Look("lottery-warning") +
       "tap Warm_Word/Close\nwait 0.2\n"
       "tap LotteryList/Input\nframes 1\nkey select-all\nframes 1\nkey backspace\nframes 1\n"
       "type \"3\"\nframes 1\ntap LotteryStart\nwait 1.5\n" +
       Look("lottery-draw") + "tap LotterySkip\nwait 0.3\n" + Announced("lottery");
  // The lamp: its cards, the description, rubbing, the genie.
  s += ToGame("MAGIC_LAMP", "Game03") + "wait 1.0\n" + Look("lamp-cards") +
       "tap OptionButtonView/Confirm\nwait 0.3\nexpect active Direction\n" + Look("lamp") +
       "tap Direction\nwait 1.6\n" + Look("lamp-smoke") + "wait 2.2\n" + Announced("lamp");
  // The reels: the grid, then rolls until an option is taken.
  s += ToGame("ROLLING", "Game04") + "wait 1.2\n" + Look("reels-grid") +
       "tap OptionButtonView/Confirm\nwait 0.7\n" + Look("reels");
  // The roll button's top half, by place: once the verdict is yes the button is gone and the
  // result's mask takes these taps.
  for (int i = 0; i < 70; ++i) s += "tap 360,215\nwait 0.6\n";
  s += Announced("reels");
  // The disc: the guide, then a whole hold.
  s += ToGame("DISC", "Game05") + "wait 0.5\n" + Look("disc") + "hold Disc 16\nwait 1\n" +
       Announced("disc");
  // The horse race: the lanes, the race with its ranking board, the winner.
  s += ToGame("HORSE", "Game06") + "wait 0.3\n" + Look("horse") + "tap StartButton\nwait 3\n" +
       Look("horse-race") + "wait 10\n" +
       // The share message and its toast, in English too.
       "tap Share_slot/Share\nwait 0.1\n"
       "expect clipboard \"For anyone who can't decide\\nThe app that picks for you\\n"
       "Dilly>>https://dilly.app\"\nexpect text \"Share text copied\"\n" +
       Announced("horse");
  return s;
}

TEST(LanguageFlow, AnEnglishLocaleWalksEveryPageAndPlaysEveryGameWithoutAChineseWord) {
  ScopedLocale english("en_US.UTF-8");
  TempDir work;
  auto run = RunAppScript(work, work.File("data"), EnglishWalk());
  EXPECT_EQ(run.status, 0) << run.output;
}

// A data folder past the tutorial.
std::string SeenTutorial(const TempDir& work) {
  std::string data = work.File("data");
  std::filesystem::create_directories(data);
  std::ofstream(data + "/preferences.json") << R"({"FirstPlayAPPKey":0})";
  return data;
}

TEST(LanguageFlow, TheLocaleOrTheSettingPicksTheLanguageOfAFreshStart) {
  struct Case {
    const char* lang;
    const char* setting;  // "language" in the settings file; none when empty
    const char* horses;   // the horse race's name on the game choice
    const char* title;
  };
  for (const Case& c :
       {Case{"", "", "賽馬", "選擇你的夥伴"}, Case{"zh_TW.UTF-8", "", "賽馬", "選擇你的夥伴"},
        Case{"en_US.UTF-8", "", "Horse Race", "Pick your buddy"},
        Case{"zh_TW.UTF-8", "en", "Horse Race", "Pick your buddy"},
        Case{"en_US.UTF-8", "zh-TW", "賽馬", "選擇你的夥伴"}}) {
    SCOPED_TRACE(std::string(c.lang) + " / " + c.setting);
    ScopedLocale locale(c.lang);
    TempDir work;
    std::string extra;
    if (*c.setting) {
      std::ofstream(work.File("settings.json")) << R"({"language": ")" << c.setting << R"("})";
      extra = "--config " + work.File("settings.json");
    }
    auto run = RunAppScript(work, SeenTutorial(work),
                            std::string("wait 0.3\nexpect text \"") + c.title +
                                "\"\ntap Canvas_ChooseCharacter/Confirm\nwait 0.4\n"
                                "expect scene ChooseGame\nexpect text \"" +
                                c.horses + "\"\n",
                            extra);
    EXPECT_EQ(run.status, 0) << run.output;
  }
}

// The switch changes the page it is on, the toast over it and every page after it at once;
// the choice outlives the run, whatever the locale says, and switching back is kept too.
TEST(LanguageFlow, TheSwitchOnTheCharacterPageChangesEveryLaterPageAndIsKept) {
  ScopedLocale chinese("zh_TW.UTF-8");
  TempDir work;
  const std::string data = SeenTutorial(work);
  auto run = RunAppScript(work, data, R"(wait 0.3
expect text "選擇你的夥伴"
expect text "中文"
tap Canvas_ChooseCharacter/Next
wait 0.1
expect text "桔子"
tap Canvas_ChooseCharacter/Language
wait 0.1
expect text "Pick your buddy"
expect text "Tangerine"
expect text "English"
expect no-cjk
key back
wait 0.1
expect text "Press back again to leave"
wait 2
tap Canvas_ChooseCharacter/Confirm
wait 0.4
expect scene ChooseGame
expect text "Horse Race"
expect no-cjk
tap Canvas_ChooseGame/Content/HORSE
wait 0.4
expect scene ChooseOpition
expect text "Pick a list"
expect no-cjk
)");
  ASSERT_EQ(run.status, 0) << run.output;
  auto again = RunAppScript(work, data, R"(wait 0.3
expect text "Pick your buddy"
expect no-cjk
tap Canvas_ChooseCharacter/Language
wait 0.1
expect text "選擇你的夥伴"
)");
  ASSERT_EQ(again.status, 0) << again.output;
  auto back = RunAppScript(work, data, "wait 0.3\nexpect text \"選擇你的夥伴\"\n");
  EXPECT_EQ(back.status, 0) << back.output;
}

// The stock lists are made in the language of the first start and never rewritten after.
TEST(LanguageFlow, AFirstStartInEnglishGetsEnglishListsWhichAChineseStartKeeps) {
  TempDir work;
  const std::string data = SeenTutorial(work);
  const std::string toTheLists =
      "wait 0.3\ntap Canvas_ChooseCharacter/Confirm\nwait 0.4\n"
      "tap Canvas_ChooseGame/Content/DART\nwait 0.4\nexpect scene ChooseOpition\n";
  {
    ScopedLocale english("en_US.UTF-8");
    auto run = RunAppScript(work, data, toTheLists + "expect text \"What's for lunch?\"\n");
    ASSERT_EQ(run.status, 0) << run.output;
  }
  const std::string bank = data + "/DefaultQuestion.json";
  const auto lists = bank_file::Read(bank);
  ASSERT_EQ(lists.size(), 14u);
  const auto* lunch = bank_file::Find(lists, "What's for lunch?00");
  ASSERT_NE(lunch, nullptr);
  EXPECT_EQ(lunch->front(), "Noodles");
  const auto before = engine::ReadFile(bank);
  auto chinese = RunAppScript(work, data,
                              toTheLists +
                                  "expect text \"What's for lunch?\"\n"
                                  "expect text \"想用哪一個清單呢？\"\n");
  EXPECT_EQ(chinese.status, 0) << chinese.output;
  EXPECT_EQ(engine::ReadFile(bank), before);
}

// A bank first made by an import gets its stock lists in the language the app would start in:
// here the settings file's.
TEST(LanguageFlow, AnImportIntoAFreshFolderMakesTheStockListsInTheSettingsLanguage) {
  ScopedLocale chinese("zh_TW.UTF-8");
  TempDir work;
  const std::string data = work.File("data");
  std::ofstream(work.File("pets.txt")) << "cat\ndog\n";
  std::ofstream(work.File("settings.json")) << R"({"language": "en"})";
  const std::string cmd = std::string(DILLY_BIN_DIR) + "/dilly --import " + work.File("pets.txt") +
                          " --data-dir " + data + " --config " + work.File("settings.json") +
                          " > " + work.File("out.txt") + " 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << engine::ReadFile(work.File("out.txt")).value_or("");
  const auto lists = bank_file::Read(data + "/DefaultQuestion.json");
  EXPECT_NE(bank_file::Find(lists, "What's for lunch?00"), nullptr);
  EXPECT_NE(bank_file::Find(lists, "pets00"), nullptr);
}

}  // namespace
