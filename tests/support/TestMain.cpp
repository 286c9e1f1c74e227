#include <gtest/gtest.h>

#include "engine/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::Log::SetLevel(engine::LogLevel::Warning);
  return RUN_ALL_TESTS();
}
