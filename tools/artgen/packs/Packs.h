// The game packs' pictures, one function per pack.
#pragma once

#include <vector>

#include "../Kit.h"

namespace artgen::packs {

std::vector<kit::Sprite> Game01Art();
std::vector<kit::Sprite> Game02Art();
std::vector<kit::Sprite> Game03Art();

}  // namespace artgen::packs
