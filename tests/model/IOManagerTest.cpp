/*
 * Exercises a file store bound to one folder: writing, reading, removing, refusing names and
 * setting damaged files aside. Each test has its own temporary directory, and the results are
 * checked through the store's calls, the files on disk and the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ModelSupport.h"
#include "engine/Log.h"
#include "model/IOManager.h"
#include "support/TestWorld.h"

namespace {

using model_test::FilesStartingWith;
using model_test::ReadText;

TEST(IOManagerTest, WritesReadsAndRemovesFilesOfItsFolder) {
  testing_support::TempDir dir;
  const std::string folder = dir.File("data");  // made on the first write
  Model::IOManager io(folder);
  EXPECT_FALSE(io.CheckFileNameExist("Chinese.json"));
  EXPECT_FALSE(io.ReadAllStringFromFile("Chinese.json").has_value());

  ASSERT_TRUE(io.WriteAllStringToFile("Chinese.json", "first"));
  // The new text is shorter, 3 bytes against 5, so a write that did not cut the old content would
  // leave "st" at the end.
  ASSERT_TRUE(io.WriteAllStringToFile("Chinese.json", "二"));
  EXPECT_TRUE(io.CheckFileNameExist("Chinese.json"));
  EXPECT_EQ(io.ReadAllStringFromFile("Chinese.json").value_or("none"), "二");
  // Also shows that the two writes left no helper file with the same prefix behind.
  EXPECT_EQ(FilesStartingWith(folder, "Chinese.json"), std::vector<std::string>{"Chinese.json"});

  engine::LogCapture log;
  io.RemoveFile("Chinese.json");
  EXPECT_FALSE(io.CheckFileNameExist("Chinese.json"));
  EXPECT_TRUE(log.Contains("Remove File Path = " + folder + "/Chinese.json"));
  io.RemoveFile("Chinese.json");  // already gone: silent
  EXPECT_EQ(log.Count("Remove File Path = "), 1);
}

TEST(IOManagerTest, RefusesNamesThatCouldLeaveTheFolder) {
  testing_support::TempDir dir;
  Model::IOManager io(dir.File("data"));
  // Lies where "../outside.json" leads from the data folder, so a name that got through would
  // change or remove it.
  model_test::WriteText(dir.File("outside.json"), "keep");
  // The last name needs its explicit length: built from the plain literal it would stop at the
  // zero byte and become the harmless name "a".
  const std::vector<std::string> names = {
      "../outside.json", "..",          ".",         "",
      "sub/file.json",   "/tmp/x.json", "a\\b.json", std::string("a\0b", 3)};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    engine::LogCapture log;
    EXPECT_FALSE(io.WriteAllStringToFile(name, "changed"));
    EXPECT_FALSE(io.CheckFileNameExist(name));
    EXPECT_FALSE(io.ReadAllStringFromFile(name).has_value());
    io.RemoveFile(name);
    EXPECT_TRUE(log.Contains("IOManager: refused file name"));
  }
  EXPECT_EQ(ReadText(dir.File("outside.json")), "keep");
}

TEST(IOManagerTest, KeepsDamagedFilesAsideUnderDistinctNames) {
  testing_support::TempDir dir;
  Model::IOManager io(dir.Path());
  ASSERT_TRUE(io.WriteAllStringToFile("Unlimited.json", "broken one"));
  const std::string first = io.SetAsideCorruptFile("Unlimited.json");
  ASSERT_TRUE(io.WriteAllStringToFile("Unlimited.json", "broken two"));
  // Follows the first move at once, so a suffix taken from a coarse clock alone could repeat and
  // lose the first copy.
  const std::string second = io.SetAsideCorruptFile("Unlimited.json");

  EXPECT_EQ(first.rfind("Unlimited.json.corrupt-", 0), 0u) << first;
  EXPECT_NE(first, second);
  EXPECT_FALSE(io.CheckFileNameExist("Unlimited.json"));
  EXPECT_EQ(ReadText(dir.File(first)), "broken one");
  EXPECT_EQ(ReadText(dir.File(second)), "broken two");
  EXPECT_EQ(io.SetAsideCorruptFile("Unlimited.json"), "");  // nothing left to move
}

}  // namespace
