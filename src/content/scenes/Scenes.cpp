/*
 * Ties scene names, taken from EPageFactory, to the functions that build the scenes.
 */
#include "content/Content.h"
#include "content/scenes/SceneParts.h"
#include "core/EnumFactory.h"
#include "engine/World.h"

namespace content {

void RegisterScenes(engine::World& world) {
  EPageFactory pages;
  world.RegisterScene(pages.GetSceneName(EPage::MAIN), BuildMainScene);
  world.RegisterScene(pages.GetSceneName(EPage::LOADING), BuildLoadingScene);
  // Pages still to come hold only their name until they are built.
  for (EPage page :
       {EPage::CHOOSE_CHARACTER, EPage::CHOOSE_GAME, EPage::CHOOSE_OPTION, EPage::TEACH})
    world.RegisterScene(pages.GetSceneName(page),
                        [page](engine::World& w) { BuildNamedPage(w, page); });
  // Relies on the six game pages being consecutive in EPage: g = 0 is GAME_DART, g = 5 the sixth.
  // The lambda copies page because it is called after the loop variable is gone.
  for (int g = 0; g < 6; ++g) {
    EPage page = static_cast<EPage>(static_cast<int>(EPage::GAME_DART) + g);
    world.RegisterScene(pages.GetSceneName(page),
                        [page](engine::World& w) { BuildGameScene(w, page); });
  }
}

}  // namespace content
