// The pictures of each game's own pack, one function per pack.
#pragma once

#include <vector>

#include "../Catalog.h"

namespace artgen::packs {

std::vector<Asset> Game04();  // paper reels and the token
std::vector<Asset> Game05();  // disc between candles
std::vector<Asset> Game06();  // horse race

}  // namespace artgen::packs
