// The game choice page: one card per game in EGame order (from the games' art), the
// mascot's frame, the title.
#include "Packs.h"
#include "Pieces.h"

namespace artgen::packs {

using namespace palette;

namespace {

// Drawn at 320 x 300 and written at the size the page shows it, so it is drawn unscaled.
constexpr int kCardW = 272, kCardH = 255;

std::string Card(const GameArt& game, bool pressed) {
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
  // One card a game, named after its EGame member as the page's buttons are.
  for (const GameArt& game : GameArts()) {
    add("Btn_" + game.game, Card(game, false));
    add("Btn_" + game.game + "_pressed", Card(game, true));
  }
  add("Character_frame", pieces::Picture(300, 300, [](Svg& s) {
        pieces::MascotFrame(s, {0, 0}, 300);
      }));
  add("Title_ribbon", pieces::TitleRibbon(kSky));
  AddPortraits(out, pack);
  return out;
}

}  // namespace artgen::packs
