/*
 * Drives the option page from a test through injected input, frame steps and bank files on disk. A
 * test writes a bank, calls Open, acts on the page through its listeners or through taps and typed
 * text, then compares ReadBank, the toolbar's save button and the current page. Bank files have to
 * be written before Open for the page to start with them. Pages and the helpers built on it go
 * through the process-wide SingletonManager, which the destructor resets between tests.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/CompositionRoot.h"
#include "app/Features.h"
#include "content/Kit.h"
#include "content/audio/AudioPack.h"
#include "content/loading/LoadingPack.h"
#include "content/main/MainPack.h"
#include "content/option/OptionPack.h"
#include "content/public/PublicPack.h"
#include "core/EnumFactory.h"
#include "core/SingletonManager.h"
#include "core/ViewManager.h"
#include "engine/Files.h"
#include "engine/Paths.h"
#include "engine/Preferences.h"
#include "engine/Utf8.h"
#include "game/framework/ToolbarView.h"
#include "model/JsonHelper.h"
#include "model/QuestionBank.h"
#include "model/StringManager.h"
#include "pages/option/BouncingWindow.h"
#include "pages/option/CustomListUI.h"
#include "pages/option/CustomOptionBtn.h"
#include "pages/option/OpitionUI.h"
#include "support/AppFixture.h"
#include "support/TestWorld.h"

namespace option_test {

using testing_support::TempDir;
using testing_support::TestPage;
using testing_support::TestWorld;

using Lists = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The real option page in a test world with a real data folder; the other pages are test
// pages. A bank file can be written before the page opens.
struct OptionFixture {
  // Member order matters: prefs is built from dir, and the world inside tw is given pointers to
  // paths and prefs. Members are destroyed in reverse, so tw goes before the things it points to.
  TempDir dir;
  engine::Paths paths;
  engine::Preferences prefs{dir.File("preferences.json")};
  TestWorld tw;
  engine::World& world = tw.world;

  OptionFixture() {
    paths.dataDir = dir.File("data");
    paths.tempDir = dir.File("tmp");
    std::filesystem::create_directories(paths.dataDir);
    std::filesystem::create_directories(paths.tempDir);
    world.SetPaths(&paths);
    world.SetPreferences(&prefs);
    app::RegisterCatalogs();
    content::RegisterPublicTemplates(tw.assets);
    content::RegisterAudioTemplates(tw.assets);
    content::RegisterOptionTemplates(tw.assets);
    world.RegisterScene("Main", content::BuildMainScene);
    world.RegisterScene("Loading", content::BuildLoadingScene);
    EPageFactory pages;
    for (int i = 0; i < EnumCount<EPage>(); ++i) {
      EPage page = static_cast<EPage>(i);
      // These five pages get no test page: Main and Loading are registered with their own scenes
      // above, and the option page's scene is registered after the loop.
      if (page == EPage::MAIN || page == EPage::LOADING || page == EPage::CHOOSE_LIST ||
          page == EPage::EDITOR_OPTIONS || page == EPage::CHOOSE_OPTION)
        continue;
      // The page is captured by value because the builder is kept and run later, when the loop
      // variable is gone.
      world.RegisterScene(pages.GetSceneName(page), [page](engine::World& w) {
        engine::Node* canvas = content::MakeCanvas(w, "Canvas_" + EnumName(page), 1);
        canvas->AddComponent<TestPage>()->EPageSerializeField = page;
      });
    }
    world.RegisterScene("ChooseOpition", content::BuildOptionScene);
    app::BindRegistry(world);
    prefs.SetInt("FirstPlayAPPKey", 0);
  }
  // This body runs before any member is destroyed, so the scene is unloaded while paths, prefs and
  // the registry still exist.
  ~OptionFixture() {
    world.UnloadScene();
    SingletonManager::Reset();
  }

  SingletonManager& Reg() { return SingletonManager::Instance(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) tw.Frame(1.0f / 30);
  }

  // The bank file of the game's bank, in the app's format (stored names with their number).
  void WriteBank(const std::string& file, const Lists& lists) {
    // A row is one option with its list's name repeated, so two lists of 3 and 2 options give 5
    // rows. A list without options gives no row and is missing from the file.
    std::vector<SheetRow> rows;
    for (const auto& [name, options] : lists)
      for (const std::string& o : options) rows.push_back({name, o});
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // the next call reads it.
    std::ofstream(paths.dataDir + "/" + file) << Model::JsonHelper::ToJson(rows);
  }
  // Rebuilds the lists from the rows in file order. A missing file gives an empty result, the same
  // as a file without rows.
  Lists ReadBank(const std::string& file) {
    Lists out;
    auto text = engine::ReadFile(paths.dataDir + "/" + file);
    if (!text) return out;
    for (const SheetRow& row : Model::JsonHelper::FromJson<SheetRow>(*text)) {
      // A new list starts where the key changes from the row before, so rows of one key must be
      // adjacent to count as one list.
      if (out.empty() || out.back().first != row.Key) out.push_back({row.Key, {}});
      out.back().second.push_back(row.Data);
    }
    return out;
  }

  // The game and the character are set before the option scene loads, because the page picks its
  // bank by the game when it opens. Returns null when the current view is not the option page.
  OpitionUI* Open(EGame game = EGame::DART) {
    world.LoadSceneNow("Main");
    Frames(2);
    Reg().DataManager()->SetInfo<EGame>(game);
    Reg().DataManager()->SetInfo<ECharacter>(ECharacter::ORANGE);
    world.LoadSceneNow("ChooseOpition");
    Frames(2);
    return dynamic_cast<OpitionUI*>(Pages().CurrentView());
  }

  Controller::ViewManager& Pages() {
    return *static_cast<Controller::ViewManager*>(Reg().IViewManager());
  }
  View::ToolbarView* Toolbar() { return dynamic_cast<View::ToolbarView*>(Pages().GetToolbar()); }
  bool SaveShown() {
    auto* bar = Toolbar();
    return bar && bar->m_Save && bar->m_Save->GetNode().ActiveInHierarchy();
  }
  // A hidden save button counts as not interactable, so a false here does not tell the two apart.
  bool SaveInteractable() { return SaveShown() && Toolbar()->m_Save->Interactable(); }
  EPage Current() { return Reg().DataManager()->GetInfo<EPage>(); }
  std::string Text(const std::string& key) { return Reg().StringManager()->GetString(key); }

  void Tap(engine::Node& node) { Tap(node.Transform().ScreenPosition()); }
  // Press and release fall in separate frames, so the page sees the button down for one frame
  // before it goes up.
  void Tap(engine::Vec2 at) {
    tw.input.InjectPointerDown(at);
    Frames(1);
    tw.input.InjectPointerUp(at);
    Frames(1);
  }
  void Drag(engine::Vec2 from, engine::Vec2 by, int steps = 10) {
    tw.input.InjectPointerDown(from);
    Frames(1);
    // Moves in equal parts, one per frame: 330 in 10 steps is 33 a frame. The last step lands
    // exactly on the release point.
    for (int i = 1; i <= steps; ++i) {
      tw.input.InjectPointerMove(from + by * (static_cast<float>(i) / steps));
      Frames(1);
    }
    tw.input.InjectPointerUp(from + by);
    Frames(1);
  }
  void Type(const std::string& s) {
    tw.input.InjectText(s);
    Frames(1);
  }

  // The option rows of the editor that show data, in screen order.
  static std::vector<CustomOptionBtn*> ShownOptionRows(OpitionUI& page) {
    std::vector<CustomOptionBtn*> out;
    // The first and last children are not counted as rows. Writing the bound as k + 1 < size keeps
    // an empty list from wrapping the unsigned size below zero.
    auto rows = page.m_CustomOptionDynamicScroll->GetListChildObject();
    for (size_t k = 1; k + 1 < rows.size(); ++k)
      if (rows[k]->ActiveSelf()) out.push_back(rows[k]->GetComponent<CustomOptionBtn>());
    return out;
  }
  static std::vector<CustomListUI*> ShownListRows(OpitionUI& page) {
    std::vector<CustomListUI*> out;
    auto rows = page.m_CustomListDynamicScroll->GetListChildObject();
    for (size_t k = 1; k + 1 < rows.size(); ++k)
      if (rows[k]->ActiveSelf()) out.push_back(rows[k]->GetComponent<CustomListUI>());
    return out;
  }
};

// Opens the editor on a new list and fills the name and the options in the page's data, as
// the fields' end of edit would (the first option in the row a new list opens with).
inline void FillNewList(OptionFixture& f, OpitionUI& page, const std::string& name,
                        const std::vector<std::string>& options) {
  page.AddCustomListBtnListener();
  page.m_EditorOptionListNameText->SetText(name);
  for (size_t i = 0; i < options.size(); ++i) {
    // The new list already has one row, so only the second and later options add one. At the
    // game's limit no row is added and the next line would overwrite the last option.
    if (i > 0) page.AddCustomOptionUI();
    page.m_ListCustomOptionNames.back() = options[i];
  }
  // The data was set behind the fields' backs, so the rows are refreshed and the end-of-edit
  // listener is called by hand.
  page.m_CustomOptionDynamicScroll->UpdateData(page.m_ListCustomOptionNames);
  page.OnEndEditorOptionUIListener("");
  f.Frames(1);
}

}  // namespace option_test
