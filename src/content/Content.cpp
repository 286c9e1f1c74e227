/*
 * Runs the app's registrations in one call: templates first, then the scenes, then the sample,
 * gallery and demo.
 */
#include "content/Content.h"

#include "content/EngineSample.h"
#include "content/dev/ArtGallery.h"
#include "content/dev/FrameworkDemo.h"

namespace content {

void RegisterAll(engine::World& world, engine::Assets& assets) {
  RegisterPublicTemplates(assets);
  RegisterAudioTemplates(assets);
  RegisterScenes(world);
  RegisterEngineSample(world);
  RegisterArtGallery(world);
  RegisterFrameworkDemo(world);
}

}  // namespace content
