/*
 * Registers the tutorial scene's builder under the scene name of EPage::TEACH.
 */
#include "content/teach/TeachPack.h"

#include "core/EnumFactory.h"
#include "engine/World.h"

namespace content {

void RegisterTeachPack(engine::World& world, engine::Assets&) {
  world.RegisterScene(EPageFactory().GetSceneName(EPage::TEACH), BuildTeachScene);
}

}  // namespace content
