#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TempDir;

namespace {

TEST(Files, AtomicWriteReplacesWholeFile) {
  TempDir dir;
  std::string path = dir.File("bank.json");
  ASSERT_TRUE(WriteFileAtomic(path, "old content"));
  ASSERT_TRUE(WriteFileAtomic(path, "new"));
  EXPECT_EQ(*ReadFile(path), "new");
  // No temporary files left behind.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path())) (void)e, ++files;
  EXPECT_EQ(files, 1);
}

TEST(Files, AnInterruptedWriteLeavesTheOldFileWhole) {
  TempDir dir;
  std::string path = dir.File("bank.json");
  ASSERT_TRUE(WriteFileAtomic(path, "the old file"));
  std::string big(8 << 20, 'x');
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Killed part-way through a large write.
    alarm(0);
    WriteFileAtomic(path, big);
    _exit(0);
  }
  usleep(2000);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  auto text = ReadFile(path);
  ASSERT_TRUE(text);
  EXPECT_TRUE(*text == "the old file" || *text == big)
      << "half-written file of " << text->size() << " bytes";
}

TEST(Files, WriteIntoMissingFolderFailsAndSaysSo) {
  LogCapture log;
  EXPECT_FALSE(WriteFileAtomic("/nonexistent-dir-xyz/a.json", "x"));
  EXPECT_TRUE(log.Contains("cannot write"));
}

TEST(Preferences, RoundTripAcrossTwoRuns) {
  TempDir dir;
  std::string path = dir.File("preferences.json");
  {
    Preferences p(path);
    EXPECT_FALSE(p.HasKey("FirstPlayAPPKey"));
    p.SetInt("FirstPlayAPPKey", 0);
    p.SetInt("Other", -42);
  }
  Preferences again(path);
  EXPECT_TRUE(again.HasKey("FirstPlayAPPKey"));
  EXPECT_EQ(again.GetInt("FirstPlayAPPKey", 1), 0);
  EXPECT_EQ(again.GetInt("Other"), -42);
  EXPECT_EQ(again.GetInt("Missing", 5), 5);
}

TEST(Preferences, DamagedFileIsKeptAsideAndDefaultsUsed) {
  TempDir dir;
  std::string path = dir.File("preferences.json");
  LogCapture log;
  // Two damaged files in a row: each kept copy survives.
  for (const char* damaged : {"{ not json", "[1, 2"}) {
    std::ofstream(path) << damaged;
    Preferences p(path);
    EXPECT_FALSE(p.HasKey("FirstPlayAPPKey"));
  }
  std::vector<std::string> kept;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
    if (e.path().filename().string().starts_with("preferences.json.corrupt-"))
      kept.push_back(ReadFile(e.path().string()).value_or(""));
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"[1, 2", "{ not json"}));
  EXPECT_TRUE(log.Contains("damaged"));
  Preferences p(path);
  p.SetInt("FirstPlayAPPKey", 0);
  EXPECT_EQ(Preferences(path).GetInt("FirstPlayAPPKey", 1), 0);
}

}  // namespace
