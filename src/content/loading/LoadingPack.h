#pragma once

namespace engine {
class World;
class Assets;
}  // namespace engine

namespace content {

void BuildLoadingScene(engine::World& world);

// The loading page.
void RegisterLoadingPack(engine::World& world, engine::Assets& assets);

}  // namespace content
