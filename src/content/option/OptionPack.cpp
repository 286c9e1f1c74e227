#include "content/option/OptionPack.h"

#include "content/PlaceholderPage.h"
#include "core/EnumFactory.h"
#include "engine/World.h"

namespace content {

void RegisterOptionPack(engine::World& world, engine::Assets&) {
  world.RegisterScene(EPageFactory().GetSceneName(EPage::CHOOSE_OPTION),
                      [](engine::World& w) { BuildNamedPage(w, EPage::CHOOSE_OPTION); });
}

}  // namespace content
