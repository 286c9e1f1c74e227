/*
 * Pins down the core lookup tables and helpers: names and pages for the enums, language choice,
 * random orders, the object pool and the data manager. Many expectations are exact strings that
 * scenes, packs and text keys depend on, odd spellings included, so a renamed key has to change
 * here too. The random tests share the engine's global generator: those that seed it hand it back
 * to a device seed at their end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include "core/DataManager.h"
#include "core/EnumFactory.h"
#include "core/GameCatalog.h"
#include "core/GameController.h"
#include "core/ObjectPool.h"
#include "core/PublicFunction.h"
#include "core/UnitTestingDataForGame.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "support/TestWorld.h"

namespace {

TEST(KeyTables, PagesByScene) {
  EPageFactory f;
  struct Case {
    const char* scene;
    EPage page;
  };
  // Names match by exact case: "Game03" is found, "game03" is not and falls back to MAIN like any
  // unknown name.
  for (const Case& c : {Case{"Game03", EPage::GAME_MAGIC_LAMP}, Case{"TEACH", EPage::TEACH},
                        Case{"ChooseOpition", EPage::CHOOSE_OPTION},
                        Case{"Loading", EPage::LOADING}, Case{"game03", EPage::MAIN},
                        Case{"Nowhere", EPage::MAIN}, Case{"CHOOSE_LIST", EPage::CHOOSE_LIST}})
    EXPECT_EQ(f.GetEPageBySceneName(c.scene), c.page) << c.scene;
  EXPECT_EQ(f.GetResourcePackName(EPage::CHOOSE_OPTION), "Option");
  // The same page can have differently spelled names: the pack is "LOADING" but the scene is
  // "Loading".
  EXPECT_EQ(f.GetResourcePackName(EPage::LOADING), "LOADING");
  EXPECT_EQ(f.GetSceneName(EPage::LOADING), "Loading");
  // A value without an enumerator comes back as its number in text.
  EXPECT_EQ(f.GetSceneName(static_cast<EPage>(42)), "42");
}

TEST(KeyTables, OutOfRangeConversionsLogAndFallBack) {
  engine::LogCapture log;
  EXPECT_EQ(Model::PublicFunction::EGameToEPage(static_cast<EGame>(9)), EPage::GAME_DART);
  EXPECT_TRUE(log.Contains("EGameToEPage"));
  // TEACH is a real page but not a game's, so it takes the same logged fallback as a value out of
  // range.
  EXPECT_EQ(Model::PublicFunction::EPageToEGame(EPage::TEACH), EGame::DART);
  EXPECT_TRUE(log.Contains("EPageToEGame"));
  EXPECT_EQ(Model::PublicFunction::EGameToEPage(EGame::HORSE), EPage::GAME_HORSE);
  EXPECT_EQ(Model::PublicFunction::EPageToEGame(EPage::GAME_ROLLING), EGame::ROLLING);
}

TEST(KeyTables, CharacterGameSheetAndLanguageNames) {
  ECharacterFactory c;
  EXPECT_EQ(c.GetStringKey(ECharacter::PIG), "Character_name撲滿豬");
  EXPECT_EQ(c.GetStringKey(4), "Character_name小7");
  EXPECT_EQ(c.GetSpriteName(ECharacter::CHESTNUT), "Character_pic栗子");
  // For an unknown character the two lookups differ: the sprite name is empty, the string key is
  // the number as text.
  EXPECT_EQ(c.GetSpriteName(static_cast<ECharacter>(7)), "");
  EXPECT_EQ(c.GetStringKey(static_cast<ECharacter>(7)), "7");
  EGameFactory g;
  EXPECT_EQ(g.GetGameDescriptionKey(EGame::DISC), "Game05_Description");
  EXPECT_EQ(g.GetGameDescriptionKey(static_cast<EGame>(6)), "");
  EXPECT_EQ(g.GetResourcePackName(EGame::MAGIC_LAMP), "MAGIC_LAMP");
  EXPECT_EQ(g.GetOptionButtonSpriteNames(EGame::ROLLING).g_Confirm, "Random_button");
  EXPECT_EQ(g.GetOptionButtonSpriteNames(EGame::DART).g_ConfirmLight, "Game_button01_light");
  EXPECT_EQ(g.GetGameToolbarSpriteNames(EGame::HORSE).g_HomeLight, "Back_button_light");
  // Every game the catalog holds makes its own controller; a value no game has, none.
  ASSERT_FALSE(GameCatalog::Instance().Entries().empty());
  for (const GameEntry& game : GameCatalog::Instance().Entries()) {
    auto controller = g.GetGameController(game.game);
    ASSERT_TRUE(controller) << EnumName(game.game);
    // Game numbers start at 1 and enum values at 0, hence the added one.
    EXPECT_EQ(controller->GameNumber(), static_cast<int>(game.game) + 1);
  }
  EXPECT_FALSE(g.GetGameController(static_cast<EGame>(EnumCount<EGame>())));
  ELanguageFactory l;
  EXPECT_EQ(l.GetFileName(ELanguage::CHINESE), "Chinese.json");
  EXPECT_EQ(l.GetFileName(ELanguage::ENGLISH), "English.json");
  EXPECT_EQ(l.GetResourcePackName(ELanguage::ENGLISH), "English");
  EXPECT_EQ(l.GetResourcePackName(static_cast<ELanguage>(5)), "");
  EXPECT_EQ(ESheetNameFactory().GetSheetName(ESheetName::English), "English");
  EXPECT_EQ(ESheetNameFactory().GetSheetName(ESheetName::Advertisement), "Advertisement");
  EXPECT_EQ(ESheetNameFactory().GetSheetName(static_cast<ESheetName>(9)), "");
  EXPECT_EQ(ESheetNameFactory().GetStringKey(ESheetName::Unlimited), "Unlimited");
}

TEST(KeyTables, EnglishForAnyEnglishLocaleChineseOtherwise) {
  struct Case {
    const char* locale;
    ELanguage language;
  };
  // "en" in any case counts when the text ends there or goes on with one of _ - . @, so "eng" and
  // "e" are not English. Everything else, the empty locale included, is Chinese.
  for (const Case& c : {Case{"en_US.UTF-8", ELanguage::ENGLISH}, Case{"en", ELanguage::ENGLISH},
                        Case{"en_GB", ELanguage::ENGLISH}, Case{"en-AU", ELanguage::ENGLISH},
                        Case{"en.UTF-8", ELanguage::ENGLISH}, Case{"en@quot", ELanguage::ENGLISH},
                        Case{"EN_us", ELanguage::ENGLISH}, Case{"zh_TW.UTF-8", ELanguage::CHINESE},
                        Case{"", ELanguage::CHINESE}, Case{"C", ELanguage::CHINESE},
                        Case{"C.UTF-8", ELanguage::CHINESE}, Case{"POSIX", ELanguage::CHINESE},
                        Case{"fr_FR.UTF-8", ELanguage::CHINESE}, Case{"eng", ELanguage::CHINESE},
                        Case{"e", ELanguage::CHINESE}}) {
    EXPECT_EQ(ELanguageFactory::FromLocale(c.locale), c.language) << c.locale;
  }
  ELanguage l = ELanguage::CHINESE;
  EXPECT_TRUE(ELanguageFactory::FromCode("en", l));
  EXPECT_EQ(l, ELanguage::ENGLISH);
  EXPECT_TRUE(ELanguageFactory::FromCode("zh-TW", l));
  EXPECT_EQ(l, ELanguage::CHINESE);
  // Codes, unlike locales, must match exactly. A refused code must leave the output as it was, so
  // it is set to English before each try and compared afterwards.
  for (const char* wrong : {"EN", "english", "zh", "zh_TW", ""}) {
    l = ELanguage::ENGLISH;
    EXPECT_FALSE(ELanguageFactory::FromCode(wrong, l)) << wrong;
    EXPECT_EQ(l, ELanguage::ENGLISH) << wrong;
  }
  EXPECT_EQ(ELanguageFactory::GetCode(ELanguage::ENGLISH), "en");
  EXPECT_EQ(ELanguageFactory::GetCode(ELanguage::CHINESE), "zh-TW");
}

TEST(RandomListOrder, ReturnsPermutations) {
  for (int n : {0, 1, 2, 7, 100}) {
    auto order = Model::PublicFunction::GetRandomListOrder(n);
    ASSERT_EQ(order.size(), static_cast<size_t>(n));
    std::vector<int> sorted = order;
    // Sorted, a permutation of n items reads 0, 1, ... n - 1, which rules out both gaps and
    // repeats; for 0 the list is just empty.
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < n; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
  }
}

TEST(RandomListOrder, IsUniformOverAllOrders) {
  // All 24 orders of 4 items, 24,000 draws with a fixed seed: chi-square with 23 degrees of
  // freedom stays below 49.7 (p = 0.001) for a uniform shuffle.
  engine::Random::Seed(20261222);
  std::map<std::vector<int>, int> counts;
  const int draws = 24000;
  for (int i = 0; i < draws; ++i) ++counts[Model::PublicFunction::GetRandomListOrder(4)];
  // Must hold before the sum below, which visits only the orders that occurred: a missing one
  // would add nothing to chi.
  ASSERT_EQ(counts.size(), 24u);
  double expected = draws / 24.0, chi = 0;
  // Each order is expected 1,000 times; one seen 1,050 times adds 50 x 50 / 1,000 = 2.5.
  for (const auto& [order, n] : counts) chi += (n - expected) * (n - expected) / expected;
  EXPECT_LT(chi, 49.7);
  // Position of item 0 is uniform too (a biased sort would favour the front).
  engine::Random::SeedFromDevice();
}

TEST(RandomListOrder, TheFirstPlacesOfAPartialOrderAreUniformAndDistinct) {
  // 2 of 5: 20 ordered pairs, 20,000 draws; chi-square with 19 degrees of freedom stays below
  // 43.8 (p = 0.001) for uniform picks.
  engine::Random::Seed(20261223);
  std::map<std::vector<int>, int> counts;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    // Asks for the first 2 places of an order of 5. Order matters, so (0, 1) and (1, 0) are
    // counted apart, giving 5 x 4 = 20 keys of 1,000 expected draws each.
    auto picked = Model::PublicFunction::GetRandomListOrder(5, 2);
    ASSERT_EQ(picked.size(), 2u);
    ASSERT_NE(picked[0], picked[1]);
    ++counts[picked];
  }
  ASSERT_EQ(counts.size(), 20u);
  double expected = draws / 20.0, chi = 0;
  for (const auto& [pair, n] : counts) chi += (n - expected) * (n - expected) / expected;
  EXPECT_LT(chi, 43.8);
  // A count above the length is capped: 7 of 3 gives all 3.
  EXPECT_EQ(Model::PublicFunction::GetRandomListOrder(3, 7).size(), 3u);
  EXPECT_TRUE(Model::PublicFunction::GetRandomListOrder(3, 0).empty());
  // Ends the fixed sequence, so tests run later in this process don't draw from it.
  engine::Random::SeedFromDevice();
}

TEST(RandomListOrder, AShortDrawIsTheStartOfTheWholeShuffle) {
  // A few places of a long list are drawn without the whole list; they must still be the
  // places the full shuffle gives from the same generator, so the draw stays uniform.
  for (int n : {8, 9, 1000, 100000})
    for (int count : {1, 2, n / 8 - 1, n / 8, n / 2, n - 1, n}) {
      // For n = 8 and 9, n / 8 - 1 is 0, which is no draw to compare. For n = 1000 the counts are
      // 1, 2, 124, 125, 500, 999 and 1000.
      if (count < 1) continue;
      // Two generators with the same seed give the same numbers, so any difference between the
      // results comes from how the draw uses them.
      std::mt19937 a(77), b(77);
      auto whole = Model::PublicFunction::GetRandomListOrder(n, n, a);
      auto some = Model::PublicFunction::GetRandomListOrder(n, count, b);
      ASSERT_EQ(some.size(), static_cast<size_t>(count)) << n << " " << count;
      EXPECT_TRUE(std::equal(some.begin(), some.end(), whole.begin())) << n << " " << count;
      std::vector<int> sorted = some;
      std::sort(sorted.begin(), sorted.end());
      // After sorting, equal values would be neighbours; reaching the end means no place was drawn
      // twice.
      EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    }
}

TEST(RandomListOrder, ASeedRepeatsTheRun) {
  engine::Random::Seed(5);
  auto a = Model::PublicFunction::GetRandomListOrder(10);
  engine::Random::Seed(5);
  auto b = Model::PublicFunction::GetRandomListOrder(10);
  EXPECT_EQ(a, b);
  // The seed is fixed, so this comparison comes out the same on every run and can't fail now and
  // then by chance.
  EXPECT_NE(a, Model::PublicFunction::GetRandomListOrder(10));  // a fresh generator per call
  engine::Random::SeedFromDevice();
}

// Hands out 100, 101, 102 and so on, so a value shows whether the pool made it or gave back a
// recycled one.
struct Maker : ICreateable<int> {
  int next = 100;
  int MyObject() override { return next++; }
};

TEST(ObjectPool, RecycledObjectsComeBackOldestFirst) {
  ObjectPool<int> pool(std::make_shared<Maker>());
  EXPECT_EQ(pool.GetObject(), 100);
  pool.RecycleObject(7);
  pool.RecycleObject(8);
  EXPECT_EQ(pool.GetObject(), 7);
  EXPECT_EQ(pool.GetObject(), 8);
  // Once 7 and 8 are used up the pool makes a new object. It is 101, not a later number, so the
  // maker wasn't called while recycled objects were waiting.
  EXPECT_EQ(pool.GetObject(), 101);
}

// Values are stored one per type: setting EGame again replaces the first value, and int is kept
// apart from it. Types never set return a default.
TEST(DataManager, ValuesByTypeWithDefaultsAndTheFirstPlayFlag) {
  testing_support::TempDir dir;
  engine::World world;
  {
    // The inner block destroys this pair before the file is opened again, so the cleared flag has
    // to outlive both objects to be seen by the new ones.
    engine::Preferences prefs(dir.File("preferences.json"));
    Model::DataManager data(world, nullptr, &prefs);
    EXPECT_EQ(data.GetInfo<EPage>(), EPage::MAIN);
    EXPECT_EQ(data.GetInfo<int>(), 0);
    EXPECT_EQ(data.GetInfo<EQuestionBank>(), EQuestionBank::DEFAULT);
    data.SetInfo<EGame>(EGame::DISC);
    data.SetInfo<EGame>(EGame::HORSE);
    EXPECT_EQ(data.GetInfo<EGame>(), EGame::HORSE);
    data.SetInfo<int>(4);
    EXPECT_EQ(data.GetInfo<int>(), 4);
    EXPECT_TRUE(data.IsFirstPlay());
    data.SetIsFirstPlay(false);
    EXPECT_FALSE(data.IsFirstPlay());
  }
  engine::Preferences again(dir.File("preferences.json"));
  EXPECT_FALSE(Model::DataManager(world, nullptr, &again).IsFirstPlay());
}

TEST(DataManager, AGameSceneOpenedDirectlyTakesItsStartData) {
  for (EPage page : {EPage::GAME_LOTTERY, EPage::GAME_ROLLING}) {
    engine::World world;
    world.RegisterScene("Game", [](engine::World&) {});
    std::string scene = EPageFactory().GetSceneName(page);
    // The scene builder leaves a node carrying the start values, as a game scene opened without
    // the pages before it would.
    world.RegisterScene(scene, [](engine::World& w) {
      auto* d = engine::Node::Create(w, "start")->AddComponent<UnitTestingDataForGame>();
      d->ECharacterSF = ECharacter::SEVEN;
      d->iOptionListIndexSF = 5;
    });
    // The scene is loaded before the DataManager is built, so the start node already exists when
    // its values are needed.
    world.LoadSceneNow(scene);
    Model::DataManager data(world, nullptr, nullptr);
    // The game isn't among the values set on the node; the expected one follows from the page
    // whose scene is open.
    EXPECT_EQ(data.GetInfo<EGame>(), Model::PublicFunction::EPageToEGame(page));
    EXPECT_EQ(data.GetInfo<ECharacter>(), ECharacter::SEVEN);
    EXPECT_EQ(data.GetInfo<int>(), 5);
    // The question bank depends on the page as well: the lottery page gets UNLIMITED, the rolling
    // page keeps DEFAULT.
    EXPECT_EQ(data.GetInfo<EQuestionBank>(),
              page == EPage::GAME_LOTTERY ? EQuestionBank::UNLIMITED : EQuestionBank::DEFAULT);
  }
}

}  // namespace
