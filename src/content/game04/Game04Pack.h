#pragma once

namespace engine {
class World;
class Assets;
}  // namespace engine

namespace content {

// The reels page's scene, its templates and the god figures of the characters.
void RegisterGame04Pack(engine::World& world, engine::Assets& assets);

}  // namespace content
