#pragma once

#include <memory>

#include "services/ShareManager.h"

namespace engine {
class World;
}
namespace Model {
struct SheetSettings;
}

namespace app {

// Binds the registry to the world with the app's wiring: the registry is then built, on
// first use, with every service the app has. Sheet settings are optional (defaults without).
void BindRegistry(engine::World& world,
                  std::shared_ptr<const Model::SheetSettings> sheets = nullptr,
                  ShareManager::Settings share = {});

}  // namespace app
