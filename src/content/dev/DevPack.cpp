#include "content/dev/DevPack.h"

#include "content/dev/ArtGallery.h"
#include "content/dev/EngineSample.h"

namespace content {

void RegisterDevScenes(engine::World& world, engine::Assets&) {
  RegisterEngineSample(world);
  RegisterArtGallery(world);
}

}  // namespace content
