#include <cstdio>
#include <filesystem>
#include <string>

#include "content/Content.h"
#include "core/SingletonManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "model/SheetSettings.h"
#include "services/DevTools.h"

namespace {
std::string ExeDir(const char* argv0) {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return self.parent_path().string();
  return std::filesystem::absolute(argv0).parent_path().string();
}
}  // namespace

int main(int argc, char** argv) {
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
  DevTools devTools(engine.GetWorld(), engine.Options().debug);
  int code = engine.Run("Main");
  // Pages go first, while the registry they talk to is still there.
  engine.GetWorld().UnloadScene();
  SingletonManager::Reset();
  return code;
}
