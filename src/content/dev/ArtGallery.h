#pragma once

namespace engine {
class World;
}

namespace content {

// A development scene, reached only with --scene ArtGallery: every generated sprite with its
// name, so all the art can be looked at at once.
constexpr const char* kArtGalleryScene = "ArtGallery";
void RegisterArtGallery(engine::World& world);

}  // namespace content
