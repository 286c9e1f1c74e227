/*
 * Decides and carries out page moves: SceneProcess between scenes, OptionProcess within the option
 * page and into a game, with PageFactory making either. NextPage and LastPage name a target,
 * GoPage performs the move and SetPage records the current page in the shared data manager. The
 * flows meet at LOADING, where the stored ELoad value decides which page follows, so it must be
 * set before the loading page asks for its next page.
 */
#include "core/EnumFactory.h"
#include "core/IChangePage.h"
#include "core/IViewManager.h"
#include "core/Loader.h"
#include "core/PublicFunction.h"
#include "core/SingletonManager.h"
#include "engine/World.h"
#include "game/framework/INotification.h"

namespace {

Model::DataManager& Data() {
  // Dereferenced without a check, so the data manager must exist before a process is used.
  return *SingletonManager::Instance().DataManager();
}

void LoadSceneOf(EPage page) {
  SingletonManager::Instance().World().LoadScene(EPageFactory().GetSceneName(page));
}

}  // namespace

namespace Model {

EPage SceneProcess::NextPage(EPage current) {
  switch (current) {
    case EPage::MAIN:
      // A first play takes the detour over TEACH, which then leads to CHOOSE_CHARACTER as well.
      return Data().IsFirstPlay() ? EPage::TEACH : EPage::CHOOSE_CHARACTER;
    case EPage::CHOOSE_CHARACTER:
      return EPage::CHOOSE_GAME;
    case EPage::CHOOSE_GAME:
      return EPage::CHOOSE_OPTION;
    case EPage::LOADING:
      // The target depends on why loading began. Leaving GAME_DART stores GAME and goes to
      // LOADING, and from there this switch gives CHOOSE_CHARACTER.
      switch (Data().GetInfo<ELoad>()) {
        case ELoad::GAME:
          return EPage::CHOOSE_CHARACTER;
        case ELoad::ENTER_GAME:
          return PublicFunction::EGameToEPage(Data().GetInfo<EGame>());
        case ELoad::START:
          return EPage::MAIN;
      }
      // Reached only if the stored value is none of the three members.
      return EPage::MAIN;
    case EPage::TEACH:
      return EPage::CHOOSE_CHARACTER;
    default:
      if (PublicFunction::IsGamePage(current)) {
        // Asking for the next page of a game changes shared state: without this, LOADING would act
        // on the older value, such as ENTER_GAME, and reopen the game.
        Data().SetInfo<ELoad>(ELoad::GAME);
        return EPage::LOADING;
      }
      return current;
  }
}

EPage SceneProcess::LastPage(EPage current) {
  if (current == EPage::CHOOSE_CHARACTER) {
    // Back on this page stays here but counts towards quitting, so LastPage is not a pure query
    // and should be called once per back action.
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
  // Two calls less than 1.5 seconds apart request the quit: 10.0 then 11.2 does, 10.0 then 11.5
  // does not. The toast is shown in both cases.
  if (now - m_fLastTime < 1.5f) reg.World().RequestQuit();
  if (ICellphoneNotification* toast = reg.IViewManager()->GetCellphoneNotification())
    toast->ShowToast();
  // Stored after the comparison; done earlier, the difference would be 0 and a single call would
  // request the quit.
  m_fLastTime = now;
}

void SceneProcess::GoPage(EPage page) {
  // While LOADING is the stored page, its toolbar buttons and background are cleared before the
  // scene changes. Unlike OptionProcess::GoPage, this method does not store the new page.
  if (Data().GetInfo<EPage>() == EPage::LOADING) {
    if (::Loader* loader = SingletonManager::Instance().Loader()) {
      loader->SetToolbar();
      loader->InitBG();
    }
  }
  LoadSceneOf(page);
}

void SceneProcess::SetPage(EPage page) {
  Data().SetInfo<EPage>(page);
}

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
      // Game pages, CHOOSE_LIST and EDITOR_OPTIONS end here; OptionProcess::IsProcessable accepts
      // those.
      return false;
  }
}

EPage OptionProcess::NextPage(EPage current) {
  switch (current) {
    case EPage::CHOOSE_LIST:
      return EPage::LOADING;
    case EPage::EDITOR_OPTIONS:
      return EPage::CHOOSE_LIST;
    case EPage::LOADING:
      // The game comes from the shared data, so it must have been stored before loading starts.
      return PublicFunction::EGameToEPage(Data().GetInfo<EGame>());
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
      return current;
  }
}

void OptionProcess::GoPage(EPage page) {
  // Nothing is stored or loaded unless a callback is set and agrees to the page.
  if (!m_OpitionProcess || !m_OpitionProcess(page)) return;
  if (page == EPage::CHOOSE_GAME || PublicFunction::IsGamePage(page)) {
    // Stored ahead of the load, so the page is already current when the new scene starts.
    SetPage(page);
    LoadSceneOf(page);
  } else if (page == EPage::CHOOSE_LIST || page == EPage::EDITOR_OPTIONS) {
    SetPage(page);
  } else if (page == EPage::LOADING) {
    // Tells SceneProcess::NextPage to go from LOADING to the chosen game instead of MAIN or
    // CHOOSE_CHARACTER.
    Data().SetInfo<ELoad>(ELoad::ENTER_GAME);
    // The scene name is fixed here and does not follow the page catalog.
    SingletonManager::Instance().World().LoadScene("Loading");
  }
}

void OptionProcess::SetPage(EPage page) {
  Data().SetInfo<EPage>(page);
}

bool OptionProcess::IsProcessable(EPage page) {
  switch (page) {
    case EPage::CHOOSE_GAME:
    case EPage::CHOOSE_LIST:
    case EPage::EDITOR_OPTIONS:
    case EPage::LOADING:
      return true;
    default:
      // Game pages are recognised by the helper, so they need no cases of their own here.
      return PublicFunction::IsGamePage(page);
  }
}

}  // namespace Model

namespace Controller {

std::shared_ptr<IChangePage> PageFactory::Create(EProcess process) {
  switch (process) {
    case EProcess::SCENE:
      return std::make_shared<Model::SceneProcess>();
    case EProcess::OPTION:
      return std::make_shared<Model::OptionProcess>();
  }
  // Only a value cast from outside the enumeration gets here, so callers with such values must
  // expect null.
  return nullptr;
}

}  // namespace Controller
