/*
 * Joins the assets of all packs into one list, in the order the pack functions are named.
 */
#include "Catalog.h"

#include "packs/Packs.h"

namespace artgen {

std::string SpritePath(const std::string& pack, const std::string& name) {
  return "packs/" + pack + "/sprites/" + name + ".svg";
}

std::vector<Asset> BuildCatalog() {
  std::vector<Asset> out;
  for (auto pack :
       {packs::Public, packs::Game01, packs::Game02, packs::Game03, packs::Game04, packs::Game05,
        packs::Game06, packs::Teach, packs::ChooseCharacter, packs::ChooseGame, packs::Option}) {
    std::vector<Asset> assets = pack();
    // Moved, not copied, since each asset holds a whole file's content and the local list ends
    // here.
    out.insert(out.end(), std::make_move_iterator(assets.begin()),
               std::make_move_iterator(assets.end()));
  }
  return out;
}

}  // namespace artgen
