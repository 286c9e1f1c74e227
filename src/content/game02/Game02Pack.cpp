#include "content/game02/Game02Pack.h"

#include "content/PlaceholderPage.h"
#include "core/EnumFactory.h"
#include "engine/World.h"

namespace content {

void RegisterGame02Pack(engine::World& world, engine::Assets&) {
  world.RegisterScene(EPageFactory().GetSceneName(EPage::GAME_LOTTERY),
                      [](engine::World& w) { BuildGameScene(w, EPage::GAME_LOTTERY); });
}

}  // namespace content
