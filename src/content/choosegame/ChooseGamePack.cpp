/*
 * Registers the game choice page: first its button templates with the assets, then its scene
 * builder.
 */
#include "content/choosegame/ChooseGamePack.h"

#include "core/EnumFactory.h"
#include "engine/World.h"

namespace content {

void RegisterChooseGamePack(engine::World& world, engine::Assets& assets) {
  RegisterChooseGameTemplates(assets);
  world.RegisterScene(EPageFactory().GetSceneName(EPage::CHOOSE_GAME), BuildChooseGameScene);
}

}  // namespace content
