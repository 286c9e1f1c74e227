#pragma once

namespace engine {
class World;
class Assets;
}  // namespace engine

namespace content {

// The page's scene: only its name until the page is built.
void RegisterOptionPack(engine::World& world, engine::Assets& assets);

}  // namespace content
