#include "content/game04/Game04Pack.h"

#include "content/PlaceholderPage.h"
#include "core/EnumFactory.h"
#include "engine/World.h"

namespace content {

void RegisterGame04Pack(engine::World& world, engine::Assets&) {
  world.RegisterScene(EPageFactory().GetSceneName(EPage::GAME_ROLLING),
                      [](engine::World& w) { BuildGameScene(w, EPage::GAME_ROLLING); });
}

}  // namespace content
