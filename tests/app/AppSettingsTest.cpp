/*
 * Checks how the settings file is read and how the starting language is picked. The first two
 * tests write a small JSON file into a temporary folder, load it and compare both the values and
 * the log; the last calls StartLanguage directly.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/AppSettings.h"
#include "app/CompositionRoot.h"
#include "engine/Log.h"
#include "support/TestWorld.h"

namespace {

TEST(AppSettings, TheShareMessageNameAndLinkComeFromTheFileAndABadValueKeepsTheDefault) {
  testing_support::TempDir dir;
  const std::string path = dir.File("settings.json");
  // shareLink is a number here, so it alone falls back to its default and is logged; shareAppName
  // from the same file still counts.
  std::ofstream(path) << R"({"shareAppName": "Picker", "shareLink": 7})";
  engine::LogCapture log;
  app::AppSettings settings = app::AppSettings::Load(path);
  EXPECT_EQ(settings.share.appName, "Picker");
  EXPECT_EQ(settings.share.link, ShareSettings{}.link);
  EXPECT_TRUE(log.Contains("\"shareLink\" is not a text"));
}

TEST(AppSettings, TheLanguageIsZhTwOrEnAndAnythingElseLeavesItToTheSystem) {
  struct Case {
    const char* json;
    std::optional<ELanguage> language;
    bool logged;
  };
  // A missing key is silent, while an unknown code or a wrong type is logged; these three all
  // leave the language unset.
  for (const Case& c : {Case{R"({"language": "en"})", ELanguage::ENGLISH, false},
                        Case{R"({"language": "zh-TW"})", ELanguage::CHINESE, false},
                        Case{R"({})", std::nullopt, false},
                        Case{R"({"language": "fr"})", std::nullopt, true},
                        Case{R"({"language": 1})", std::nullopt, true}}) {
    SCOPED_TRACE(c.json);
    testing_support::TempDir dir;
    const std::string path = dir.File("settings.json");
    std::ofstream(path) << c.json;
    engine::LogCapture log;
    EXPECT_EQ(app::AppSettings::Load(path).language, c.language);
    EXPECT_EQ(log.Contains("\"language\" is neither"), c.logged);
  }
}

// The choice made on the character page, then the settings file, then the locale.
TEST(AppSettings, TheRunStartsInTheChosenLanguageElseTheSettingElseTheLocale) {
  const auto en = ELanguage::ENGLISH, zh = ELanguage::CHINESE;
  // Each source disagrees with the next one down, so a wrong order of precedence shows.
  EXPECT_EQ(app::StartLanguage(zh, en, "en_US.UTF-8"), zh);
  EXPECT_EQ(app::StartLanguage(en, zh, ""), en);
  EXPECT_EQ(app::StartLanguage(std::nullopt, zh, "en_US.UTF-8"), zh);
  EXPECT_EQ(app::StartLanguage(std::nullopt, en, "zh_TW.UTF-8"), en);
  EXPECT_EQ(app::StartLanguage(std::nullopt, std::nullopt, "en_US.UTF-8"), en);
  // With nothing else to go by, an empty locale means Chinese.
  EXPECT_EQ(app::StartLanguage(std::nullopt, std::nullopt, ""), zh);
}

}  // namespace
