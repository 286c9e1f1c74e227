/*
 * Adds the TEACH page's scene and pack names to the shared page catalog.
 */
#include "pages/teach/RegisterTeachPage.h"

#include "core/PageCatalog.h"
#include "pages/teach/TeachNames.h"

namespace pages {

void RegisterTeachPage() {
  PageCatalog::Instance().Add({EPage::TEACH, teach::kScene, teach::kPack});
}

}  // namespace pages
