#include "pages/choosegame/RegisterChooseGamePage.h"

#include "core/PageCatalog.h"

namespace pages {

void RegisterChooseGamePage() {
  PageCatalog::Instance().Add({EPage::CHOOSE_GAME, "ChooseGame", "ChooseGame"});
}

}  // namespace pages
