/*
 * Contributes no pictures to the catalog: its asset list is empty.
 */
#include "Packs.h"
namespace artgen::packs {
std::vector<Asset> Game05() {
  return {};
}
}  // namespace artgen::packs
