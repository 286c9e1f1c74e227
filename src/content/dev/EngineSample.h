#pragma once

namespace engine {
class World;
}

namespace content {

// A small scene that shows what the engine draws: an SVG sprite, a radially filled image,
// a rotated image and a line of Traditional Chinese text.
constexpr const char* kEngineSampleScene = "EngineSample";
void RegisterEngineSample(engine::World& world);

}  // namespace content
