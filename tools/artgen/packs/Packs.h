// One function per pack: the pictures the generator draws for it. Catalog.cpp lists them.
#pragma once

#include <string>
#include <vector>

#include "../Catalog.h"

namespace artgen::packs {

// Appends one sprite of a pack.
void AddSprite(std::vector<Asset>& out, const std::string& pack, const std::string& name,
               std::string svg);

// The mascots, the shared interface kit and the app icon.
std::vector<Asset> Public();
// The dart game: the mascots holding a dart.
std::vector<Asset> Game01();

}  // namespace artgen::packs
