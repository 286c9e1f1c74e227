#include "content/choosecharacter/ChooseCharacterPack.h"

#include "content/PlaceholderPage.h"
#include "core/EnumFactory.h"
#include "engine/World.h"

namespace content {

void RegisterChooseCharacterPack(engine::World& world, engine::Assets&) {
  world.RegisterScene(EPageFactory().GetSceneName(EPage::CHOOSE_CHARACTER),
                      [](engine::World& w) { BuildNamedPage(w, EPage::CHOOSE_CHARACTER); });
}

}  // namespace content
