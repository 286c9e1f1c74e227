/*
 * Adds the character choice page to the shared page catalog under its enum value, scene and pack.
 */
#include "pages/choosecharacter/RegisterChooseCharacterPage.h"

#include "core/PageCatalog.h"
#include "pages/choosecharacter/ChooseCharacterNames.h"

namespace pages {

void RegisterChooseCharacterPage() {
  PageCatalog::Instance().Add(
      {EPage::CHOOSE_CHARACTER, choosecharacter::kScene, choosecharacter::kPack});
}

}  // namespace pages
