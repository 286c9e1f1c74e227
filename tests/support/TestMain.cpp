#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Features.h"
#include "engine/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::Log::SetLevel(engine::LogLevel::Warning);
  // No test hangs on the machine's language: without a locale the app speaks Chinese, and a
  // test that wants another one sets it (support/Locale.h), for itself and the apps it starts.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
  // The catalogs as the app fills them at start-up: scene and pack names, game controllers.
  app::RegisterCatalogs();
  return RUN_ALL_TESTS();
}
