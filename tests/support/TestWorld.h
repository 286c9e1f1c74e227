#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Fonts.h"
#include "engine/Input.h"
#include "engine/World.h"

namespace testing_support {

// A fresh, empty folder under the system's temporary folder, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("dilly-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string Path() const { return path_.string(); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The shared font: opening the CJK face once per test binary keeps tests quick.
inline engine::Fonts& SharedFonts() {
  static engine::Fonts fonts;
  return fonts;
}

// A world wired to real assets, the real font and an input object, no window.
struct TestWorld {
  engine::Assets assets{DILLY_TEST_ASSETS};
  engine::Input input;
  // Silent: it keeps every clip's time, so players behave as with a device.
  engine::Audio audio{engine::AudioOptions{true, true}};
  engine::World world;
  TestWorld() {
    world.SetService<engine::Audio>(&audio);
    world.SetAssets(&assets);
    world.SetFonts(&SharedFonts());
    world.SetInput(&input);
  }
  // One frame with the given pointer events injected first.
  void Frame(float dt = 1.0f / 30.0f) {
    world.Step(1, dt);
    input.BeginFrame();
  }
};

}  // namespace testing_support
