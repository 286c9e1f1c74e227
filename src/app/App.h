#pragma once

#include "app/AppSettings.h"

namespace engine {
class Engine;
}

namespace app {

// Registers every feature, builds the registry on the engine's world and runs the frame loop
// from the start-up scene; returns the exit code.
int Run(engine::Engine& engine, const AppSettings& settings);

}  // namespace app
