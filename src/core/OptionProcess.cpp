/*
 * Handles moves between the list chooser, the editor and a game. NextPage and LastPage only name
 * the target; GoPage carries the move out, storing the page in the shared data and loading a scene
 * where one is needed.
 */
#include "core/OptionProcess.h"

#include "core/PageFlow.h"
#include "core/PublicFunction.h"
#include "core/SingletonManager.h"
#include "engine/World.h"

namespace Model {

EPage OptionProcess::NextPage(EPage current) {
  switch (current) {
    case EPage::CHOOSE_LIST:
      return EPage::LOADING;
    case EPage::EDITOR_OPTIONS:
      return EPage::CHOOSE_LIST;
    case EPage::LOADING:
      return PublicFunction::EGameToEPage(page_flow::Data().GetInfo<EGame>());
    default:
      return EPage::MAIN;
  }
}

EPage OptionProcess::LastPage(EPage current) {
  switch (current) {
    case EPage::CHOOSE_LIST:
      return EPage::CHOOSE_GAME;
    case EPage::EDITOR_OPTIONS:
      return EPage::CHOOSE_LIST;
    default:
      // Returning the current page means there is no step back from here.
      return current;
  }
}

void OptionProcess::GoPage(EPage page) {
  // The callback can refuse the move. An empty one also stops it, since calling it would throw.
  if (!m_OpitionProcess || !m_OpitionProcess(page)) return;
  if (page == EPage::CHOOSE_GAME || PublicFunction::IsGamePage(page)) {
    SetPage(page);
    page_flow::LoadSceneOf(page);
  } else if (page == EPage::CHOOSE_LIST || page == EPage::EDITOR_OPTIONS) {
    // Only the stored page changes; no scene is loaded for these two.
    SetPage(page);
  } else if (page == EPage::LOADING) {
    // Stored before the load so that SceneProcess::NextPage leads from LOADING to the chosen game.
    // The page itself is stored by Loader::Start.
    page_flow::Data().SetInfo<ELoad>(ELoad::ENTER_GAME);
    page_flow::LoadSceneOf(EPage::LOADING);
  }
}

void OptionProcess::SetPage(EPage page) {
  page_flow::Data().SetInfo<EPage>(page);
}

bool OptionProcess::IsProcessable(EPage page) {
  switch (page) {
    case EPage::CHOOSE_GAME:
    case EPage::CHOOSE_LIST:
    case EPage::EDITOR_OPTIONS:
    case EPage::LOADING:
      return true;
    default:
      return PublicFunction::IsGamePage(page);
  }
}

}  // namespace Model
