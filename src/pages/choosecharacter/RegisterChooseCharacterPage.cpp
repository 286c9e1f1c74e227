#include "pages/choosecharacter/RegisterChooseCharacterPage.h"

#include "core/PageCatalog.h"

namespace pages {

void RegisterChooseCharacterPage() {
  PageCatalog::Instance().Add({EPage::CHOOSE_CHARACTER, "ChooseCharacters", "ChooseCharacter"});
}

}  // namespace pages
