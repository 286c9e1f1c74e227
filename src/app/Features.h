#pragma once

namespace engine {
class World;
class Assets;
}  // namespace engine

namespace app {

// Every page's and game's entries in the catalogs (their names and controller makers).
// Safe to call more than once.
void RegisterCatalogs();
// Every pack's templates and scenes; the catalogs must be filled first.
void RegisterContent(engine::World& world, engine::Assets& assets);
// Both, in that order: what the app does at start-up.
void RegisterFeatures(engine::World& world, engine::Assets& assets);

}  // namespace app
