#pragma once

namespace engine {
class World;
class Assets;
}  // namespace engine

namespace content {

// The templates alone (tests that build the registry without a world of scenes).
void RegisterPublicTemplates(engine::Assets& assets);

// The pack "Public": registry objects, tool and background canvases, the overlay.
void RegisterPublicPack(engine::World& world, engine::Assets& assets);

}  // namespace content
