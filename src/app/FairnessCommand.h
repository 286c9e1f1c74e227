#pragma once

#include <string>

namespace app {

// dilly --fairness GAME [--plays N] [--options K] [--count C] [--seed S]: true when argv asks
// for a fairness run, which then ran and left its exit code in code (0 when the game is fair,
// 1 when not, 2 for wrong arguments).
bool RunFairnessCommand(int argc, char** argv, const std::string& exeDir, int& code);

}  // namespace app
