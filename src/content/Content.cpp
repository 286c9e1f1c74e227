#include "content/Content.h"

#include "content/EngineSample.h"
#include "content/dev/ArtGallery.h"

namespace content {

void RegisterAll(engine::World& world, engine::Assets& assets) {
  RegisterPublicTemplates(assets);
  RegisterAudioTemplates(assets);
  RegisterScenes(world);
  RegisterEngineSample(world);
  RegisterArtGallery(world);
}

}  // namespace content
