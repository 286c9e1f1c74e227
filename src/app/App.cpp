#include "app/App.h"

#include <memory>

#include "app/CompositionRoot.h"
#include "app/Features.h"
#include "core/EnumFactory.h"
#include "core/SingletonManager.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "services/DevTools.h"

namespace app {

int Run(engine::Engine& engine, const AppSettings& settings) {
  engine::World& world = engine.GetWorld();
  RegisterFeatures(world, engine.GetAssets());
  BindRegistry(world, std::make_shared<const Model::SheetSettings>(settings.sheets), settings.share,
               settings.language);
  // Before the script is parsed: it adds the script's clickmap command.
  DevTools devTools(world, engine.Options().debug);
  int code = engine.Run(EPageFactory().GetSceneName(EPage::MAIN));
  // Pages go first, while the registry they talk to is still there.
  world.UnloadScene();
  SingletonManager::Reset();
  return code;
}

}  // namespace app
