/*
 * Builds one picture per mascot, each drawn in the pose that costume::DartHolder returns for it.
 */
#include "../Costumes.h"
#include "../Mascot.h"
#include "Packs.h"

namespace artgen::packs {

std::vector<Asset> Game01() {
  std::vector<Asset> out;
  for (const Character& who : Characters())
    AddSprite(out, "Game01", "DartHolder_" + who.key, MascotSvg(who, costume::DartHolder(who)));
  return out;
}

}  // namespace artgen::packs
