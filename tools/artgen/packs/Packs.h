// The page packs, one function each: every picture of the pack, by name.
#pragma once

#include <vector>

#include "../Kit.h"

namespace artgen::packs {

// Pack "TEACH": the tutorial's pictures, named with their folder ("Teach/Page1_00").
std::vector<kit::Sprite> Teach();
std::vector<kit::Sprite> ChooseCharacter();
std::vector<kit::Sprite> ChooseGame();
std::vector<kit::Sprite> Option();

// The five portraits, for the packs whose pages show the chosen mascot.
std::vector<kit::Sprite> Portraits();

}  // namespace artgen::packs
