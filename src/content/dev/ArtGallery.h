#pragma once

#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace content {

// A development scene, reached only with --scene ArtGallery: every generated sprite with its
// name, so all the art can be looked at at once.
constexpr const char* kArtGalleryScene = "ArtGallery";
// The same for the pre-game pages' packs.
constexpr const char* kPageArtGalleryScene = "ArtGalleryPages";
// The same for the reels', the disc's and the race's packs.
constexpr const char* kLaterGamesArtGalleryScene = "ArtGalleryGames";
// A sprite's cell under the gallery's canvas ("/" would read as a path).
std::string GallerySlotName(std::string_view sprite);
void RegisterArtGallery(engine::World& world);

}  // namespace content
