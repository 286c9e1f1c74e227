#include "pages/loading/RegisterLoadingPage.h"

#include "core/PageCatalog.h"

namespace pages {

void RegisterLoadingPage() {
  PageCatalog::Instance().Add({EPage::LOADING, "Loading", ""});
}

}  // namespace pages
