/*
 * Reaches the shared data manager and loads scenes for page-flow code; the data manager is
 * dereferenced unchecked, so it must exist first.
 */
#include "core/PageFlow.h"

#include "core/EnumFactory.h"
#include "core/SingletonManager.h"
#include "engine/World.h"

namespace page_flow {

Model::DataManager& Data() {
  return *SingletonManager::Instance().DataManager();
}

void LoadSceneOf(EPage page) {
  SingletonManager::Instance().World().LoadScene(EPageFactory().GetSceneName(page));
}

}  // namespace page_flow
