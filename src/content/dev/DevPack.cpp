/*
 * Hands the world the scenes of the engine sample, the art galleries and the framework demo in
 * turn.
 */
#include "content/dev/DevPack.h"

#include "content/dev/ArtGallery.h"
#include "content/dev/EngineSample.h"
#include "content/dev/FrameworkDemo.h"

namespace content {

void RegisterDevScenes(engine::World& world, engine::Assets&) {
  RegisterEngineSample(world);
  RegisterArtGallery(world);
  RegisterFrameworkDemo(world);
}

}  // namespace content
