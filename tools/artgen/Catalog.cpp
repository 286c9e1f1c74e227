/*
 * Puts together the list of assets, each a path with its content, in a fixed order: the shared
 * pack, the games' packs, then four more packs.
 */
#include "Catalog.h"

#include <iterator>

#include "GameArt.h"
#include "packs/Packs.h"

namespace artgen {

std::string SpritePath(const std::string& pack, const std::string& name) {
  return "packs/" + pack + "/sprites/" + name + ".svg";
}

std::vector<Asset> BuildCatalog() {
  std::vector<Asset> out;
  // Moves the assets over, so their text is not copied.
  auto add = [&out](std::vector<Asset> assets) {
    out.insert(out.end(), std::make_move_iterator(assets.begin()),
               std::make_move_iterator(assets.end()));
  };
  add(packs::Public());
  // A game whose pack is null adds nothing here.
  for (const GameArt& game : GameArts())
    if (game.pack) add(game.pack());
  for (auto pack : {packs::Teach, packs::ChooseCharacter, packs::ChooseGame, packs::Option})
    add(pack());
  return out;
}

}  // namespace artgen
