#include "content/game06/Game06Pack.h"

#include "content/PlaceholderPage.h"
#include "core/EnumFactory.h"
#include "engine/World.h"

namespace content {

void RegisterGame06Pack(engine::World& world, engine::Assets&) {
  world.RegisterScene(EPageFactory().GetSceneName(EPage::GAME_HORSE),
                      [](engine::World& w) { BuildGameScene(w, EPage::GAME_HORSE); });
}

}  // namespace content
