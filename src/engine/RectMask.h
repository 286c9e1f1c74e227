#pragma once

#include "engine/Node.h"

namespace engine {

// Clips its node's graphics and everything below it to the node's rectangle (its bounding
// box on the screen), in drawing and in hit testing: a scroll list's viewport.
class RectMask : public Component {};

}  // namespace engine
