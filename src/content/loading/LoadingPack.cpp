/*
 * Ties the loading page's scene name to BuildLoadingScene, which makes its nodes on demand.
 */
#include "content/loading/LoadingPack.h"

#include "core/EnumFactory.h"
#include "engine/World.h"

namespace content {

void RegisterLoadingPack(engine::World& world, engine::Assets&) {
  world.RegisterScene(EPageFactory().GetSceneName(EPage::LOADING), BuildLoadingScene);
}

}  // namespace content
