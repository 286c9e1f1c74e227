/*
 * Adds the main page to the shared page catalog under EPage::MAIN.
 */
#include "pages/main/RegisterMainPage.h"

#include "core/PageCatalog.h"
#include "pages/main/MainNames.h"

namespace pages {

void RegisterMainPage() {
  PageCatalog::Instance().Add({EPage::MAIN, main::kScene, main::kPack});
}

}  // namespace pages
