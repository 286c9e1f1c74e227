#include <gtest/gtest.h>

#include "app/Features.h"
#include "core/EnumFactory.h"
#include "core/GameCatalog.h"
#include "core/PublicFunction.h"
#include "support/TestWorld.h"

namespace {

// The feature list leaves no game half registered: each has its page, scene, pack, music,
// controller and a usable option range, and its scene can be built.
TEST(Features, EveryGameIsRegisteredWholeAndItsSceneExists) {
  testing_support::TestWorld tw;
  app::RegisterFeatures(tw.world, tw.assets);
  for (int i = 0; i < EnumCount<EGame>(); ++i) {
    EGame game = static_cast<EGame>(i);
    const GameEntry* entry = GameCatalog::Instance().Find(game);
    ASSERT_NE(entry, nullptr) << EnumName(game);
    EXPECT_TRUE(Model::PublicFunction::IsGamePage(entry->page)) << EnumName(game);
    EXPECT_EQ(Model::PublicFunction::EPageToEGame(entry->page), game);
    EXPECT_EQ(EPageFactory().GetSceneName(entry->page), entry->scene);
    EXPECT_EQ(EPageFactory().GetResourcePackName(entry->page), entry->pack);
    EXPECT_TRUE(tw.world.HasScene(entry->scene)) << entry->scene;
    EXPECT_FALSE(entry->musicClip.empty()) << EnumName(game);
    EXPECT_EQ(GameCatalog::Instance().FindByMusic(entry->music), entry) << EnumName(game);
    ASSERT_TRUE(entry->makeController) << EnumName(game);
    EXPECT_NE(entry->makeController(), nullptr) << EnumName(game);
    EXPECT_GE(entry->minOptions, 2) << EnumName(game);
    EXPECT_LE(entry->minOptions, entry->maxOptions) << EnumName(game);
  }
}

// Every page the flow can reach by scene has one registered.
TEST(Features, EveryPageWithASceneCanBeBuilt) {
  testing_support::TestWorld tw;
  app::RegisterFeatures(tw.world, tw.assets);
  for (EPage page : {EPage::MAIN, EPage::LOADING, EPage::TEACH, EPage::CHOOSE_CHARACTER,
                     EPage::CHOOSE_GAME, EPage::CHOOSE_OPTION})
    EXPECT_TRUE(tw.world.HasScene(EPageFactory().GetSceneName(page))) << EnumName(page);
}

}  // namespace
