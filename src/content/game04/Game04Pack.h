#pragma once

namespace engine {
class World;
class Assets;
}  // namespace engine

namespace content {

// The game page's scene: its name and start data until the game is built.
void RegisterGame04Pack(engine::World& world, engine::Assets& assets);

}  // namespace content
