#pragma once

#include <string>

namespace app {

// What dilly --help prints: the engine's run options and the app's own commands.
std::string Usage();

}  // namespace app
