/*
 * Adds the game choice page to the shared page catalog with its scene and pack.
 */
#include "pages/choosegame/RegisterChooseGamePage.h"

#include "core/PageCatalog.h"
#include "pages/choosegame/ChooseGameNames.h"

namespace pages {

void RegisterChooseGamePage() {
  PageCatalog::Instance().Add({EPage::CHOOSE_GAME, choosegame::kScene, choosegame::kPack});
}

}  // namespace pages
