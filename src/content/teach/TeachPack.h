#pragma once

namespace engine {
class World;
class Assets;
}  // namespace engine

namespace content {

// The tutorial scene.
void RegisterTeachPack(engine::World& world, engine::Assets& assets);
void BuildTeachScene(engine::World& world);

}  // namespace content
