#pragma once

namespace engine {
class World;
}

namespace content {

// Development scenes, reached only with --scene: the overlay's three faces ("DemoAnnounce",
// "DemoToast", "DemoPrompt") and the option cards turning ("DemoCards"), as a game shows
// them.
void RegisterFrameworkDemo(engine::World& world);

}  // namespace content
