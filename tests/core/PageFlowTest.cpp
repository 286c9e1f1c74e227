/*
 * Runs the app through a fixture and follows it from page to page. A test starts the app, gives a
 * command through the page manager or loads a scene, lets frames or seconds pass, and compares the
 * scene name and the current page. A change of scene needs frames to take effect, while a move
 * between pages of one scene shows at once. Tests that do not want the tutorial set the stored
 * first-play flag to 0 before the start. The registry tests at the end look at the shared root
 * node, the resource packs, the layers and the loading picture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/DataManager.h"
#include "core/EAudio.h"
#include "core/LayerManager.h"
#include "core/Loader.h"
#include "engine/Log.h"
#include "game/framework/NotificationView.h"
#include "pages/loading/Loading.h"
#include "support/AppFixture.h"

using testing_support::AppFixture;

namespace {

TEST(PageFlow, FirstRunGoesToTheTutorialOtherwiseToTheCharacters) {
  {
    // The block ends the first app before the second one is built, so the two never live side by
    // side.
    AppFixture app;
    app.Start();
    EXPECT_EQ(app.Scene(), "TEACH");
    EXPECT_EQ(app.Current(), EPage::TEACH);
    app.Reg().DataManager()->SetIsFirstPlay(false);
  }
  AppFixture second;
  // The flag has to be stored before Start, which decides between the tutorial and the character
  // page.
  second.prefs.SetInt("FirstPlayAPPKey", 0);
  second.Start();
  EXPECT_EQ(second.Scene(), "ChooseCharacters");
}

// Follows one path: characters, game choice, option scene with its list chooser, editor and back,
// loading, the horse game, and back to the game choice.
TEST(PageFlow, TheWholeRoadOnNextAndBack) {
  AppFixture app;
  app.prefs.SetInt("FirstPlayAPPKey", 0);
  app.Start();
  auto& pages = app.Pages();
  ASSERT_EQ(app.Scene(), "ChooseCharacters");
  // Back from the game choice, then forward again.
  pages.GoNextPage(true);
  app.Frames(1);
  EXPECT_EQ(app.Scene(), "ChooseGame");
  pages.GoNextPage(false);
  app.Frames(1);
  EXPECT_EQ(app.Scene(), "ChooseCharacters");
  pages.GoNextPage(true);
  app.Frames(1);
  // The chosen game is stored before moving on, because it decides where the loading page leads
  // later: HORSE ends in the scene "Game06".
  pages.SetInformation<EGame>(EGame::HORSE);
  pages.GoNextPage(true);
  app.Frames(2);
  // The option page opens and leaves at once for its list chooser, in the same scene.
  EXPECT_EQ(app.Scene(), "ChooseOpition");
  EXPECT_EQ(app.Current(), EPage::CHOOSE_LIST);
  // Editor and back.
  pages.GoTargetPage(EPage::EDITOR_OPTIONS);
  // No frame is stepped here: the editor and the list chooser share a scene, so the current page
  // changes within the call.
  EXPECT_EQ(app.Current(), EPage::EDITOR_OPTIONS);
  pages.GoNextPage(false);
  EXPECT_EQ(app.Current(), EPage::CHOOSE_LIST);
  // A list is chosen: the loading page, then the chosen game, by the option process that
  // outlived its page.
  pages.SetInformation<int>(3);
  pages.GoNextPage(true);
  app.Frames(2);
  EXPECT_EQ(app.Scene(), "Loading");
  EXPECT_EQ(app.Reg().DataManager()->GetInfo<ELoad>(), ELoad::ENTER_GAME);
  // The loading time lies between 0.4 and 0.6 seconds, as a later test pins down, so this wait is
  // long enough to reach the game.
  app.Seconds(0.6f);
  EXPECT_EQ(app.Scene(), "Game06");
  EXPECT_EQ(app.Current(), EPage::GAME_HORSE);
  // Back from a game: the game choice.
  pages.GoNextPage(false);
  app.Frames(2);
  EXPECT_EQ(app.Scene(), "ChooseGame");
}

// Both toolbar commands must take the same road out of a game, so the test runs once for each,
// with a new app each time.
TEST(PageFlow, HomeAndNextFromAGameLeadThroughLoadingToTheCharacters) {
  for (EToolBar command : {EToolBar::HOME, EToolBar::NEXT}) {
    AppFixture app;
    app.prefs.SetInt("FirstPlayAPPKey", 0);
    app.Start();
    // The game scene is opened directly, without the pages before it; the current page must still
    // follow from the scene name.
    app.world.LoadSceneNow("Game03");
    app.Frames(1);
    ASSERT_EQ(app.Current(), EPage::GAME_MAGIC_LAMP);
    app.Pages().ChangeBackGround(app.Reg().m_PublicPack()->GetSprite("Character_base"));
    app.Pages().SetToolbarCommand(command);
    app.Frames(2);
    EXPECT_EQ(app.Scene(), "Loading");
    // This value decides what follows the loading page: GAME leads to the characters, whereas
    // ENTER_GAME leads into the chosen game.
    EXPECT_EQ(app.Reg().DataManager()->GetInfo<ELoad>(), ELoad::GAME);
    // The loading page sits on its own layer.
    EXPECT_EQ(app.Reg().Loader()->m_Canvas->SortingOrder(), static_cast<int>(ELayerName::LOADING));
    app.Seconds(0.6f);
    EXPECT_EQ(app.Scene(), "ChooseCharacters");
    EXPECT_EQ(app.Reg().DataManager()->GetInfo<ELoad>(), ELoad::GAME);
  }
}

TEST(PageFlow, LeavingLoadingThroughTheSceneProcessHidesTheBackgroundFirst) {
  AppFixture app;
  app.prefs.SetInt("FirstPlayAPPKey", 0);
  app.Start();
  auto& pages = app.Pages();
  // The kind of loading must be stored before the scene opens, since the loading page takes its
  // next goal from it.
  pages.SetInformation<ELoad>(ELoad::GAME);
  app.world.LoadSceneNow("Loading");
  app.Frames(1);
  ASSERT_NE(pages.BackGround(), nullptr);
  pages.ChangeBackGround(app.Reg().m_PublicPack()->GetSprite("Character_base"));
  ASSERT_TRUE(pages.BackGround()->GetNode().ActiveSelf());
  // Not before the loading time has passed.
  app.Seconds(0.4f);
  EXPECT_EQ(app.Scene(), "Loading");
  // Together with the 0.4 seconds above this makes 0.6, which is past the loading time.
  app.Seconds(0.2f);
  EXPECT_EQ(app.Scene(), "ChooseCharacters");
  // The character page turned the background on again for itself; the loader had hidden it.
  EXPECT_TRUE(pages.BackGround()->GetNode().ActiveSelf());
}

TEST(PageFlow, BackOnTheCharacterPageShowsTheToastAndQuitsOnlyWithinOneAndAHalfSeconds) {
  AppFixture app;
  app.prefs.SetInt("FirstPlayAPPKey", 0);
  app.Start();
  app.Seconds(2);
  auto& pages = app.Pages();
  // The page manager hands out an interface. The cast reaches the view behind it and gives null if
  // the view is of another type or absent, hence the check below.
  auto* toast = dynamic_cast<View::NotificationView*>(pages.GetNotification());
  ASSERT_NE(toast, nullptr);
  pages.SetToolbarCommand(EToolBar::BACK);
  EXPECT_TRUE(toast->ToastShown());
  EXPECT_FALSE(app.world.QuitRequested());
  // 1.6 seconds exceed the limit of 1.5, so the toast has gone and the next press counts as a
  // first one.
  app.Seconds(1.6f);
  EXPECT_FALSE(toast->ToastShown());
  pages.SetToolbarCommand(EToolBar::BACK);  // 1.6 s later: toast again, no quit
  EXPECT_TRUE(toast->ToastShown());
  EXPECT_FALSE(app.world.QuitRequested());
  // One second after the second press the limit is still running, so the third press asks to quit.
  app.Seconds(1.0f);
  pages.SetToolbarCommand(EToolBar::BACK);  // within 1.5 s: quit
  EXPECT_TRUE(app.world.QuitRequested());
  // Quitting is only a request to the world; the scene stays as it is.
  EXPECT_EQ(app.Scene(), "ChooseCharacters");
}

// The second request does not prolong the toast. It is asked for at 0 and at 1.0 seconds, and at
// 1.6 it must be gone; a restarted countdown of 1.5 would have kept it until 2.5.
TEST(PageFlow, ToastAskedTwiceGoesWithTheFirstCountdown) {
  AppFixture app;
  app.prefs.SetInt("FirstPlayAPPKey", 0);
  app.Start();
  auto* toast = dynamic_cast<View::NotificationView*>(app.Pages().GetNotification());
  toast->ShowToast();
  app.Seconds(1.0f);
  toast->ShowToast();
  app.Seconds(0.6f);
  EXPECT_FALSE(toast->ToastShown());
}

TEST(PageFlow, MovesNoProcessAcceptsDoNothing) {
  AppFixture app;
  app.prefs.SetInt("FirstPlayAPPKey", 0);
  app.Start();
  auto& pages = app.Pages();
  app.world.LoadSceneNow("ChooseOpition");
  // The option page moved itself to the list chooser; from the option scene proper, next
  // and back do nothing.
  pages.SetInformation<EPage>(EPage::CHOOSE_OPTION);
  // Both directions are tried in a row, and the frames after them give a wrongly accepted move
  // time to show.
  pages.GoNextPage(true);
  pages.GoNextPage(false);
  app.Frames(2);
  EXPECT_EQ(app.Scene(), "ChooseOpition");
  EXPECT_EQ(app.Current(), EPage::CHOOSE_OPTION);
  // Again on the toolbar restarts the current page.
  pages.SetToolbarCommand(EToolBar::AGAIN);
  // The cast relies on the fixture building its pages as TestPage, which counts its restarts.
  EXPECT_EQ(static_cast<testing_support::TestPage*>(pages.CurrentView())->restarts, 1);
}

TEST(PageFlow, PagesGetTheirPerFrameCallUntilTheyGo) {
  AppFixture app;
  app.prefs.SetInt("FirstPlayAPPKey", 0);
  app.Start();
  auto* page = static_cast<testing_support::TestPage*>(app.Pages().CurrentView());
  ASSERT_NE(page, nullptr);
  // The page may have been updated during the start, so only the difference is compared: 3 frames
  // must add exactly 3 calls.
  int before = page->updates;
  app.Frames(3);
  EXPECT_EQ(page->updates, before + 3);
  // Every page plays the welcome music with its own pack's clip.
  EXPECT_EQ(app.Reg().DataManager()->GetInfo<EAudio>(), EAudio::BGM_WELCOME);
}

TEST(Registry, OneRegistryOneRootOneEventSystem) {
  AppFixture app;
  SingletonManager& a = SingletonManager::Instance();
  SingletonManager& b = SingletonManager::Instance();
  EXPECT_EQ(&a, &b);
  app.Start();
  // A further scene is loaded so that a second root or event system created by a scene change
  // would be counted below.
  app.world.LoadSceneNow("ChooseGame");
  int roots = 0, eventSystems = 0;
  // The comparison adds 1 for a node with that name and 0 for others.
  for (engine::Node* r : app.world.RootNodes()) roots += r->Name() == "DontDestoryRoot";
  for (engine::Node* child : a.DontDestoryRoot()->Children())
    eventSystems += child->Name() == "EventSystem";
  EXPECT_EQ(roots, 1);
  EXPECT_EQ(eventSystems, 1);
  EXPECT_NE(a.DontDestoryRoot()->Find("UpdateManager"), nullptr);
  // The dispatcher was made before the tween driver, so it updates first in every frame.
  auto children = a.DontDestoryRoot()->Children();
  // Gives the position of the named child. A missing name gives the number of children, one past
  // the last position.
  auto at = [&](const char* name) {
    return std::find_if(children.begin(), children.end(),
                        [&](engine::Node* n) { return n->Name() == name; }) -
           children.begin();
  };
  EXPECT_LT(at("UpdateManager"), at("UIAnimatorManager"));
  // Together with the line above this proves that both nodes exist: a missing one would stand at
  // children.size() and break one of the two comparisons.
  EXPECT_LT(at("UIAnimatorManager"), static_cast<long>(children.size()));
  EXPECT_NE(a.DontDestoryRoot()->Find("AudioObject/Audio_BackGround"), nullptr);
}

TEST(Registry, PacksAreLoadedOnceAndMissingOnesWarnEveryTime) {
  AppFixture app;
  auto* res = app.Reg().ResourceManager();
  // The size of the list is the measure for loading: neither asking for a known pack again nor
  // asking for an unknown one may make it grow.
  size_t before = res->m_ListPack().size();
  ResourcePack* pub = res->GetResourcePack("Public");
  EXPECT_EQ(pub, app.Reg().m_PublicPack());
  EXPECT_EQ(res->m_ListPack().size(), before);
  engine::LogCapture log;
  EXPECT_EQ(res->GetResourcePack("NoSuchPack"), nullptr);
  EXPECT_EQ(res->GetResourcePack("NoSuchPack"), nullptr);
  // A missing pack is not remembered, so two requests leave two warnings.
  EXPECT_EQ(log.Count("查無 NoSuchPack 的資源包"), 2);
  EXPECT_EQ(res->m_ListPack().size(), before);
  // Asking for a list keeps one slot per name, with an empty sprite for an unknown one, so
  // positions still match the names. It logs nothing, unlike the request for a single name below.
  auto sprites = pub->GetSprite(std::vector<std::string>{"Card01", "NoSuchSprite", "Card02"});
  ASSERT_EQ(sprites.size(), 3u);
  EXPECT_TRUE(sprites[0]);
  EXPECT_FALSE(sprites[1]);
  EXPECT_TRUE(sprites[2]);
  EXPECT_EQ(log.Count("查無物件名稱"), 0);
  EXPECT_FALSE(pub->GetSprite("NoSuchSprite"));
  EXPECT_TRUE(log.Contains("資源包: Public, 查無物件名稱: NoSuchSprite"));
}

TEST(Registry, SetLayerWithoutCanvasLogsAndChangesNothing) {
  AppFixture app;
  engine::LogCapture log;
  // With no canvas the call must return after the message instead of using the null pointer.
  app.Reg().ILayerManager()->SetLayer(nullptr, ELayerName::TOOLBAR);
  EXPECT_TRUE(log.Contains("要把程式設定在Canvas上"));
}

TEST(Registry, LoadingWordWrapsToZeroTheFrameAfterItIsFull) {
  AppFixture app;
  app.world.LoadSceneNow("Loading");
  auto* loading = app.world.FindFirstObjectOfType<Loading>();
  ASSERT_NE(loading, nullptr);
  // Starting just below full, one frame is enough to reach 1, where the value is held. The return
  // to 0 comes a frame later, so the full word is visible for one frame.
  loading->word->SetFillAmount(0.98f);
  app.Frames(1);
  EXPECT_FLOAT_EQ(loading->word->FillAmount(), 1.0f);
  app.Frames(1);
  EXPECT_FLOAT_EQ(loading->word->FillAmount(), 0.0f);
}

}  // namespace
