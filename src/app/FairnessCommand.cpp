/*
 * Handles the fairness command from arguments to exit code. RunFairnessCommand parses the
 * arguments and, when they ask for a run, hands the settings to Run. Run starts a headless engine,
 * lets the fairness code drive its frames, prints the report and cleans up.
 */
#include "app/FairnessCommand.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include "app/CompositionRoot.h"
#include "app/Features.h"
#include "core/SingletonManager.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "game/framework/Fairness.h"

namespace app {

namespace {

// Plays the game headless in a throw-away data folder, so the user's lists are never touched.
int Run(const Game::FairnessSettings& settings, const std::string& exeDir) {
  std::error_code ec;
  // The random suffix keeps runs started side by side out of each other's folders.
  auto dataDir = std::filesystem::temp_directory_path(ec) /
                 ("dilly-fairness-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dataDir, ec);
  engine::EngineOptions options;
  options.headless = true;
  options.fixedDt = settings.frameTime;
  options.seed = settings.seed;
  options.mute = true;
  options.dataDir = dataDir.string();
  options.exeDir = exeDir;
  options.logLevel = engine::LogLevel::Error;
  int code = 1;
  {
    // The engine lives in an inner block so that it is destroyed before its data folder is
    // removed.
    engine::Engine engine(options);
    std::string error;
    if (!engine.Init(error)) {
      std::fprintf(stderr, "dilly: %s\n", error.c_str());
      std::filesystem::remove_all(dataDir, ec);
      return 1;
    }
    engine::World& world = engine.GetWorld();
    RegisterFeatures(world, engine.GetAssets());
    BindRegistry(world);
    // The fairness code advances the game through this callback, one engine frame per call.
    Game::FairnessHost host{world, [&engine] { engine.RunFrame(); }};
    Game::FairnessReport report = Game::RunFairness(host, settings);
    std::printf("%s", report.Text(settings).c_str());
    code = report.Passed() ? 0 : 1;
    world.UnloadScene();
    SingletonManager::Reset();
  }
  std::filesystem::remove_all(dataDir, ec);
  return code;
}

}  // namespace

bool RunFairnessCommand(int argc, char** argv, const std::string& exeDir, int& code) {
  // Game names by scene need the catalog.
  RegisterCatalogs();
  Game::FairnessSettings settings;
  std::string error;
  if (!Game::ParseFairnessArguments(argc, argv, settings, error)) return false;
  // The command was asked for but its arguments are wrong, so it still returns true and the caller
  // takes the code.
  if (!error.empty()) {
    std::fprintf(stderr, "dilly: %s\n", error.c_str());
    code = 2;
    return true;
  }
  code = Run(settings, exeDir);
  return true;
}

}  // namespace app
