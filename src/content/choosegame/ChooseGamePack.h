#pragma once

namespace engine {
class World;
class Assets;
}  // namespace engine

namespace content {

// The game choice scene and its six button templates, named after the games.
void RegisterChooseGamePack(engine::World& world, engine::Assets& assets);
void RegisterChooseGameTemplates(engine::Assets& assets);
void BuildChooseGameScene(engine::World& world);

}  // namespace content
