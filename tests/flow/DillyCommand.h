/*
 * Runs the built binary through the shell and returns its exit code and both output streams, read
 * back from files in the test's temp folder.
 */
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "engine/Files.h"
#include "support/TestWorld.h"

namespace flow_test {

struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

// dilly with the arguments on a data folder, stdout and stderr apart.
inline CommandRun Dilly(const testing_support::TempDir& work, const std::string& data,
                        const std::string& args) {
  const std::string out = work.File("cmd-out.txt"), err = work.File("cmd-err.txt");
  std::string cmd = std::string(DILLY_BIN_DIR) + "/dilly --data-dir " + data + " " + args + " > " +
                    out + " 2> " + err;
  int rc = std::system(cmd.c_str());
  // system() gives a wait status, so exit code 2 arrives as 512 and is unpacked here; -1 means no
  // normal exit.
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, engine::ReadFile(out).value_or(""),
          engine::ReadFile(err).value_or("")};
}

}  // namespace flow_test
