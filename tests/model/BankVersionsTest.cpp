#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ModelSupport.h"
#include "engine/Log.h"
#include "model/JsonHelper.h"
#include "model/SheetFiles.h"

namespace {

using model_test::DataServices;
using model_test::FilesStartingWith;
using model_test::ReadText;
using model_test::WriteText;
using Names = std::vector<std::string>;

std::string BankText(const std::string& list, const Names& options) {
  std::string rows;
  for (const std::string& o : options)
    rows += (rows.empty() ? "" : ",") + std::string(R"({"Key":")") + list + R"(","Data":")" + o +
            R"("})";
  return R"({"Items":[)" + rows + "]}";
}

TEST(BankVersions, EverySaveKeepsThePreviousFileAndOnlyTheLastFive) {
  DataServices s;
  s.bank.LoadCustomQuestion();  // made from the stored sheet: nothing earlier to keep
  EXPECT_TRUE(FilesStartingWith(s.dataDir.Path(), "DefaultQuestion.json.").empty());
  std::vector<std::string> saved{ReadText(s.DataFile("DefaultQuestion.json"))};
  for (int i = 1; i <= 7; ++i) {
    s.bank.AddCustomList("第" + std::to_string(i), {"a", "b"});
    ASSERT_TRUE(s.bank.SaveCustomQuestionEditor());
    saved.push_back(ReadText(s.DataFile("DefaultQuestion.json")));
  }
  // Version n is the file as it was n saves ago.
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(ReadText(s.DataFile("DefaultQuestion.json." + std::to_string(n))),
              saved[saved.size() - 1 - static_cast<size_t>(n)]);
  }
  EXPECT_FALSE(s.io.CheckFileNameExist("DefaultQuestion.json.6"));
  EXPECT_EQ(FilesStartingWith(s.dataDir.Path(), "DefaultQuestion.json.").size(), 5u);
  // The versions are whole bank files the app reads as it is.
  std::string why;
  EXPECT_TRUE(Model::ParseWholeSheetLists(ReadText(s.DataFile("DefaultQuestion.json.5")), &why))
      << why;
}

TEST(BankVersions, ADamagedBankLoadsItsNewestWholeVersion) {
  const std::string damaged = R"({"Items":[{"Key":"午餐00","Da)";
  const std::string v1 = BankText("早餐00", {"蛋餅", "飯糰"});
  const std::string v2 = BankText("晚餐00", {"火鍋", "牛排", "壽司"});
  struct Case {
    const char* what;
    std::vector<std::string> versions;  // "" for a version that is not there
    Names lists;                        // what the bank then holds
    const char* loadedFrom;             // the version named in the log; none: the stored sheet
  };
  const Case cases[] = {
      {"the newest is whole", {v1, v2}, {"早餐"}, "DefaultQuestion.json.1"},
      {"the newest is damaged too", {damaged, v2}, {"晚餐"}, "DefaultQuestion.json.2"},
      {"a gap in the numbers", {"", "", v2}, {"晚餐"}, "DefaultQuestion.json.3"},
      {"every version is damaged", {damaged, "{}"}, {"午餐", "飲料"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataServices s;
    WriteText(s.DataFile("DefaultQuestion.json"), damaged);
    for (size_t n = 0; n < c.versions.size(); ++n)
      if (!c.versions[n].empty())
        WriteText(s.DataFile("DefaultQuestion.json." + std::to_string(n + 1)), c.versions[n]);
    engine::LogCapture log;
    s.bank.LoadCustomQuestion();
    EXPECT_EQ(s.bank.GetCustomAllListNames(), c.lists);
    EXPECT_TRUE(log.Contains("DefaultQuestion.json is damaged"));
    ASSERT_EQ(FilesStartingWith(s.dataDir.Path(), "DefaultQuestion.json.corrupt-").size(), 1u);
    if (c.loadedFrom) {
      EXPECT_TRUE(log.Contains(
          std::string("DefaultQuestion.json 壞掉了，已改用最近一次完好的備份 ") + c.loadedFrom));
      EXPECT_EQ(s.bank.TakeMendedFrom(), c.loadedFrom);
      EXPECT_EQ(s.bank.TakeMendedFrom(), "") << "said once";
      // The bank file is whole again and the versions are as they were.
      EXPECT_EQ(ReadText(s.DataFile("DefaultQuestion.json")), ReadText(s.DataFile(c.loadedFrom)));
    } else {
      EXPECT_TRUE(log.Contains("no whole version of DefaultQuestion.json is left"));
      EXPECT_EQ(s.bank.TakeMendedFrom(), "");
    }
    for (size_t n = 0; n < c.versions.size(); ++n) {
      if (c.versions[n].empty()) continue;
      EXPECT_EQ(ReadText(s.DataFile("DefaultQuestion.json." + std::to_string(n + 1))),
                c.versions[n]);
    }
  }
}

TEST(BankVersions, AMissingBankStartsFromTheStoredSheetEvenWithVersionsBeside) {
  DataServices s;
  WriteText(s.DataFile("DefaultQuestion.json.1"), BankText("早餐00", {"蛋餅", "飯糰"}));
  s.bank.LoadCustomQuestion();
  EXPECT_EQ(s.bank.GetCustomAllListNames(), (Names{"午餐", "飲料"}));
  EXPECT_EQ(s.bank.TakeMendedFrom(), "");
}

// A child saves the bank over and over and is killed at some point of a save: the bank file
// and every version must still be a whole file that one of the saves wrote.
TEST(BankVersions, AKillDuringASaveLeavesTheBankAndItsVersionsWhole) {
  for (int delayMs = 1; delayMs < 60; delayMs += 2) {
    SCOPED_TRACE(delayMs);
    DataServices s;
    s.bank.LoadCustomQuestion();
    Names big;
    for (int i = 0; i < 60000; ++i) big.push_back("選項" + std::to_string(i));
    s.bank.AddCustomList("大", big);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(s.bank.SaveCustomQuestionEditor());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int round = 0;; ++round) {
        s.bank.ResetCustomListOptions(2, Names(big.begin(), big.end() - round % 100));
        s.bank.SaveCustomQuestionEditor();
      }
    }
    ::usleep(static_cast<useconds_t>(delayMs) * 1000);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    Names files = FilesStartingWith(s.dataDir.Path(), "DefaultQuestion.json");
    for (const std::string& name : files) {
      if (name.find(".tmp-") != std::string::npos) continue;  // an interrupted write's leftover
      SCOPED_TRACE(name);
      std::string why;
      auto lists = Model::ParseWholeSheetLists(ReadText(s.DataFile(name)), &why);
      ASSERT_TRUE(lists) << why;
      ASSERT_EQ(lists->Count(), 3);
      const size_t n = lists->m_ListListOptionsView()[2].ListOptions().size();
      EXPECT_TRUE(n <= big.size() && n > big.size() - 100) << n;
    }
    EXPECT_TRUE(s.io.CheckFileNameExist("DefaultQuestion.json"));
  }
}

}  // namespace
