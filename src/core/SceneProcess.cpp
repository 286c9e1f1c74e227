/*
 * Decides which page follows or precedes another and loads the scene of the one chosen. NextPage
 * and LastPage pick the page, returning the current one when there is nowhere to go, and GoPage
 * carries out the change. The ELoad value in the shared page data links two steps: it is stored
 * before the loading page is entered and read when that page asks for its successor.
 */
#include "core/SceneProcess.h"

#include "core/INotification.h"
#include "core/IViewManager.h"
#include "core/Loader.h"
#include "core/PageFlow.h"
#include "core/PublicFunction.h"
#include "core/SingletonManager.h"
#include "engine/World.h"

namespace Model {

EPage SceneProcess::NextPage(EPage current) {
  switch (current) {
    case EPage::MAIN:
      return page_flow::Data().IsFirstPlay() ? EPage::TEACH : EPage::CHOOSE_CHARACTER;
    case EPage::CHOOSE_CHARACTER:
      return EPage::CHOOSE_GAME;
    case EPage::CHOOSE_GAME:
      return EPage::CHOOSE_OPTION;
    case EPage::LOADING:
      switch (page_flow::Data().GetInfo<ELoad>()) {
        case ELoad::GAME:
          return EPage::CHOOSE_CHARACTER;
        case ELoad::ENTER_GAME:
          return PublicFunction::EGameToEPage(page_flow::Data().GetInfo<EGame>());
        case ELoad::START:
          return EPage::MAIN;
      }
      return EPage::MAIN;
    case EPage::TEACH:
      return EPage::CHOOSE_CHARACTER;
    default:
      if (PublicFunction::IsGamePage(current)) {
        // Must be stored before LOADING is entered: the next call, made from LOADING, reads
        // ELoad::GAME and returns CHOOSE_CHARACTER.
        page_flow::Data().SetInfo<ELoad>(ELoad::GAME);
        return EPage::LOADING;
      }
      return current;
  }
}

EPage SceneProcess::LastPage(EPage current) {
  if (current == EPage::CHOOSE_CHARACTER) {
    // Returning the current page afterwards means no page change follows, whether or not the app
    // quits.
    CheckQuit();
    return current;
  }
  if (current == EPage::CHOOSE_GAME) return EPage::CHOOSE_CHARACTER;
  if (PublicFunction::IsGamePage(current)) return EPage::CHOOSE_GAME;
  return current;
}

void SceneProcess::CheckQuit() {
  SingletonManager& reg = SingletonManager::Instance();
  // The frame clock, so scripted runs with a fixed frame time behave as a person would see.
  float now = reg.World().GetTime().unscaledTime;
  // A second press under 1.5 seconds after the last one quits: 10.0 then 11.2 differ by 1.2 and
  // quit, 10.0 then 11.5 differ by exactly 1.5 and do not.
  if (now - m_fLastTime < 1.5f) reg.World().RequestQuit();
  if (ICellphoneNotification* toast = reg.IViewManager()->GetCellphoneNotification())
    toast->ShowToast();
  m_fLastTime = now;
}

void SceneProcess::GoPage(EPage page) {
  if (page_flow::Data().GetInfo<EPage>() == EPage::LOADING) {
    if (::Loader* loader = SingletonManager::Instance().Loader()) {
      loader->SetToolbar();
      loader->InitBG();
    }
  }
  page_flow::LoadSceneOf(page);
}

void SceneProcess::SetPage(EPage page) {
  page_flow::Data().SetInfo<EPage>(page);
}

// Game pages answer false here, which makes ViewManager turn to the current view's own process for
// them.
bool SceneProcess::IsProcessable(EPage page) {
  switch (page) {
    case EPage::MAIN:
    case EPage::CHOOSE_CHARACTER:
    case EPage::CHOOSE_GAME:
    case EPage::CHOOSE_OPTION:
    case EPage::LOADING:
    case EPage::TEACH:
      return true;
    default:
      return false;
  }
}

}  // namespace Model
