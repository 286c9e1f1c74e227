// Kills a process with SIGKILL at random moments while it removes, restores and renames lists
// with results and settings, again and again, and checks after every kill what a new run
// finds: every list in exactly one place (the bank or the recently removed) with its results
// and its setting.
//
//   store_kill_soak [KILLS]      (200 kills of each kind unless given)

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "store/StoreWorld.h"
#include "support/TestWorld.h"

namespace {

using store_test::AppRun;
using store_test::kNow;

// Check knows a list by its options, because renaming and restoring may change its name, so no two
// entries here may hold the same options.
const std::vector<std::vector<std::string>> kLists = {
    {"拉麵", "水餃"}, {"紅茶", "奶茶"}, {"鹹酥雞", "滷味"},
    {"蛋塔", "泡芙"}, {"火鍋", "燒烤"}, {"電影", "散步"},
};

// Derived from the first option alone, so Check can work out the expected result from the options
// it finds: 拉麵 gives 拉麵的結果. An empty list would throw at at(0).
std::string ResultOf(const std::vector<std::string>& options) {
  return options.at(0) + "的結果";
}

// Each list its own setting, told apart by its weight.
Model::ListSetting SettingOf(size_t list) {
  // The six lists get the weights 2 to 7, so a setting that ends up on another list is noticed as
  // well as one that is gone.
  return {true, {static_cast<int>(list) + 2}, {0}};
}

void MakeFolder(const std::string& folder) {
  AppRun run(folder, DILLY_TEST_ASSETS);
  run.bank.LoadCustomQuestion();
  while (!run.bank.GetCustomAllListNames().empty()) run.bank.RemoveCustomList(0);
  for (size_t i = 0; i < kLists.size(); ++i)
    run.bank.AddCustomList("清單" + std::to_string(i), kLists[i]);
  run.bank.SaveCustomQuestionEditor();
  // Results and settings are filed under the name the bank stored, read back by position. names[i]
  // has to belong to kLists[i], which is why the bank is emptied before the lists are added in
  // order.
  const auto& names = run.bank.m_QuestionData()->m_ListListNamesView();
  for (size_t i = 0; i < kLists.size(); ++i) {
    run.history.Record(store_test::kBank, names[i], {kNow - 100, "DART", {ResultOf(kLists[i])}});
    run.settings.Set(store_test::kBank, names[i], SettingOf(i));
  }
}

// The child: removes and restores, or renames, for ever.
[[noreturn]] void Churn(const std::string& folder, bool rename, unsigned seed) {
  engine::LogCapture quiet;
  // Opened in the child, after the fork, so each child starts from the files the previous one left
  // when it was killed.
  AppRun run(folder, DILLY_TEST_ASSETS);
  std::mt19937 random(seed);
  const char* names[] = {"午餐", "晚餐", "宵夜"};
  for (;;) {
    run.bank.LoadCustomQuestion();
    const int count = static_cast<int>(run.bank.GetCustomAllListNames().size());
    if (rename) {
      if (count == 0) continue;
      const int list = static_cast<int>(random() % static_cast<unsigned>(count));
      // Copied before the rename, because SaveListEdit needs the name the list had until then.
      const std::string stored =
          run.bank.m_QuestionData()->m_ListListNamesView()[static_cast<size_t>(list)];
      // Taken before the change, so that a refused rename or a failed save puts the bank back.
      // With three names for six lists, renames often ask for a name already in use.
      Model::QuestionsClass before = run.bank.Snapshot();
      if (!run.bank.RenameCustomList(list, names[random() % 3]) ||
          !run.bank.SaveListEdit(list, stored))
        run.bank.Restore(std::move(before));
    } else {
      std::vector<Model::RemovedList> removed = run.bank.RecentlyRemoved(kNow);
      // With nothing removed yet it has to remove, and with an empty bank it has to restore; only
      // when both are possible does a coin decide.
      if (count > 0 && (removed.empty() || random() % 2 == 0))
        run.bank.RemoveListKeepingIt(static_cast<int>(random() % static_cast<unsigned>(count)),
                                     kNow);
      else if (!removed.empty())
        run.bank.RestoreRemovedList(removed[random() % removed.size()], kNow);
    }
  }
}

// lost, duplicated and detached make the run fail; detached covers results as well as settings.
// finished is only reported, since completing a stopped step is what a new run is meant to do.
struct Tally {
  int kills = 0, finished = 0, lost = 0, duplicated = 0, detached = 0;
};

void Check(const std::string& folder, Tally& tally) {
  // Has to exist before ReadWorld runs, because the count at the end looks for lines logged while
  // the folder is read.
  engine::LogCapture log;
  std::map<std::vector<std::string>, int> seen;
  for (const auto& [name, places] : store_test::ReadWorld(folder)) {
    for (const store_test::Place& p : places) {
      if (name == "detached") {
        ++tally.detached;
        std::fprintf(stderr, "  results of %s belong to no list\n", p.where.c_str());
        continue;
      }
      // Counted before the results and the setting are compared, so a list that lost only those is
      // not reported as lost too.
      ++seen[p.options];
      if (p.results != std::vector<std::string>{ResultOf(p.options)}) {
        ++tally.detached;
        std::fprintf(stderr, "  %s (%s) has lost its results\n", name.c_str(), p.where.c_str());
      }
      const auto list = std::find(kLists.begin(), kLists.end(), p.options);
      if (list != kLists.end() && p.setting != store_test::SettingText(SettingOf(
                                                   static_cast<size_t>(list - kLists.begin())))) {
        ++tally.detached;
        std::fprintf(stderr, "  %s (%s) has lost its setting\n", name.c_str(), p.where.c_str());
      }
    }
  }
  for (const auto& options : kLists) {
    const int n = seen.count(options) ? seen[options] : 0;
    if (n == 0) ++tally.lost;
    // A list found in three places counts as two duplicates.
    if (n > 1) tally.duplicated += n - 1;
    if (n != 1) std::fprintf(stderr, "  %s is in %d places\n", options[0].c_str(), n);
  }
  // The kills that stopped a step between its files, finished by the new run.
  tally.finished += log.Count("that a stopped run had begun");
}

}  // namespace

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 200;
  std::mt19937 random(12345);
  int failures = 0;
  for (bool rename : {false, true}) {
    testing_support::TempDir dir;
    MakeFolder(dir.Path());
    Tally tally;
    for (int k = 0; k < kills; ++k) {
      // The child draws its seed from its own copy of the generator; the parent's draw for the
      // sleep is what moves the sequence on. The sleep lasts 1 to about 41 ms, and waitpid returns
      // once the child is gone, so Check does not read files still being written.
      const pid_t pid = ::fork();
      if (pid == 0) Churn(dir.Path(), rename, static_cast<unsigned>(random()));
      ::usleep(1000 + static_cast<useconds_t>(random() % 40000));
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      ++tally.kills;
      Check(dir.Path(), tally);
    }
    std::printf(
        "%-20s kills %d (%d inside a step, finished at the next start): lost %d, duplicated "
        "%d, results or settings detached %d\n",
        rename ? "rename with results" : "remove and restore", tally.kills, tally.finished,
        tally.lost, tally.duplicated, tally.detached);
    // The folder is kept from kill to kill, so one lasting loss is counted again at every later
    // check: the sum tells whether something failed, not how many separate failures there were.
    failures += tally.lost + tally.duplicated + tally.detached;
  }
  return failures == 0 ? 0 : 1;
}
