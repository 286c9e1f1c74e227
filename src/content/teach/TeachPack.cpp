#include "content/teach/TeachPack.h"

#include "content/PlaceholderPage.h"
#include "core/EnumFactory.h"
#include "engine/World.h"

namespace content {

void RegisterTeachPack(engine::World& world, engine::Assets&) {
  world.RegisterScene(EPageFactory().GetSceneName(EPage::TEACH),
                      [](engine::World& w) { BuildNamedPage(w, EPage::TEACH); });
}

}  // namespace content
