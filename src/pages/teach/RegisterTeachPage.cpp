#include "pages/teach/RegisterTeachPage.h"

#include "core/PageCatalog.h"

namespace pages {

void RegisterTeachPage() {
  PageCatalog::Instance().Add({EPage::TEACH, "TEACH", ""});
}

}  // namespace pages
