/*
 * Exercises bounded reading, atomic replacement and the cleanup of temporary files, then the
 * preferences store that keeps integers in a file. The tests set up real files, FIFOs, links and
 * child processes, and check the result as well as the reason given in the why text or the
 * captured log. One test also starts the built program, to see the cleanup happen at its start.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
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
  // 8 << 20 is 8 MiB, large enough that the write takes a while and the kill has a chance to land
  // inside it.
  std::string big(8 << 20, 'x');
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Killed part-way through a large write.
    alarm(0);
    WriteFileAtomic(path, big);
    // _exit runs no destructors or exit handlers, so the child cannot act on its copies of dir and
    // the test state.
    _exit(0);
  }
  // The 2 ms need not hit the middle of the write: killed early, the old text remains; finished in
  // time, the new text is there. Both pass below. A child that has already exited keeps its id
  // until waitpid, so the kill cannot reach another process.
  usleep(2000);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  auto text = ReadFile(path);
  ASSERT_TRUE(text);
  // Compared inside EXPECT_TRUE so that a failure prints the size, not megabytes of text.
  EXPECT_TRUE(*text == "the old file" || *text == big)
      << "half-written file of " << text->size() << " bytes";
}

TEST(Files, WriteIntoMissingFolderFailsAndSaysSo) {
  LogCapture log;
  EXPECT_FALSE(WriteFileAtomic("/nonexistent-dir-xyz/a.json", "x"));
  EXPECT_TRUE(log.Contains("cannot write"));
}

TEST(Files, OnlyRegularFilesUnderTheCapAreRead) {
  TempDir dir;
  const std::string fifo = dir.File("fifo"), zero = dir.File("zero"), big = dir.File("big");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", zero);
  std::ofstream(big) << std::string(2000, 'x');
  std::filesystem::create_symlink(big, dir.File("link-to-big"));
  struct Case {
    std::string path;
    size_t cap;
    bool read;
    const char* why;
  };
  // The cap is inclusive: the 2000-byte file is refused at 1999 and read at 2000. Links are
  // followed and judged by their target, so the link to big is read while the one to /dev/zero is
  // refused. A FIFO opened for plain reading would block until a writer came, so a wrong order of
  // checks would hang here.
  for (const Case& c : {Case{fifo, kMaxReadBytes, false, "not a regular file"},
                        Case{zero, kMaxReadBytes, false, "not a regular file"},
                        Case{dir.Path(), kMaxReadBytes, false, "not a regular file"},
                        Case{big, 1999, false, "larger than 1999 bytes"}, Case{big, 2000, true, ""},
                        Case{dir.File("link-to-big"), 2000, true, ""},
                        Case{dir.File("missing"), kMaxReadBytes, false, "No such file"}}) {
    SCOPED_TRACE(c.path);
    std::string why;
    auto text = ReadFile(c.path, &why, c.cap);
    EXPECT_EQ(text.has_value(), c.read);
    if (c.read) {
      EXPECT_EQ(text->size(), 2000u);
    } else {
      EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
  }
}

// A file that holds more than its size said when it was opened (one that grew meanwhile, or a
// /proc file, which says 0) is read to its end, and still held to the cap.
TEST(Files, AFileLongerThanItsSizeIsReadWholeUnderTheCap) {
  std::string why;
  const auto status = ReadFile("/proc/self/status", &why);
  ASSERT_TRUE(status.has_value()) << why;
  EXPECT_EQ(status->rfind("Name:", 0), 0u);
  EXPECT_NE(status->find("VmRSS:"), std::string::npos);  // well past the first read's bytes
  EXPECT_FALSE(ReadFile("/proc/self/status", &why, 100).has_value());
  EXPECT_EQ(why, "larger than 100 bytes");
  // The 64 spare bytes allow for the text growing between the two reads, as it describes the
  // running process; for the same reason only its start is compared.
  const auto exact = ReadFile("/proc/self/status", &why, status->size() + 64);
  ASSERT_TRUE(exact.has_value()) << why;
  EXPECT_EQ(exact->substr(0, 5), "Name:");
}

TEST(Files, LeftoversOfDeadWritersAreRemovedAndLiveOnesKept) {
  TempDir dir;
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);  // its id now names no process
  const std::string dead = dir.File("bank.json.tmp-" + std::to_string(child) + "-3");
  const std::string live = TemporarySibling(dir.File("bank.json"));
  const std::string other = dir.File("notes.tmp-draft");
  // All three hold the same text, so the name has to decide: the first carries the id of an ended
  // process, the second comes from this running one, and the third has no process id after "tmp-".
  // One removal is expected.
  for (const auto& path : {dead, live, other}) std::ofstream(path) << "half";
  EXPECT_EQ(RemoveStaleTemporaries(dir.Path()), 1);
  EXPECT_FALSE(std::filesystem::exists(dead));
  EXPECT_TRUE(std::filesystem::exists(live));
  EXPECT_TRUE(std::filesystem::exists(other));

  // The app clears its data folder so at start.
  std::ofstream(dead) << "half";
  const std::string run = std::string(DILLY_BIN_DIR) +
                          "/dilly --headless --scene EngineSample --frames 1 --data-dir " +
                          dir.Path() + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(run.c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(dead));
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
  // The fallback 1 differs from the stored 0, so a lost key cannot pass for a saved zero.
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
    // The unnamed stream closes at the end of this statement, so the damaged text is on disk
    // before Preferences opens it.
    std::ofstream(path) << damaged;
    Preferences p(path);
    EXPECT_FALSE(p.HasKey("FirstPlayAPPKey"));
  }
  std::vector<std::string> kept;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
    if (e.path().filename().string().starts_with("preferences.json.corrupt-"))
      kept.push_back(ReadFile(e.path().string()).value_or(""));
  // Directory order is unspecified, so the copies are sorted; "[" comes before "{" in ASCII, which
  // gives the expected order.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"[1, 2", "{ not json"}));
  EXPECT_TRUE(log.Contains("damaged"));
  Preferences p(path);
  p.SetInt("FirstPlayAPPKey", 0);
  // p is still alive while a second object reads the path, so SetInt must have written the file
  // itself, without waiting for the destructor.
  EXPECT_EQ(Preferences(path).GetInt("FirstPlayAPPKey", 1), 0);
}

}  // namespace

namespace {

TEST(Preferences, AFifoOrADeviceInItsPlaceIsNotReadAndDefaultsAreUsed) {
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "FIFO" : "link to /dev/zero");
    TempDir dir;
    const std::string path = dir.File("preferences.json");
    if (fifo)
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    else
      std::filesystem::create_symlink("/dev/zero", path);
    LogCapture log;
    // Returns at once: no wait for a writer, no read until memory runs out.
    Preferences p(path);
    EXPECT_FALSE(p.HasKey("FirstPlayAPPKey"));
    EXPECT_TRUE(log.Contains("not a regular file")) << log.Lines().size();
  }
}

}  // namespace
