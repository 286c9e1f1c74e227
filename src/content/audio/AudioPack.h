#pragma once

namespace engine {
class World;
class Assets;
}  // namespace engine

namespace content {

void RegisterAudioTemplates(engine::Assets& assets);

// The pack "AudioSource": the player templates.
void RegisterAudioPack(engine::World& world, engine::Assets& assets);

}  // namespace content
