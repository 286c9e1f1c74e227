#pragma once

namespace engine {
class World;
class Assets;
}  // namespace engine

namespace content {

// The magic lamp page: its templates, its character model and its scene.
void RegisterGame03Pack(engine::World& world, engine::Assets& assets);

}  // namespace content
