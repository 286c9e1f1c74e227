#pragma once

namespace engine {
class World;
class Assets;
}  // namespace engine

namespace content {

// Development scenes: the engine sample and the art gallery.
void RegisterDevScenes(engine::World& world, engine::Assets& assets);

}  // namespace content
