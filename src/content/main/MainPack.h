#pragma once

namespace engine {
class World;
class Assets;
}  // namespace engine

namespace content {

void BuildMainScene(engine::World& world);

// The start-up page.
void RegisterMainPack(engine::World& world, engine::Assets& assets);

}  // namespace content
