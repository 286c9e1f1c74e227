/*
 * Loads a settings file holding one valid and one wrongly typed value, and checks both results and
 * the log.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/AppSettings.h"
#include "engine/Log.h"
#include "support/TestWorld.h"

namespace {

TEST(AppSettings, TheShareMessageNameAndLinkComeFromTheFileAndABadValueKeepsTheDefault) {
  testing_support::TempDir dir;
  const std::string path = dir.File("settings.json");
  std::ofstream(path) << R"({"shareAppName": "Picker", "shareLink": 7})";
  // The capture must exist before Load to receive its message.
  engine::LogCapture log;
  app::AppSettings settings = app::AppSettings::Load(path);
  EXPECT_EQ(settings.share.appName, "Picker");
  // Comparing with a fresh ShareSettings avoids repeating the default here.
  EXPECT_EQ(settings.share.link, ShareSettings{}.link);
  EXPECT_TRUE(log.Contains("\"shareLink\" is not a text"));
}

}  // namespace
