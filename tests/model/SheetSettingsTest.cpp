/*
 * Checks that sheet settings come out usable whatever the input: good members are taken, bad ones
 * are replaced by defaults and logged. The defaults are an empty endpoint, which the loader treats
 * as downloading switched off, and the sheets Chinese and Advertisement. Load takes a path, while
 * Parse takes the text itself and a name for it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelSupport.h"
#include "engine/Log.h"
#include "model/SheetSettings.h"

namespace {

using Model::SheetSettings;
using Names = std::vector<std::string>;

TEST(SheetSettingsTest, DefaultsWorkOfflineAndNeverFetchAQuestionSheet) {
  engine::LogCapture log;
  // An empty path is a normal case and logs nothing, unlike a path that cannot be read.
  SheetSettings s = SheetSettings::Load("");
  EXPECT_EQ(s.sheetEndpoint, "");
  EXPECT_EQ(s.everyTimeDownload, (Names{"Chinese", "Advertisement"}));
  EXPECT_TRUE(log.Lines().empty());
}

TEST(SheetSettingsTest, ReadsItsMembersAndIgnoresTheRest) {
  SheetSettings s = SheetSettings::Parse(
      R"({"appName":"Dilly","sheetEndpoint":"http://127.0.0.1:1/exec","sheetUrl":"https://sheets/d/1",)"
      R"("everyTimeDownload":["Advertisement"]})",
      "test");
  EXPECT_EQ(s.sheetEndpoint, "http://127.0.0.1:1/exec");
  EXPECT_EQ(s.sheetUrl, "https://sheets/d/1");
  // A given list replaces the default one instead of adding to it.
  EXPECT_EQ(s.everyTimeDownload, (Names{"Advertisement"}));
}

TEST(SheetSettingsTest, BadFilesAndMembersFallBackToDefaultsWithALogLine) {
  // Members fall back one by one: a numeric endpoint becomes empty while the valid list beside it
  // is kept. Inside the list, 3 and null are dropped and "Chinese" stays.
  const struct {
    const char* what;
    std::string text;
    std::string endpoint;
    Names sheets;
  } cases[] = {
      {"not JSON", "sheetEndpoint=http://x", "", {"Chinese", "Advertisement"}},
      {"not an object", R"(["http://x"])", "", {"Chinese", "Advertisement"}},
      {"invalid UTF-8", "{\"sheetEndpoint\":\"http://\xff\"}", "", {"Chinese", "Advertisement"}},
      {"endpoint not a string",
       R"({"sheetEndpoint":5,"everyTimeDownload":["Chinese"]})",
       "",
       {"Chinese"}},
      {"list not an array",
       R"({"sheetEndpoint":"http://x","everyTimeDownload":"Chinese"})",
       "http://x",
       {"Chinese", "Advertisement"}},
      {"odd entries", R"({"everyTimeDownload":["Chinese",3,null]})", "", {"Chinese"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    SheetSettings s = SheetSettings::Parse(c.text, "settings.json");
    EXPECT_EQ(s.sheetEndpoint, c.endpoint);
    EXPECT_EQ(s.everyTimeDownload, c.sheets);
    EXPECT_FALSE(log.Lines().empty());
  }
  engine::LogCapture log;
  testing_support::TempDir dir;
  SheetSettings missing = SheetSettings::Load(dir.File("absent.json"));
  EXPECT_EQ(missing.everyTimeDownload, (Names{"Chinese", "Advertisement"}));
  EXPECT_TRUE(log.Contains("cannot read"));
}

}  // namespace
