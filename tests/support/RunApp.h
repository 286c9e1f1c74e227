#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/Files.h"
#include "support/TestWorld.h"

namespace testing_support {

struct AppRun {
  int status = -1;
  std::string output;
};

// Runs the real app headless on a script, with the given data folder and extra arguments.
inline AppRun RunAppScript(const TempDir& work, const std::string& dataDir,
                           const std::string& script, const std::string& extra = "",
                           bool realTime = false) {
  std::string scriptPath = work.File("script.txt");
  std::ofstream(scriptPath) << script;
  std::string out = work.File("run-output.txt");
  // Real time when the run waits on something outside the app (a server), else fixed frames.
  std::string pace = realTime ? "" : " --fixed-dt 0.033333";
  // DILLY_TEST_APP runs another build of the app on the same flows (to try them on old code).
  const char* other = std::getenv("DILLY_TEST_APP");
  std::string app = other && *other ? other : std::string(DILLY_BIN_DIR) + "/dilly";
  std::string cmd = app + " --headless" + pace + " --seed 7 --data-dir " + dataDir + " --script " +
                    scriptPath + " " + extra + " > " + out + " 2>&1";
  int rc = std::system(cmd.c_str());
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, engine::ReadFile(out).value_or("")};
}

}  // namespace testing_support
