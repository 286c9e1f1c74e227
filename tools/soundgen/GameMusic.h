// A game's music loop. Each game's pack folder holds a file src/content/<pack>/<Name>.soundgen.cpp
// defining GameMusic <Name>(); the build finds those files by their name and lists them, so
// the generator itself names no game.
#pragma once

#include <string>
#include <vector>

#include "Score.h"

namespace soundgen {

struct GameMusic {
  std::string pack;  // the game page's pack: its loop and the welcome music go there
  std::string clip;  // the loop's clip name, as the game's registration names it
  Score (*score)();
  double reverbSeconds;
};

// Every game's music the build found.
const std::vector<GameMusic>& GameMusics();

}  // namespace soundgen
