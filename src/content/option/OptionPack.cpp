/*
 * Ties the option page's builders to the names they are looked up by: the templates go to the
 * assets under the page's pack, the scene to the world.
 */
#include "content/option/OptionPack.h"

#include "content/option/OptionParts.h"
#include "core/EnumFactory.h"
#include "engine/Assets.h"
#include "engine/World.h"
#include "pages/option/HistoryPanel.h"
#include "pages/option/OpitionUI.h"
#include "pages/option/OptionNames.h"

namespace content {

void RegisterOptionTemplates(engine::Assets& assets) {
  assets.RegisterTemplate(pages::option::kPack, OpitionUI::TemplateNames::CUSTOM_LIST_BUTTON,
                          BuildCustomListRow);
  assets.RegisterTemplate(pages::option::kPack, OpitionUI::TemplateNames::CUSTOM_OPTION_BUTTON,
                          BuildCustomOptionRow);
  // Built when first opened: most visits never open it.
  assets.RegisterTemplate(pages::option::kPack, OpitionUI::TemplateNames::HISTORY_PANEL,
                          [](engine::Node& parent) -> engine::Node* {
                            // MakeHistoryPanel returns the component while a template must return
                            // a node, hence the step to the shade's node.
                            return &MakeHistoryPanel(parent.GetWorld(), parent)->GetNode();
                          });
}

void RegisterOptionPack(engine::World& world, engine::Assets& assets) {
  RegisterOptionTemplates(assets);
  // The scene's name comes from the same EPage value that BuildOptionScene sets on its page, so
  // the two have to change together.
  world.RegisterScene(EPageFactory().GetSceneName(EPage::CHOOSE_OPTION), BuildOptionScene);
}

}  // namespace content
