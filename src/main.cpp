/*
 * Starts the program: the fairness and list commands are tried first and end it with their own
 * code, before the general command line is parsed. Otherwise the settings are merged into the
 * options, the engine is set up and the app runs. A bad command line exits with 2, a failed engine
 * start with 1.
 */
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "app/FairnessCommand.h"
#include "app/ListCommand.h"
#include "app/Usage.h"
#include "engine/Engine.h"

namespace {
std::string ExeDir(const char* argv0) {
  std::error_code ec;
  // The link names the running executable whatever the working folder is; argv0 is only the
  // fallback.
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return self.parent_path().string();
  return std::filesystem::absolute(argv0).parent_path().string();
}
}  // namespace

int main(int argc, char** argv) {
  if (int code = 0; app::RunFairnessCommand(argc, argv, ExeDir(argv[0]), code)) return code;
  if (int code = 0; app::RunListCommand(argc, argv, ExeDir(argv[0]), code)) return code;
  engine::CommandLine cl = engine::CommandLine::Parse(argc, argv);
  if (!cl.error.empty()) {
    std::fprintf(stderr, "dilly: %s\n%s", cl.error.c_str(), app::Usage().c_str());
    return 2;
  }
  if (cl.wantHelp) {
    std::printf("%s", app::Usage().c_str());
    return 0;
  }
  if (cl.wantVersion) {
    std::printf("dilly %s\n", DILLY_VERSION);
    return 0;
  }
  cl.options.exeDir = ExeDir(argv[0]);
  // The settings file is read here, once; the engine gets what it needs from it.
  app::AppSettings settings = app::AppSettings::Load(cl.options.configFile);
  // Either source can switch these on; a false setting does not undo the command line.
  cl.options.mute = cl.options.mute || settings.mute;
  cl.options.debug = cl.options.debug || settings.debug;
  engine::Engine engine(cl.options);
  std::string error;
  if (!engine.Init(error)) {
    std::fprintf(stderr, "dilly: %s\n", error.c_str());
    return 1;
  }
  return app::Run(engine, settings);
}
