/*
 * Ties the start-up page's scene name to BuildMainScene, which makes its nodes.
 */
#include "content/main/MainPack.h"

#include "core/EnumFactory.h"
#include "engine/World.h"

namespace content {

void RegisterMainPack(engine::World& world, engine::Assets&) {
  world.RegisterScene(EPageFactory().GetSceneName(EPage::MAIN), BuildMainScene);
}

}  // namespace content
