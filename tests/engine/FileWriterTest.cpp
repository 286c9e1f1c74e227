/*
 * Checks that queued file jobs reach the disk in order and that their results come back to the
 * caller, in both modes of the writer. Jobs go in through Post, Write or AppendLines; Flush,
 * RunPending or the end of the writer gets them done, and callbacks wait for Deliver or Flush. The
 * last test calls the append function directly, without a writer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/FileWriter.h"
#include "engine/Files.h"
#include "support/TestWorld.h"

using engine::FileWriter;
using testing_support::TempDir;

namespace {

class FileWriterModes : public testing::TestWithParam<FileWriter::Mode> {};

INSTANTIATE_TEST_SUITE_P(Both, FileWriterModes,
                         testing::Values(FileWriter::Mode::Thread, FileWriter::Mode::AfterFrame),
                         [](const auto& info) {
                           return info.param == FileWriter::Mode::Thread ? "Thread" : "AfterFrame";
                         });

TEST_P(FileWriterModes, ABurstOfSavesOfOneFileWritesTheNewestOnceAndTellsEveryCaller) {
  TempDir dir;
  const std::string path = dir.File("bank.json");
  FileWriter writer(GetParam());
  // Held up by a first job, so the burst waits behind it.
  std::atomic<bool> release{GetParam() == FileWriter::Mode::AfterFrame};
  writer.Post([&] {
    while (!release) std::this_thread::yield();
    return true;
  });
  std::vector<bool> told;
  int runs = 0;
  // All five jobs carry the same path as last argument, so those for i = 0 to 3 are expected to
  // give way to i = 4: one run, and v4 on disk. The job captures i by value because it runs after
  // its loop step has ended.
  for (int i = 0; i < 5; ++i)
    writer.Post(
        [&, i] {
          ++runs;
          return engine::WriteFileAtomic(path, "v" + std::to_string(i));
        },
        [&](bool ok) { told.push_back(ok); }, path);
  writer.Write(dir.File("other.json"), "other");
  release = true;
  // No Deliver follows, so Flush itself must have run the five callbacks by the time told is
  // compared.
  writer.Flush();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(engine::ReadFile(path), "v4");
  EXPECT_EQ(engine::ReadFile(dir.File("other.json")), "other");
  EXPECT_EQ(told, std::vector<bool>(5, true));
}

TEST_P(FileWriterModes, ResultsAreToldOnlyAtDeliverAndAFailureSaysSo) {
  TempDir dir;
  FileWriter writer(GetParam());
  std::vector<std::string> told;
  const std::thread::id loop = std::this_thread::get_id();
  bool onLoop = true;
  writer.Write(dir.File("missing-folder/x.json"), "x", 0, [&](bool ok) {
    told.push_back(ok ? "written" : "failed");
    onLoop = onLoop && std::this_thread::get_id() == loop;
  });
  writer.AppendLines(dir.File("journal"), "a\n",
                     [&](bool ok) { told.push_back(ok ? "appended" : "failed"); });
  // Done, but not told until the loop asks.
  if (GetParam() == FileWriter::Mode::AfterFrame) {
    EXPECT_FALSE(engine::FileExists(dir.File("journal")));
    writer.RunPending();
  } else {
    while (writer.Waiting() > 0) std::this_thread::yield();
  }
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(writer.Deliver(), 2);
  EXPECT_EQ(told, (std::vector<std::string>{"failed", "appended"}));
  EXPECT_TRUE(onLoop);
}

TEST_P(FileWriterModes, WhatWaitsIsWrittenWhenTheWriterGoes) {
  TempDir dir;
  {
    // Neither Flush nor RunPending is called, so the destructor at the closing brace must finish
    // the queue. The three appends share one path, yet each has to land, unlike the merged saves
    // above.
    FileWriter writer(GetParam());
    for (int i = 0; i < 3; ++i) writer.AppendLines(dir.File("journal"), std::to_string(i) + "\n");
    writer.Write(dir.File("prefs.json"), "{}");
  }
  EXPECT_EQ(engine::ReadFile(dir.File("journal")), "0\n1\n2\n");
  EXPECT_EQ(engine::ReadFile(dir.File("prefs.json")), "{}");
}

TEST(FileWriter, ALineCutShortDoesNotSwallowTheNext) {
  TempDir dir;
  const std::string path = dir.File("journal");
  ASSERT_TRUE(engine::AppendLinesSynced(path, "one\n"));
  ASSERT_TRUE(engine::AppendLinesSynced(path, "tw"));  // as a kill leaves it
  // The file ends in "tw" without a newline here, so this append must first start a new line;
  // otherwise the file would hold "twthree".
  ASSERT_TRUE(engine::AppendLinesSynced(path, "three\n"));
  EXPECT_EQ(engine::ReadFile(path), "one\ntw\nthree\n");
  EXPECT_FALSE(engine::AppendLinesSynced(dir.File("no/such/folder"), "x\n"));
}

}  // namespace
