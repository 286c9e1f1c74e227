/*
 * Runs the real app by script in a temporary folder and checks which sheet files end up in its
 * data folder. One run gets a settings file that names a local sheet server and must write the
 * sheets it serves; the other gets no endpoint and must keep to the text table stored with the
 * app.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Files.h"
#include "support/RunApp.h"
#include "support/SheetsTool.h"

using testing_support::RunAppScript;
using testing_support::SheetsTool;
using testing_support::TempDir;

namespace {

TEST(SheetDownloadFlow, TheAppWritesTheConfiguredSheetsFromTheLocalEndpoint) {
  TempDir work;
  SheetsTool sheets(DILLY_SOURCE_DIR "/tools/sheets/sample");
  ASSERT_FALSE(sheets.Address().empty());
  std::string config = work.File("settings.json");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the app starts and reads the file.
  std::ofstream(config) << R"({"sheetEndpoint": ")" << sheets.Address()
                        << R"(/exec", "sheetUrl": "local-sample"})";
  std::string data = work.File("data");
  auto run =
      RunAppScript(work, data, "wait 3\nexpect file Chinese.json\nexpect file Advertisement.json\n",
                   "--config " + config + " --log-level info", true);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Chinese, Write File Finished"), std::string::npos) << run.output;
  // Written unchanged: the local sample's own text table, not the stored copy.
  auto chinese = engine::ReadFile(data + "/Chinese.json");
  ASSERT_TRUE(chinese);
  EXPECT_NE(chinese->find("分享到（本機測試）"), std::string::npos);
}

TEST(SheetDownloadFlow, WithoutAnEndpointNothingIsDownloaded) {
  TempDir work;
  std::string data = work.File("data");
  auto run = RunAppScript(work, data, "wait 0.5\n", "--log-level info");
  ASSERT_EQ(run.status, 0) << run.output;
  // The text table is made at start from the copy stored with the app, not downloaded.
  EXPECT_EQ(engine::ReadFile(data + "/Chinese.json"),
            engine::ReadFile(DILLY_SOURCE_DIR "/assets/packs/Json/text/Chinese.json"));
  // The other test expects this same file from a download, so its absence here shows that none
  // took place.
  EXPECT_FALSE(engine::FileExists(data + "/Advertisement.json"));
}

}  // namespace
