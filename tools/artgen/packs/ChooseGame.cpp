// The game choice page: one card per game in EGame order, the mascot's frame, the title.
#include "Packs.h"
#include "Pieces.h"

namespace artgen::packs {

using namespace palette;

namespace {

// In EGame order; the page's button objects carry these names.
constexpr const char* kGames[pieces::kGameCount] = {"DART",    "LOTTERY", "MAGIC_LAMP",
                                                    "ROLLING", "DISC",    "HORSE"};

// Drawn at 320 x 300 and written at the size the page shows it, so it is drawn unscaled.
constexpr int kCardW = 272, kCardH = 255;

std::string Card(int game, bool pressed) {
  return pieces::Picture(kCardW, kCardH, [&](Svg& s) {
    s.Begin("scale(0.85)");
    pieces::GameCard(s, {0, 0}, 320, 300, game, pressed);
    s.End();
  });
}

}  // namespace

std::vector<Asset> ChooseGame() {
  const std::string pack = "ChooseGame";
  std::vector<Asset> out;
  auto add = [&out, &pack](const std::string& name, std::string svg) {
    AddSprite(out, pack, name, std::move(svg));
  };
  for (int g = 0; g < pieces::kGameCount; ++g) {
    add(std::string("Btn_") + kGames[g], Card(g, false));
    add(std::string("Btn_") + kGames[g] + "_pressed", Card(g, true));
  }
  add("Character_frame", pieces::Picture(300, 300, [](Svg& s) {
        pieces::MascotFrame(s, {0, 0}, 300);
      }));
  add("Title_ribbon", pieces::TitleRibbon(kSky));
  AddPortraits(out, pack);
  return out;
}

}  // namespace artgen::packs
