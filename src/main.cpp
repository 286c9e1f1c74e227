#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "content/Content.h"
#include "core/SingletonManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "game/framework/Fairness.h"
#include "model/SheetSettings.h"

namespace {
std::string ExeDir(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return self.parent_path().string();
  return std::filesystem::absolute(argv0).parent_path().string();
}
// dilly --fairness GAME ...: plays the game headless through its scripted player in a
// throw-away data folder, prints the counts and the test, exits 0 when the game is fair.
int RunFairnessCommand(const Game::FairnessSettings& settings, const std::string& exeDir) {
  std::error_code ec;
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
    engine::Engine engine(options);
    std::string error;
    if (!engine.Init(error)) {
      std::fprintf(stderr, "dilly: %s\n", error.c_str());
      return 1;
    }
    Model::SheetSettings sheets = Model::SheetSettings::Load("");
    engine.GetWorld().SetService<Model::SheetSettings>(&sheets);
    content::RegisterAll(engine.GetWorld(), engine.GetAssets());
    SingletonManager::Bind(engine.GetWorld());
    Game::FairnessHost host{engine.GetWorld(), [&engine] { engine.RunFrame(); }};
    Game::FairnessReport report = Game::RunFairness(host, settings);
    std::printf("%s", report.Text(settings).c_str());
    code = report.Passed() ? 0 : 1;
    engine.GetWorld().UnloadScene();
    SingletonManager::Reset();
  }
  std::filesystem::remove_all(dataDir, ec);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  Game::FairnessSettings fairness;
  std::string fairnessError;
  if (Game::ParseFairnessArguments(argc, argv, fairness, fairnessError)) {
    if (!fairnessError.empty()) {
      std::fprintf(stderr, "dilly: %s\n", fairnessError.c_str());
      return 2;
    }
    return RunFairnessCommand(fairness, ExeDir(argv[0]));
  }
  engine::CommandLine cl = engine::CommandLine::Parse(argc, argv);
  if (!cl.error.empty()) {
    std::fprintf(stderr, "dilly: %s\n%s", cl.error.c_str(), engine::CommandLine::Usage().c_str());
    return 2;
  }
  if (cl.wantHelp) {
    std::printf("%s", engine::CommandLine::Usage().c_str());
    return 0;
  }
  if (cl.wantVersion) {
    std::printf("dilly %s\n", DILLY_VERSION);
    return 0;
  }
  cl.options.exeDir = ExeDir(argv[0]);
  engine::Engine engine(cl.options);
  std::string error;
  if (!engine.Init(error)) {
    std::fprintf(stderr, "dilly: %s\n", error.c_str());
    return 1;
  }
  // The sheet download's settings live for the whole run.
  Model::SheetSettings sheets = Model::SheetSettings::Load(cl.options.configFile);
  engine.GetWorld().SetService<Model::SheetSettings>(&sheets);
  content::RegisterAll(engine.GetWorld(), engine.GetAssets());
  SingletonManager::Bind(engine.GetWorld());
  int code = engine.Run("Main");
  // Pages go first, while the registry they talk to is still there.
  engine.GetWorld().UnloadScene();
  SingletonManager::Reset();
  return code;
}
