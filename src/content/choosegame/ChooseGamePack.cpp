#include "content/choosegame/ChooseGamePack.h"

#include "content/PlaceholderPage.h"
#include "core/EnumFactory.h"
#include "engine/World.h"

namespace content {

void RegisterChooseGamePack(engine::World& world, engine::Assets&) {
  world.RegisterScene(EPageFactory().GetSceneName(EPage::CHOOSE_GAME),
                      [](engine::World& w) { BuildNamedPage(w, EPage::CHOOSE_GAME); });
}

}  // namespace content
