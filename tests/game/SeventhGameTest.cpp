// A game that src/ does not know, registered the way a game's folder registers itself: the
// rest of the app finds it through its record alone.
#include <gtest/gtest.h>

#include "core/PageCatalog.h"
#include "engine/Sprite.h"
#include "game/GameRig.h"
#include "game/TestGames.h"
#include "pages/PagesFixture.h"
#include "pages/choosegame/GameChoose.h"

using namespace game_test;

namespace {

// The members a seventh game would add to the enumerations.
const EGame kFake = static_cast<EGame>(EnumCount<EGame>());
// One past the last real value, so it cannot clash with an existing page.
const EPage kFakePage = static_cast<EPage>(EnumCount<EPage>());
// Built from WRONG and not from a count, so it is a free value only while WRONG is the highest
// member.
const EAudio kFakeMusic = static_cast<EAudio>(static_cast<int>(EAudio::WRONG) + 1);
constexpr const char* kFakeScene = "FakeGame";
constexpr const char* kFakePack = "FakePack";

// What the fake game's folder would hold: its registration.
void RegisterFakeGame() {
  // Scene and pack are given by name only. RegisterFakePack has to register both under the same
  // constants, or the page could not be opened.
  GameEntry game;
  game.game = kFake;
  game.page = kFakePage;
  game.scene = kFakeScene;
  game.pack = kFakePack;
  game.music = kFakeMusic;
  game.musicClip = "Fake_bgm";
  // A factory and not an object, so each call returns a new controller owned by the caller.
  game.makeController = [] { return std::make_unique<TestController>(); };
  game.minOptions = 2;
  game.maxOptions = 10;
  game.descriptionKey = "Fake_Description";
  game.historyName = "假遊戲";
  game.choiceCard = "Btn_Fake";
  game.choiceCardPressed = "Btn_Fake_pressed";
  // The entry is moved into the catalog, so game must not be read after this line.
  GameCatalog::Instance().Add(std::move(game));
  PageCatalog::Instance().Add({kFakePage, kFakeScene, kFakePack});
  // The fairness run takes its results from an OverlayReader, made anew on each call.
  Game::FairnessCatalog::Instance().Add(
      {kFake, [] { return std::make_unique<OverlayReader>(); }, false, {}, ""});
  // The name that the --fairness argument is matched against in the last test.
  Game::FairnessCatalog::Instance().AddName("fake", kFake);
}

// ... and its pack folder: its scene and its card.
void RegisterFakePack(engine::World& world, engine::Assets& assets) {
  // Only stores the builder. The canvas and the game on it are made when the scene is loaded.
  world.RegisterScene(kFakeScene, [](engine::World& w) {
    engine::Node* canvas = content::MakeCanvas(w, "Canvas_FakeGame", 1);
    canvas->AddComponent<TestGame>()->EPageSerializeField = kFakePage;
  });
  engine::Pack& pack = assets.RegisterPack(kFakePack);
  pack.AddSprite(engine::Sprite::CreateBlank("Btn_Fake", 272, 255));
  pack.AddSprite(engine::Sprite::CreateBlank("Btn_Fake_pressed", 272, 255));
}

// In the catalog for one test, out again afterwards (the catalog is the process's).
struct FakeRegistered {
  // The probe and the setup are shared by the whole process, so they are reset first. Otherwise
  // counts left by an earlier test would be added to this one's.
  FakeRegistered() {
    TheProbe() = {};
    TheSetup() = {};
    TheSetup().drawAfter = 0.1f;
    RegisterFakeGame();
  }
  // Without this, later tests in the process would still find a seventh game in the catalog.
  ~FakeRegistered() { GameCatalog::Instance().Remove(kFake); }
};

// The base order matters: FakeRegistered is built first, so the game is in the catalog before the
// app starts, and it is destroyed last, after the app has gone.
struct FakeChoiceApp : FakeRegistered, testing_support::PagesApp {
  FakeChoiceApp() : PagesApp(false) {
    RegisterFakePack(world, tw.assets);
    // A bare canvas is enough, as the test only checks that the tap leads to this scene.
    world.RegisterScene("ChooseOpition",
                        [](engine::World& w) { content::MakeCanvas(w, "Canvas_Option", 1); });
    // Confirming the character leads on to the game choice page, where the test begins.
    Tap("Canvas_ChooseCharacter/Confirm");
    Frames(1);
  }
};

struct FakeGameApp : FakeRegistered, GameRig<Game::GameView> {
  // The registration function is null because the FakeRegistered base has already registered the
  // game.
  FakeGameApp() : GameRig(kFake, nullptr, RegisterFakePack) {}
};

TEST(SeventhGame, TheGameChoicePageShowsItsCardAndATapChoosesIt) {
  FakeChoiceApp app;
  ASSERT_EQ(app.Scene(), "ChooseGame");
  auto* page = app.Find<GameChoose>();
  ASSERT_TRUE(page && page->m_Contnent);
  const auto& cards = page->m_Contnent->Children();
  ASSERT_EQ(cards.size(), GameCatalog::Instance().Entries().size());
  // The six built-in games and the fake one. The comparison above would also hold if the fake had
  // never been added.
  ASSERT_EQ(cards.size(), 7u);
  engine::Node* card = cards.back();
  EXPECT_EQ(card->Name(), EnumName(kFake)) << "after the six, in EGame order";
  auto* image = card->GetComponentInChildren<engine::Image>(true);
  ASSERT_TRUE(image && image->GetSprite());
  EXPECT_EQ(image->GetSprite()->Name(), "Btn_Fake") << "its card from its own pack";

  app.Tap(card->Name());
  app.Frames(3);
  // The tap must both store the choice for the pages that follow and change the scene.
  EXPECT_EQ(app.Reg().DataManager()->GetInfo<EGame>(), kFake);
  EXPECT_EQ(app.Scene(), "ChooseOpition");
}

TEST(SeventhGame, ItPlaysAndAnnouncesWhatItDrew) {
  FakeGameApp app;
  Game::GameView* page = app.Open(5);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Game(), kFake);
  // The setup draws after 0.1 s, so half a second covers the draw and the announcement.
  app.Seconds(0.5f);
  ASSERT_EQ(page->ResultCount(), 1);
  ASSERT_EQ(page->Drawn().size(), 1u);
  ASSERT_TRUE(app.Overlay() && app.Overlay()->AnnounceShown());
  EXPECT_EQ(app.Overlay()->m_ResultText->GetText(),
            page->Options()[static_cast<size_t>(page->Drawn()[0])]);
}

TEST(SeventhGame, TheFairnessRunFindsItByItsShortNameAndPlaysIt) {
  FakeGameApp app;
  const char* argv[] = {"dilly", "--fairness", "fake", "--plays", "300", "--options", "3"};
  Game::FairnessSettings s;
  std::string error;
  // 7 is the length of argv: the program name and three pairs of option and value.
  ASSERT_TRUE(Game::ParseFairnessArguments(7, const_cast<char**>(argv), s, error)) << error;
  ASSERT_EQ(s.game, kFake);
  app.Start();
  Game::FairnessHost host{app.world, [&app] { app.Frames(1); }};
  Game::FairnessReport r = Game::RunFairness(host, s);
  EXPECT_TRUE(r.Passed()) << r.Text(s);
  EXPECT_EQ(r.plays, 300);
  // The probe was reset when the fixture was built, so this shows one start for each play, with
  // none skipped or started twice.
  EXPECT_EQ(TheProbe().started, 300);
}

}  // namespace
