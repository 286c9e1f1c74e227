#include "pages/main/RegisterMainPage.h"

#include "core/PageCatalog.h"

namespace pages {

void RegisterMainPage() {
  PageCatalog::Instance().Add({EPage::MAIN, "Main", "Main"});
}

}  // namespace pages
