#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "flow/BankFile.h"
#include "flow/DillyCommand.h"
#include "flow/FlowSteps.h"
#include "support/RunApp.h"

using flow_test::Dilly;
using testing_support::RunAppScript;
using testing_support::TempDir;

namespace {

const std::string kOpen = "--scene ChooseOpition";

// A new list named NAME with one empty option row (OptionRow1), its field focused.
std::string NewListWithOneRow(const std::string& name) {
  return "wait 0.3\n"
         "tap AddListButton\nwait 0.2\n"
         "tap ListNameField\ntype \"" +
         name +
         "\"\nwait 0.1\n"
         "tap OptionRow1/Field\nwait 0.1\n";
}

using Options = std::optional<std::vector<std::string>>;

// The options of a list in the default bank's file, by stored name; none without that list.
Options Saved(const std::string& data, const std::string& stored) {
  const bank_file::Lists lists = bank_file::Read(data + "/DefaultQuestion.json");
  const std::vector<std::string>* options = bank_file::Find(lists, stored);
  return options ? Options(*options) : std::nullopt;
}

const char* kSave = "tap Toolbar/Save\nwait 0.3\nexpect active ChooseListPanel\n";

TEST(ListsInOutFlow, PastedLinesFillOneRowEachAndTheCopyButtonGivesThemBack) {
  TempDir work;
  const std::string data = work.File("data");
  auto run = RunAppScript(work, data,
                          NewListWithOneRow("飲料") +
                              "clipboard \"咖啡\\n茶\\n\\n果汁 \"\nkey paste\nwait 0.2\n"
                              "expect text-in OptionRow1/Field \"咖啡\"\n"
                              "expect text-in OptionRow2/Field \"茶\"\n"
                              "expect text-in OptionRow3/Field \"果汁\"\n"
                              "expect inactive OptionRow4\n"
                              "expect no-text \"放不下\"\n"
                              "tap CopyListButton\nwait 0.2\n"
                              "expect clipboard \"咖啡\\n茶\\n果汁\\n\"\n"
                              "expect text \"清單已複製\"\n" +
                              kSave,
                          kOpen);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Saved(data, "飲料00"), Options(std::vector<std::string>{"咖啡", "茶", "果汁"}));
}

TEST(ListsInOutFlow, TwelveLinesIntoADefaultListGiveTenRowsAndTheMascotSaysTwoWereLeftOut) {
  TempDir work;
  const std::string data = work.File("data");
  std::string lines;
  for (int i = 1; i <= 12; ++i) lines += "選項" + std::to_string(i) + "\\n";
  auto run = RunAppScript(work, data,
                          NewListWithOneRow("十二") + "clipboard \"" + lines +
                              "\"\nkey paste\nwait 0.2\n"
                              "expect text \"有 2 個選項放不下，一個清單最多 10 個。\"\n"
                              "tap OptionRow1/Field\nwait 0.1\n" +
                              kSave,
                          kOpen);
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<std::string> ten;
  for (int i = 1; i <= 10; ++i) ten.push_back("選項" + std::to_string(i));
  EXPECT_EQ(Saved(data, "十二00"), Options(ten));
}

TEST(ListsInOutFlow, APasteBetweenRowsFillsDownwardAndKeepsTheRowsBelow) {
  TempDir work;
  const std::string data = work.File("data");
  // Rows 甲, (empty), 乙; the paste goes into the empty one. Refused characters (a dingbat)
  // are filtered as typing filters them; a line left empty by that is skipped.
  auto run =
      RunAppScript(work, data,
                   NewListWithOneRow("中間") +
                       "type \"甲\"\nwait 0.1\ntap AddOptionButton\ntap AddOptionButton\nwait 0.2\n"
                       "tap OptionRow3/Field\ntype \"乙\"\nwait 0.1\n"
                       "tap OptionRow2/Field\nwait 0.1\n"
                       "clipboard \"x\xE2\x9C\x82\\n\xE2\x9C\x82\\ny\\nz\"\nkey paste\n"
                       "wait 0.2\n"
                       "tap ListNameField\nwait 0.1\n" +
                       kSave,
                   kOpen);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Saved(data, "中間00"), Options(std::vector<std::string>{"甲", "x", "y", "z", "乙"}));
}

// Lines pasted above filled rows push them down; the list scrolls to show the new rows and
// every row keeps its own text.
TEST(ListsInOutFlow, APasteAboveFilledRowsKeepsThemInOrderBelowTheNewOnes) {
  TempDir work;
  const std::string data = work.File("data");
  std::string script = NewListWithOneRow("順序") +
                       "tap AddOptionButton\ntap AddOptionButton\ntap AddOptionButton\n"
                       "tap AddOptionButton\nwait 0.2\n";
  for (int row = 2; row <= 5; ++row)
    script += "tap OptionRow" + std::to_string(row) + "/Field\ntype \"" +
              std::string(1, static_cast<char>('a' + row - 1)) + "\"\nwait 0.1\n";
  script +=
      "tap OptionRow1/Field\nwait 0.1\n"
      "clipboard \"1\\n2\\n3\\n4\\n5\\n6\\n7\"\nkey paste\nwait 0.3\n"
      "expect text \"有 1 個選項放不下\"\n";
  auto run = RunAppScript(work, data, script + kSave, kOpen);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Saved(data, "順序00"),
            Options(std::vector<std::string>{"1", "2", "3", "4", "5", "6", "b", "c", "d", "e"}));
}

void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(ListsInOutFlow, ACsvImportedIsExportedTheSameAndTheAppShowsIt) {
  TempDir work;
  const std::string data = work.File("data");
  const std::string csv = work.File("lunch.csv");
  Write(csv,
        "option,note\r\n"
        "\"Pizza, large\",with a comma\r\n"
        "\"The \"\"special\"\"\",quotes\r\n"
        "牛肉麵,\r\n"
        "  滷肉飯  \r\n");
  auto in = Dilly(work, data, "--import " + csv);
  ASSERT_EQ(in.status, 0) << in.err;
  EXPECT_NE(in.out.find("lunch"), std::string::npos) << in.out;

  auto out = Dilly(work, data, "--export lunch");
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(out.out, "Pizza, large\nThe \"special\"\n牛肉麵\n滷肉飯\n");
  // Another second column than weight is no weight: the list has no settings.
  EXPECT_FALSE(std::filesystem::exists(data + "/ListSettings.json"));

  // The export read back as a text file is the same list; its name is in use, so it is
  // numbered apart, as the editor numbers it.
  const std::string txt = work.File("lunch.txt");
  Write(txt, out.out);
  ASSERT_EQ(Dilly(work, data, "--import " + txt).status, 0);
  const auto lists = bank_file::Read(data + "/DefaultQuestion.json");
  ASSERT_GE(lists.size(), 3u);
  EXPECT_GT(lists.size(), 3u) << "the stored lists stay";
  const auto& first = lists[lists.size() - 2];
  const auto& second = lists.back();
  EXPECT_EQ(first.first, "lunch00");
  EXPECT_EQ(second.first, "lunch01") << "the new lists go to the end";
  EXPECT_EQ(first.second, second.second);
  // The stored name picks one of two lists of the same name.
  Write(txt, "只有這個\n");
  ASSERT_EQ(Dilly(work, data, "--import " + txt).status, 0);
  EXPECT_EQ(Dilly(work, data, "--export lunch02").out, "只有這個\n");
  EXPECT_EQ(Dilly(work, data, "--export lunch").out, out.out) << "the name gives the first";

  auto app = RunAppScript(
      work, data,
      "wait 0.3\n" + std::string(flow_steps::kToTheEndOfTheLists) + "expect text \"lunch\"\n",
      kOpen);
  EXPECT_EQ(app.status, 0) << app.output;
}

// An "option,weight" CSV brings its weights (an option the list texts' rule leaves out takes
// its weight along), the export gives them back as such a CSV, and that CSV imports the same
// list again. The bank file is byte for byte what the same list without weights gives.
TEST(ListsInOutFlow, WeightsComeInAndGoOutAsAnOptionWeightCsv) {
  TempDir work;
  const std::string data = work.File("data");
  const std::string csv = work.File("chores.csv");
  Write(csv,
        "option,weight\r\n"
        "洗碗,3\r\n"
        "\"Trash, bins\",10\r\n"
        "\U0001F600,7\r\n"
        "掃地,\r\n"
        "\"拖地\",\"2\"\r\n");
  auto in = Dilly(work, data, "--import " + csv);
  ASSERT_EQ(in.status, 0) << in.err;
  EXPECT_NE(in.out.find("with their weights"), std::string::npos) << in.out;
  const std::string weighted = "option,weight\n洗碗,3\n\"Trash, bins\",10\n掃地,1\n拖地,2\n";
  auto out = Dilly(work, data, "--export chores --with-weights");
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(out.out, weighted);
  EXPECT_EQ(Dilly(work, data, "--export chores").out, "洗碗\nTrash, bins\n掃地\n拖地\n");

  // The export read back: the same list with the same weights, numbered apart.
  Write(csv, out.out);
  ASSERT_EQ(Dilly(work, data, "--import " + csv).status, 0);
  EXPECT_EQ(Dilly(work, data, "--export chores01 --with-weights").out, weighted);

  // The same list without weights, in a folder of its own, gives the same bank file.
  const std::string plainData = work.File("plain");
  const std::string txt = work.File("chores.txt");
  Write(txt, "洗碗\nTrash, bins\n掃地\n拖地\n");
  ASSERT_EQ(Dilly(work, plainData, "--import " + txt).status, 0);
  ASSERT_EQ(Dilly(work, plainData, "--import " + txt).status, 0);
  EXPECT_EQ(engine::ReadFile(data + "/DefaultQuestion.json"),
            engine::ReadFile(plainData + "/DefaultQuestion.json"));
  EXPECT_EQ(Dilly(work, plainData, "--export chores --with-weights").out,
            "option,weight\n洗碗,1\n\"Trash, bins\",1\n掃地,1\n拖地,1\n");
}

TEST(ListsInOutFlow, TheUnlimitedBankTakesMoreThanTenOptions) {
  TempDir work;
  const std::string data = work.File("data");
  std::string lines;
  for (int i = 1; i <= 25; ++i) lines += "號碼" + std::to_string(i) + "\n";
  Write(work.File("抽獎.txt"), lines);
  auto in = Dilly(work, data, "--import " + work.File("抽獎.txt") + " --bank unlimited");
  ASSERT_EQ(in.status, 0) << in.err;
  auto out = Dilly(work, data, "--export 抽獎 --bank unlimited");
  EXPECT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(out.out, lines);
  EXPECT_EQ(Dilly(work, data, "--export 抽獎 --bank default").status, 2)
      << "the list is in the other bank";
}

TEST(ListsInOutFlow, BadInputIsRefusedWithExitTwoAndTheBankStaysAsItWas) {
  TempDir work;
  const std::string data = work.File("data");
  Write(work.File("latin1.txt"), "caf\xE9\n");
  Write(work.File("blank.txt"), "\n  \n\t\n");
  std::string eleven;
  for (int i = 1; i <= 11; ++i) eleven += std::to_string(i) + "\n";
  Write(work.File("eleven.txt"), eleven);
  Write(work.File("open.csv"), "\"never closed\n");
  Write(work.File("good.txt"), "a\nb\n");
  for (const char* weight : {"0", "11", "x", "2.5", "-1"})
    Write(work.File(std::string("weight") + weight + ".csv"),
          std::string("option,weight\na,1\nb,") + weight + "\n");
  std::filesystem::create_directories(work.File("folder.txt"));
  // A first import makes the bank file the refusals must leave alone.
  ASSERT_EQ(Dilly(work, data, "--import " + work.File("good.txt")).status, 0);
  const std::string bank = data + "/DefaultQuestion.json";
  const std::string before = engine::ReadFile(bank).value_or("");
  ASSERT_FALSE(before.empty());

  struct Refusal {
    std::string args;
    const char* mention;
  };
  const Refusal cases[] = {
      {"--import " + work.File("latin1.txt"), "UTF-8"},
      {"--import " + work.File("blank.txt"), "no option"},
      {"--import " + work.File("eleven.txt"), "at most 10"},
      {"--import " + work.File("open.csv"), "not closed"},
      {"--import " + work.File("missing.txt"), "cannot read"},
      {"--import " + work.File("folder.txt"), "cannot read"},
      {"--import " + work.File("good.txt") + " --bank huge", "unknown --bank value: huge"},
      {"--import", "--import needs a value"},
      {"--export nobody", "no list named \"nobody\""},
      {"--export a --import " + work.File("good.txt"), "together"},
      {"--import " + work.File("weight0.csv"), "line 3: the weight \"0\" is not a whole number"},
      {"--import " + work.File("weight11.csv"), "\"11\" is not a whole number from 1 to 10"},
      {"--import " + work.File("weightx.csv"), "\"x\" is not"},
      {"--import " + work.File("weight2.5.csv"), "\"2.5\" is not"},
      {"--import " + work.File("weight-1.csv"), "\"-1\" is not"},
      {"--import " + work.File("good.txt") + " --with-weights", "goes with --export"},
      {"--export good --frobnicate", "unknown argument"},
  };
  for (const Refusal& c : cases) {
    auto run = Dilly(work, data, c.args);
    EXPECT_EQ(run.status, 2) << c.args << "\n" << run.err;
    EXPECT_NE(run.err.find(c.mention), std::string::npos) << c.args << "\n" << run.err;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_EQ(engine::ReadFile(bank).value_or(""), before) << c.args;
  }
}

}  // namespace

namespace {

// An export only reads: a data folder that is not there stays so, the stored lists are read
// from the app, and a bank that is not a readable file is named with why (exit 1), not taken
// for a bank without the list.
TEST(ListsInOutFlow, AnExportWritesNothingAndSaysWhyABankCannotBeRead) {
  TempDir work;
  const std::string data = work.File("data");
  auto stored = Dilly(work, data, "--export 午餐吃什麼");
  EXPECT_EQ(stored.status, 0) << stored.err;
  EXPECT_NE(stored.out.find("牛肉麵\n"), std::string::npos) << stored.out;
  EXPECT_FALSE(std::filesystem::exists(data)) << "no data folder made";

  std::filesystem::create_directories(data);
  std::filesystem::create_symlink("/nowhere/mounted.json", data + "/DefaultQuestion.json");
  ASSERT_EQ(::mkfifo((data + "/Unlimited.json").c_str(), 0644), 0);
  auto both = Dilly(work, data, "--export 午餐吃什麼");
  EXPECT_EQ(both.status, 1) << both.err;
  EXPECT_NE(both.err.find("DefaultQuestion.json cannot be read (it is a link to nothing)"),
            std::string::npos)
      << both.err;
  EXPECT_NE(both.err.find("Unlimited.json cannot be read (it is a FIFO)"), std::string::npos)
      << both.err;
  EXPECT_EQ(both.err.find("no list named"), std::string::npos) << both.err;
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(data))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"DefaultQuestion.json", "Unlimited.json"}));
  EXPECT_TRUE(std::filesystem::is_symlink(data + "/DefaultQuestion.json"));
}

}  // namespace
