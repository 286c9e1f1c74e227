#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "FileOpFaults.h"
#include "StoreWorld.h"
#include "engine/Log.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using store_test::AppRun;
using store_test::Fault;
using store_test::kDay;
using store_test::kNow;
using store_test::ReadWorld;
using store_test::World;

const std::string kAssets = DILLY_TEST_FIXTURES "/model/assets";

Model::HistoryEntry Result(const std::string& what) {
  return {kNow - 100, "DART", {what}};
}

// A bank of three lists with results and settings, and one removed list waiting with its
// results and setting.
void MakeFolder(const std::string& folder) {
  AppRun run(folder, kAssets);
  run.bank.LoadCustomQuestion();
  while (run.bank.GetCustomAllListNames().size() > 0) run.bank.RemoveCustomList(0);
  run.bank.AddCustomList("午餐", {"拉麵", "水餃"});
  run.bank.AddCustomList("飲料", {"紅茶", "奶茶"});
  run.bank.AddCustomList("宵夜", {"鹹酥雞", "滷味"});
  ASSERT_TRUE(run.bank.SaveCustomQuestionEditor());
  for (const char* list : {"午餐00", "飲料00", "宵夜00"})
    ASSERT_TRUE(run.history.Record(store_test::kBank, list, Result(std::string(list) + "的結果")));
  ASSERT_TRUE(run.settings.Set(store_test::kBank, "午餐00", {true, {3, 1}, {1}}));
  ASSERT_TRUE(run.settings.Set(store_test::kBank, "飲料00", {false, {1, 7}, {}}));
  ASSERT_TRUE(run.settings.Set(store_test::kBank, "宵夜00", {true, {}, {0}}));
  ASSERT_TRUE(run.bank.RemoveListKeepingIt(2, kNow - 2 * kDay));
}

struct Operation {
  const char* name;
  // Runs the operation over the folder; whether it says it was done.
  std::function<bool(AppRun&)> run;
  // Whether the lists are loaded before (false: loading them is the operation).
  bool loaded = true;
};

const Operation kOperations[] = {
    {"remove", [](AppRun& r) { return r.bank.RemoveListKeepingIt(1, kNow); }},
    {"restore",
     [](AppRun& r) {
       auto removed = r.bank.RecentlyRemoved(kNow);
       return !removed.empty() && r.bank.RestoreRemovedList(removed[0], kNow).has_value();
     }},
    {"rename with results",
     [](AppRun& r) {
       r.bank.LoadCustomQuestion();
       // As the editor does it: an edit that is not saved is undone.
       const std::string stored = r.bank.m_QuestionData()->m_ListListNamesView()[0];
       Model::QuestionsClass before = r.bank.Snapshot();
       if (r.bank.RenameCustomList(0, "早餐") && r.bank.SaveListEdit(0, stored)) return true;
       r.bank.Restore(std::move(before));
       return false;
     }},
    {"edit the options, their weights going along",
     [](AppRun& r) {
       r.bank.LoadCustomQuestion();
       const std::string stored = r.bank.m_QuestionData()->m_ListListNamesView()[0];
       Model::QuestionsClass before = r.bank.Snapshot();
       r.bank.ResetCustomListOptions(0, {"水餃", "拉麵", "炒飯"});
       const Model::ListSetting setting =
           r.settings.Of(store_test::kBank, stored).Remapped({1, 0, -1});
       if (r.bank.SaveListEdit(0, stored, Model::QuestionsClass(before), &setting)) return true;
       r.bank.Restore(std::move(before));
       return false;
     }},
    {"clear the expired",
     [](AppRun& r) {
       r.bank.RecentlyRemoved(kNow + 40 * kDay);
       // Done when the file no longer keeps it (the list is not shown either way).
       std::ifstream in(r.io.FullPath(Model::RemovedLists::kFileName));
       std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
       return text.find("宵夜00") == std::string::npos;
     }},
};

// The world after the operation ran whole, from a copy of the folder.
World WorldAfter(const std::string& folder, const Operation& op) {
  testing_support::TempDir copy;
  fs::copy(folder, copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  {
    AppRun run(copy.Path(), kAssets);
    EXPECT_TRUE(op.run(run)) << op.name << " runs whole without a fault";
  }
  return ReadWorld(copy.Path());
}

enum Outcome { kStopped, kDone, kRefused, kNotReached, kViewWrong };

// Runs the operation in a child process with the fault armed at the n-th file operation.
// A refused operation must leave the view (the bank's lists) as it was.
Outcome RunWithFault(const std::string& folder, const Operation& op, Fault fault, int n) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    engine::LogCapture quiet;
    AppRun run(folder, kAssets);
    std::vector<std::string> before;
    size_t removedBefore = 0;
    if (op.loaded) {
      run.bank.LoadCustomQuestion();
      run.history.Last(store_test::kBank, "");
      before = run.bank.GetCustomAllListNames();
      removedBefore = run.bank.RecentlyRemoved(kNow).size();
    }
    store_test::ArmFault(fault, n, folder);
    const bool done = op.run(run);
    const int calls = store_test::Calls();
    store_test::ArmFault(Fault::None, 0, folder);
    if (calls < n) ::_exit(kNotReached);
    if (op.loaded && !done &&
        (run.bank.GetCustomAllListNames() != before ||
         run.bank.RecentlyRemoved(kNow).size() != removedBefore))
      ::_exit(kViewWrong);
    ::_exit(done ? kDone : kRefused);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) return kViewWrong;
  const int code = WEXITSTATUS(status);
  return code == store_test::kStoppedStatus ? kStopped : static_cast<Outcome>(code);
}

std::string Show(const World& world) {
  std::string out;
  for (const auto& [name, places] : world)
    for (const store_test::Place& p : places) {
      out += name + "@" + p.where + "[";
      for (const std::string& r : p.results) out += r + ",";
      out += "]{" + p.setting + "} ";
    }
  return out;
}

// Every multi-file operation, stopped after each of its file operations in turn and with each
// of them failing in turn: a new run finds the lists as they were or as the operation left
// them, each in one place with its results.
TEST(StoreBoundary, EveryOperationIsWholeOrNotAtAllAtEveryFileOperation) {
  for (const Operation& op : kOperations) {
    SCOPED_TRACE(op.name);
    testing_support::TempDir start;
    MakeFolder(start.Path());
    const World before = ReadWorld(start.Path());
    ASSERT_EQ(store_test::Faults(before), "");
    const World after = WorldAfter(start.Path(), op);
    ASSERT_EQ(store_test::Faults(after), "") << Show(after);
    ASSERT_NE(before, after);
    for (Fault fault : {Fault::StopAfter, Fault::FailAt}) {
      for (int n = 1;; ++n) {
        SCOPED_TRACE((fault == Fault::StopAfter ? "stopped after file operation "
                                                : "failing file operation ") +
                     std::to_string(n));
        ASSERT_LT(n, 100) << "the operation never ends";
        testing_support::TempDir folder;
        fs::copy(start.Path(), folder.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const Outcome outcome = RunWithFault(folder.Path(), op, fault, n);
        if (outcome == kNotReached) break;
        ASSERT_NE(outcome, kViewWrong) << "a refused operation changed the view";
        const World found = ReadWorld(folder.Path());
        EXPECT_TRUE(found == before || found == after)
            << "found " << Show(found) << "\nbefore " << Show(before) << "\nafter " << Show(after);
        if (outcome == kRefused) {
          EXPECT_EQ(found, before) << "refused, yet it happened";
        } else if (outcome == kDone) {
          EXPECT_EQ(found, after) << "done, yet it did not happen";
        }
        // Read again: finishing a left step happens once.
        EXPECT_EQ(ReadWorld(folder.Path()), found);
      }
    }
  }
}

// A damaged bank mended from its newest version, stopped or failing at each file operation:
// a list of the version that also waits among the recently removed ends in one place.
TEST(StoreBoundary, ARecoveredListIsInOnePlaceWithItsResults) {
  const Operation recover{"recover",
                          [](AppRun& r) {
                            r.bank.LoadCustomQuestion();
                            return r.bank.GetCustomAllListNames().size() == 3;
                          },
                          false};
  testing_support::TempDir start;
  MakeFolder(start.Path());
  // The bank as it was before the removal is its newest version; the bank file is damaged.
  std::ofstream(start.File("DefaultQuestion.json"), std::ios::trunc) << "{\"Items\": [";
  for (Fault fault : {Fault::None, Fault::StopAfter, Fault::FailAt}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE("file operation " + std::to_string(n));
      ASSERT_LT(n, 100);
      testing_support::TempDir folder;
      fs::copy(start.Path(), folder.Path(),
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
      const Outcome outcome = RunWithFault(folder.Path(), recover, fault, n);
      ASSERT_NE(outcome, kViewWrong);
      // The next start mends again what a stopped one left.
      {
        engine::LogCapture quiet;
        AppRun again(folder.Path(), kAssets);
        again.bank.LoadCustomQuestion();
        EXPECT_EQ(again.bank.GetCustomAllListNames().size(), 3u);
        EXPECT_TRUE(again.bank.RecentlyRemoved(kNow).empty()) << "shown once, in the bank";
      }
      const World found = ReadWorld(folder.Path());
      EXPECT_EQ(store_test::Faults(found), "") << Show(found);
      ASSERT_EQ(found.count("宵夜00"), 1u);
      EXPECT_EQ(
          found.at("宵夜00"),
          (std::vector<store_test::Place>{{"bank", {"鹹酥雞", "滷味"}, {"宵夜00的結果"}, "x/0,"}}));
      if (fault == Fault::None || outcome == kNotReached) break;
    }
  }
}

}  // namespace
