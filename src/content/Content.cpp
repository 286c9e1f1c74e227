#include "content/Content.h"

#include "content/EngineSample.h"

namespace content {

void RegisterAll(engine::World& world, engine::Assets& assets) {
  RegisterPublicTemplates(assets);
  RegisterScenes(world);
  RegisterEngineSample(world);
}

}  // namespace content
