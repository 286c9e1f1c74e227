#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/Enums.h"
#include "services/ShareManager.h"

namespace engine {
class World;
}
namespace Model {
struct SheetSettings;
}

namespace app {

// The language a run starts in: the one the user chose on the character page, else the
// settings file's, else the system's (English for an English locale, else Chinese).
ELanguage StartLanguage(std::optional<ELanguage> kept, std::optional<ELanguage> setting,
                        std::string_view locale);

// Binds the registry to the world with the app's wiring: the registry is then built, on
// first use, with every service the app has, and the run's language stored before any text is
// looked up. Sheet settings are optional (defaults without); so is the language setting.
void BindRegistry(engine::World& world,
                  std::shared_ptr<const Model::SheetSettings> sheets = nullptr,
                  ShareManager::Settings share = {},
                  std::optional<ELanguage> languageSetting = std::nullopt);

}  // namespace app
