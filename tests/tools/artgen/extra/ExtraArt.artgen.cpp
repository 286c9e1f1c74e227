// A game that src/ does not know: its art file, as its pack folder would hold it.
#include "Packs.h"
#include "Palette.h"
#include "Pieces.h"

namespace artgen::packs {

namespace {

void ExtraScene(Svg& svg) {
  svg.Rect(0, 0, 300, 200, 20, Fill(palette::kMint));
  svg.Circle({150, 100}, 60, Fill(palette::kSunflower));
}

std::vector<Asset> ExtraPack() {
  PackAssets out("ExtraPack");
  out.Add("Extra_board", pieces::Picture(300, 200, [](Svg& s) { ExtraScene(s); }));
  return out.Take();
}

}  // namespace

GameArt ExtraArt() {
  return {"EXTRA", ExtraPack, ExtraScene, palette::kMint};
}

}  // namespace artgen::packs
