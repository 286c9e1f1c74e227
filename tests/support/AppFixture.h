#pragma once

#include <functional>
#include <string>

#include "app/CompositionRoot.h"
#include "content/Kit.h"
#include "content/audio/AudioPack.h"
#include "content/loading/LoadingPack.h"
#include "content/main/MainPack.h"
#include "content/public/PublicPack.h"
#include "core/EnumFactory.h"
#include "core/IChangePage.h"
#include "core/OptionProcess.h"
#include "core/SingletonManager.h"
#include "core/ViewBehavior.h"
#include "core/ViewManager.h"
#include "engine/Preferences.h"
#include "support/TestWorld.h"

namespace testing_support {

// A page view for tests: registers and moves like a real page, nothing else.
class TestPage : public View::ViewBehavior {
 public:
  int restarts = 0;
  int updates = 0;
  void Restart() override { ++restarts; }
  void UpdateGame() override { ++updates; }

 protected:
  void WakeUp() override {}
  void Finish() override {}
  void OnDestroyObj() override {}
};

// The option page's part in the flow: its own process, approving every move, and the move
// to the list chooser when it opens.
class TestOptionPage : public TestPage {
 public:
  std::vector<EPage> approved;

 protected:
  void WakeUp() override {
    auto process = std::make_shared<Model::OptionProcess>();
    std::weak_ptr<int> alive = alive_;
    auto* log = &approvedLog_;
    process->m_OpitionProcess = [alive, log](EPage page) {
      if (!alive.expired()) log->push_back(page);
      return true;
    };
    SetProcess(process);
    m_ViewManager->GoTargetPage(EPage::CHOOSE_LIST);
  }

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::vector<EPage> approvedLog_;
};

// The app's registry and page flow in a test world: real templates of the pack "Public",
// the real start-up and loading scenes, test page views for the pages still to come.
struct AppFixture {
  TempDir dir;
  engine::Preferences prefs{dir.File("preferences.json")};
  TestWorld tw;
  engine::World& world = tw.world;

  // registerFirst registers templates ahead of the real ones (the first of a name wins).
  explicit AppFixture(const std::function<void(engine::Assets&)>& registerFirst = {}) {
    world.SetPreferences(&prefs);
    if (registerFirst) registerFirst(tw.assets);
    content::RegisterPublicTemplates(tw.assets);
    content::RegisterAudioTemplates(tw.assets);
    EPageFactory pages;
    world.RegisterScene("Main", content::BuildMainScene);
    world.RegisterScene("Loading", content::BuildLoadingScene);
    for (int i = 0; i < EnumCount<EPage>(); ++i) {
      EPage page = static_cast<EPage>(i);
      if (page == EPage::MAIN || page == EPage::LOADING || page == EPage::CHOOSE_LIST ||
          page == EPage::EDITOR_OPTIONS)
        continue;
      world.RegisterScene(pages.GetSceneName(page), [page](engine::World& w) {
        engine::Node* canvas = content::MakeCanvas(w, "Canvas_" + EnumName(page), 1);
        TestPage* view = page == EPage::CHOOSE_OPTION ? canvas->AddComponent<TestOptionPage>()
                                                      : canvas->AddComponent<TestPage>();
        view->EPageSerializeField = page;
      });
    }
    app::BindRegistry(world);
  }
  ~AppFixture() {
    world.UnloadScene();
    SingletonManager::Reset();
  }

  SingletonManager& Reg() { return SingletonManager::Instance(); }
  Controller::ViewManager& Pages() {
    return *static_cast<Controller::ViewManager*>(Reg().IViewManager());
  }
  EPage Current() { return Reg().DataManager()->GetInfo<EPage>(); }
  const std::string& Scene() { return world.ActiveSceneName(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) tw.Frame(1.0f / 30);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 30 + 0.5f)); }
  void Start() {
    world.LoadSceneNow("Main");
    Frames(2);
  }
};

}  // namespace testing_support
