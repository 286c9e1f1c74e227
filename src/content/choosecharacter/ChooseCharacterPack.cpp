/*
 * Registers the character page in two steps: the prefab template with the assets, then the scene
 * builder under the page's scene name.
 */
#include "content/choosecharacter/ChooseCharacterPack.h"

#include "core/EnumFactory.h"
#include "engine/World.h"

namespace content {

void RegisterChooseCharacterPack(engine::World& world, engine::Assets& assets) {
  RegisterChooseCharacterTemplates(assets);
  world.RegisterScene(EPageFactory().GetSceneName(EPage::CHOOSE_CHARACTER),
                      BuildChooseCharacterScene);
}

}  // namespace content
