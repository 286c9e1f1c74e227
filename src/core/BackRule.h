#pragma once

#include "core/Enums.h"

namespace engine {
class World;
}

// What the back key (or the toolbar's back) does before the page is left: the top-most shown
// closable (see BackClosable) closes, else the focused field's edit ends. True when something
// was closed, so the page stays; false when the page itself goes back. On a game page only the
// closables marked for game pages count.
namespace back_rule {

bool CloseTopMost(engine::World& world, EPage current);

}  // namespace back_rule
