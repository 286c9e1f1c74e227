#include "content/game03/Game03Pack.h"

#include "content/PlaceholderPage.h"
#include "core/EnumFactory.h"
#include "engine/World.h"

namespace content {

void RegisterGame03Pack(engine::World& world, engine::Assets&) {
  world.RegisterScene(EPageFactory().GetSceneName(EPage::GAME_MAGIC_LAMP),
                      [](engine::World& w) { BuildGameScene(w, EPage::GAME_MAGIC_LAMP); });
}

}  // namespace content
