#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "StoreWorld.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "model/JsonHelper.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using store_test::AppRun;
using Names = std::vector<std::string>;

const std::string kAssets = DILLY_TEST_FIXTURES "/model/assets";
const std::string kBankFile = "DefaultQuestion.json";

std::string BankText(const std::string& stored, const Names& options) {
  std::vector<SheetRow> rows;
  for (const std::string& o : options) rows.push_back({stored, o});
  return Model::JsonHelper::ToJson(rows);
}

// How a path looks without following it: its kind and, for a link, where it points.
std::string Shape(const std::string& path) {
  std::error_code ec;
  fs::file_status st = fs::symlink_status(path, ec);
  if (fs::is_symlink(st)) return "link to " + fs::read_symlink(path, ec).string();
  if (fs::is_fifo(st)) return "fifo";
  if (fs::is_directory(st)) return "folder";
  if (fs::is_regular_file(st)) return "file";
  return "none";
}

struct Case {
  const char* what;
  std::function<void(const std::string& path)> make;
  const char* why;  // in the log line
};

// A bank path that is not a file: the newest whole version is shown, one log line names the
// path and why, and nothing is written to the path or over it, whatever the user edits.
TEST(BankNotAFile, IsLeftAsItIsAndTheNewestVersionShown) {
  const Case cases[] = {
      {"a dangling link",
       [](const std::string& p) { fs::create_symlink("/nowhere/mounted.json", p); },
       "a link to nothing"},
      {"a looping link",
       [](const std::string& p) {
         fs::create_symlink(p + ".loop", p);
         fs::create_symlink(p, p + ".loop");
       },
       "a link that loops"},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "a FIFO"},
      {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
       "a link to a device"},
      {"a folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }, "a folder"},
  };
  for (const Case& c : cases) {
    for (bool versions : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (versions ? " with a version" : " without versions"));
      testing_support::TempDir dir;
      const std::string path = dir.File(kBankFile);
      c.make(path);
      if (versions) store_test::WriteFile(path + ".1", BankText("早餐00", {"蛋餅", "飯糰"}));
      const std::string shape = Shape(path);
      engine::LogCapture log;
      AppRun run(dir.Path(), kAssets);
      run.bank.LoadCustomQuestion();
      if (versions) {
        EXPECT_EQ(run.bank.GetCustomAllListNames(), Names{"早餐"});
      } else {
        EXPECT_EQ(run.bank.GetCustomAllListNames(), (Names{"午餐", "飲料"})) << "the stored sheet";
      }
      EXPECT_EQ(log.Count(path + " is " + c.why), 1);
      run.bank.LoadCustomQuestion();
      EXPECT_EQ(log.Count(path), 1) << "said once a run";

      // Every edit fails as a failed save does, and leaves the path alone.
      run.bank.AddCustomList("宵夜", {"鹹酥雞", "滷味"});
      EXPECT_FALSE(run.bank.SaveCustomQuestionEditor());
      run.bank.LoadCustomQuestion();
      EXPECT_FALSE(run.bank.RemoveListKeepingIt(0, store_test::kNow));
      EXPECT_EQ(run.bank.GetCustomAllListNames().size(), versions ? 1u : 2u);
      EXPECT_EQ(Shape(path), shape);
      EXPECT_EQ(store_test::FilesStartingWith(dir.Path(), kBankFile + ".corrupt"), Names{});
      if (versions) {
        EXPECT_EQ(engine::ReadFile(path + ".1").value_or(""), BankText("早餐00", {"蛋餅", "飯糰"}));
      }
    }
  }
}

// A link to a regular file (a bank kept in a synced folder) is read and saved through: the
// target gets the new lists, its old text becomes the newest version, and the link stays.
TEST(BankNotAFile, ALinkToAFileIsSavedThroughToItsTarget) {
  testing_support::TempDir dir, synced;
  const std::string target = synced.File("bank.json");
  store_test::WriteFile(target, BankText("早餐00", {"蛋餅", "飯糰"}));
  fs::create_symlink(target, dir.File(kBankFile));
  AppRun run(dir.Path(), kAssets);
  run.bank.LoadCustomQuestion();
  ASSERT_EQ(run.bank.GetCustomAllListNames(), Names{"早餐"});
  ASSERT_TRUE(run.bank.AddCustomList("宵夜", {"鹹酥雞"}));
  ASSERT_TRUE(run.bank.SaveCustomQuestionEditor());
  EXPECT_EQ(Shape(dir.File(kBankFile)), "link to " + target);
  EXPECT_NE(engine::ReadFile(target).value_or("").find("宵夜00"), std::string::npos);
  EXPECT_EQ(engine::ReadFile(dir.File(kBankFile + ".1")).value_or(""),
            BankText("早餐00", {"蛋餅", "飯糰"}));
}

// Run as a user the bank file does not let read (root reads everything: the child drops to
// nobody), the bank opens read-only from its newest readable version; the file stays where it
// is with its bytes, and an edit fails the way a failed save does.
TEST(BankNotAFile, AnUnreadableBankOpensReadOnlyAndStaysWhereItIs) {
  testing_support::TempDir dir;
  ::chmod(dir.Path().c_str(), 0777);
  const std::string path = dir.File(kBankFile);
  const std::string bytes = BankText("午餐00", {"拉麵", "水餃"});
  store_test::WriteFile(path, bytes);
  store_test::WriteFile(path + ".1", BankText("早餐00", {"蛋餅", "飯糰"}));
  ::chmod((path + ".1").c_str(), 0644);
  ::chmod(path.c_str(), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    engine::LogCapture log;
    AppRun run(dir.Path(), kAssets);
    run.bank.LoadCustomQuestion();
    if (run.bank.GetCustomAllListNames() != Names{"早餐"}) ::_exit(4);
    if (log.Count("cannot be read (Permission denied), which is not damage") != 1) ::_exit(5);
    run.bank.RenameCustomList(0, "晚餐");
    if (run.bank.SaveListEdit(0, "早餐00")) ::_exit(6);
    if (run.bank.RemoveListKeepingIt(0, store_test::kNow)) ::_exit(7);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "3 no user to drop to, 4 wrong lists, 5 no log line, "
                                       "6 an edit saved, 7 a removal saved";
  ::chmod(path.c_str(), 0644);
  EXPECT_EQ(engine::ReadFile(path).value_or(""), bytes);
  EXPECT_EQ(store_test::FilesStartingWith(dir.Path(), kBankFile + ".corrupt"), Names{});
}

}  // namespace
