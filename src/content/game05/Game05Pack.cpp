#include "content/game05/Game05Pack.h"

#include "content/PlaceholderPage.h"
#include "core/EnumFactory.h"
#include "engine/World.h"

namespace content {

void RegisterGame05Pack(engine::World& world, engine::Assets&) {
  world.RegisterScene(EPageFactory().GetSceneName(EPage::GAME_DISC),
                      [](engine::World& w) { BuildGameScene(w, EPage::GAME_DISC); });
}

}  // namespace content
