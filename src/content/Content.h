#pragma once

namespace engine {
class World;
class Assets;
}  // namespace engine

namespace content {

// Registers every template and scene of the app.
void RegisterAll(engine::World& world, engine::Assets& assets);

// The pack "Public": registry objects, tool and background canvases, the overlay.
void RegisterPublicTemplates(engine::Assets& assets);
// The pack "AudioSource": the player templates.
void RegisterAudioTemplates(engine::Assets& assets);
// Every scene of the page table plus the development scenes.
void RegisterScenes(engine::World& world);

}  // namespace content
