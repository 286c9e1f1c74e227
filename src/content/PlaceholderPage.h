#pragma once

#include "core/Enums.h"

namespace engine {
class World;
}

namespace content {

// A page not built yet: a canvas with the page's name.
void BuildNamedPage(engine::World& world, EPage page);
// A game page: its name, and the start data used when the scene is opened directly.
void BuildGameScene(engine::World& world, EPage page);

}  // namespace content
