// The game choice page: one card per game in EGame order, the mascot's frame, the title.
#include "Packs.h"
#include "Pieces.h"

namespace artgen::packs {

using namespace palette;

namespace {

// In EGame order; the page's button objects carry these names.
constexpr const char* kGames[pieces::kGameCount] = {"DART",    "LOTTERY", "MAGIC_LAMP",
                                                    "ROLLING", "DISC",    "HORSE"};

std::string Card(int game, bool pressed) {
  return pieces::Picture(320, 300, [&](Svg& s) {
    pieces::GameCard(s, {0, 0}, 320, 300, game, pressed);
  });
}

}  // namespace

std::vector<kit::Sprite> ChooseGame() {
  std::vector<kit::Sprite> out;
  for (int g = 0; g < pieces::kGameCount; ++g) {
    out.push_back({std::string("Btn_") + kGames[g], Card(g, false)});
    out.push_back({std::string("Btn_") + kGames[g] + "_pressed", Card(g, true)});
  }
  out.push_back({"Character_frame", pieces::Picture(300, 300, [](Svg& s) {
                   pieces::MascotFrame(s, {0, 0}, 300);
                 })});
  out.push_back({"Title_ribbon", pieces::TitleRibbon(kSky)});
  for (kit::Sprite& s : Portraits()) out.push_back(std::move(s));
  return out;
}

}  // namespace artgen::packs
