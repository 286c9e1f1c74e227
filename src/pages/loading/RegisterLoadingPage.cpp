/*
 * Adds the loading page to the shared page catalog, with an empty pack name.
 */
#include "pages/loading/RegisterLoadingPage.h"

#include "core/PageCatalog.h"
#include "pages/loading/LoadingNames.h"

namespace pages {

void RegisterLoadingPage() {
  PageCatalog::Instance().Add({EPage::LOADING, loading::kScene, loading::kPack});
}

}  // namespace pages
