#include <gtest/gtest.h>

#include "app/Features.h"
#include "engine/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::Log::SetLevel(engine::LogLevel::Warning);
  // The catalogs as the app fills them at start-up: scene and pack names, game controllers.
  app::RegisterCatalogs();
  return RUN_ALL_TESTS();
}
