#include "pages/option/RegisterOptionPage.h"

#include "core/PageCatalog.h"

namespace pages {

void RegisterOptionPage() {
  PageCatalog::Instance().Add({EPage::CHOOSE_OPTION, "ChooseOpition", "Option"});
}

}  // namespace pages
