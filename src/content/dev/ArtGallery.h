#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace content {

// A development scene, reached only with --scene ArtGallery: every generated sprite with its
// name, so all the art can be looked at at once.
constexpr const char* kArtGalleryScene = "ArtGallery";
// The shared kit fills one page; each of these game packs gets a page of its own, the scene
// named by ArtGalleryScene(pack).
inline constexpr std::array<std::string_view, 3> kArtGalleryGamePacks{"Game04", "Game05", "Game06"};
std::string ArtGalleryScene(std::string_view pack);
void RegisterArtGallery(engine::World& world);

}  // namespace content
