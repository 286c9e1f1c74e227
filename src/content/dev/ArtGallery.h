#pragma once

#include <array>
#include <string>
#include <string_view>

#include "content/game04/Game04Art.h"
#include "content/game05/Game05Art.h"
#include "content/game06/Game06Art.h"

namespace engine {
class World;
}

namespace content {

// A development scene, reached only with --scene ArtGallery: every generated sprite with its
// name, so all the art can be looked at at once.
constexpr const char* kArtGalleryScene = "ArtGallery";
// The shared kit fills one page; each of these game packs gets a page of its own, the scene
// named by ArtGalleryScene(pack).
inline constexpr std::array<std::string_view, 3> kArtGalleryGamePacks{
    game04::kArtPack, game05::kArtPack, game06::kArtPack};
std::string ArtGalleryScene(std::string_view pack);
void RegisterArtGallery(engine::World& world);

}  // namespace content
