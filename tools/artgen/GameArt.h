// A game's pictures. Each game's pack folder holds src/content/<pack>/<Name>.artgen.cpp
// defining artgen::GameArt <Name>(); the build finds those files by their name and lists
// them, so the generator itself names no game.
#pragma once

#include <string>
#include <vector>

#include "Catalog.h"
#include "Svg.h"

namespace artgen {

struct GameArt {
  // Its EGame member's name: the game choice page's card is "Btn_<game>", in EGame order.
  std::string game;
  // Every picture of its own pack.
  std::vector<Asset> (*pack)();
  // A little picture of its page on a 300 x 200 grid, for its card and the tutorial.
  void (*vignette)(Svg&);
  // Its card's colour.
  Color colour;
};

// Every game's art the build found, in EGame order (a name the enumeration lacks last).
const std::vector<GameArt>& GameArts();

}  // namespace artgen
