#include "content/game01/Game01Pack.h"

#include "content/PlaceholderPage.h"
#include "core/EnumFactory.h"
#include "engine/World.h"

namespace content {

void RegisterGame01Pack(engine::World& world, engine::Assets&) {
  world.RegisterScene(EPageFactory().GetSceneName(EPage::GAME_DART),
                      [](engine::World& w) { BuildGameScene(w, EPage::GAME_DART); });
}

}  // namespace content
