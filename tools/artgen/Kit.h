// The shared interface kit of the pack "Public": cover, page ground, cards, toolbar
// buttons, bubble, toast, mask, dialog, generic button and panel, loading word, icon.
#pragma once

#include <string>
#include <vector>

namespace artgen::kit {

struct Sprite {
  std::string name;
  std::string svg;
};

std::vector<Sprite> PublicKit();
// The app icon, 256 x 256.
std::string Icon();

}  // namespace artgen::kit
