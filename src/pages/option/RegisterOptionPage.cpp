/*
 * Adds the CHOOSE_OPTION page's scene and pack names to the shared page catalog.
 */
#include "pages/option/RegisterOptionPage.h"

#include "core/PageCatalog.h"
#include "pages/option/OptionNames.h"

namespace pages {

void RegisterOptionPage() {
  PageCatalog::Instance().Add({EPage::CHOOSE_OPTION, option::kScene, option::kPack});
}

}  // namespace pages
