/*
 * Writes small asset folders into a temporary directory and checks what the asset store finds in
 * them. Each test writes its files first, then builds the store on the folder and asks packs for
 * sprites, texts, templates or data by name. Pictures of different sizes show which of two similar
 * files was taken. The other cases cover entries registered from code, missing or damaged files,
 * and pictures outside the packs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TempDir;

namespace {

void Write(const std::string& path, const std::string& text) {
  // The stream does not create folders, so the parents have to exist before the file is opened.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A red picture of 30 by 20. The rival files in the tests measure 5 by 5, so the width tells them
// apart.
const char* kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'><rect width='30' height='20' "
    "fill='#FF0000'/></svg>";

TEST(Assets, PacksAndAssetsAreFoundByExactName) {
  TempDir dir;
  Write(dir.File("packs/Game/sprites/Dart.svg"), kSvg);
  // Differs from the file above only in case, so the test needs a file system that keeps the two
  // apart; otherwise this write would replace Dart.svg.
  Write(dir.File("packs/Game/sprites/dart.svg"), "<svg width='5' height='5'></svg>");
  Write(dir.File("packs/Game/sprites/撲滿豬 小.svg"), kSvg);
  Write(dir.File("packs/Game/text/Words.json"), "{\"a\":1}");
  Assets assets(dir.Path());
  Pack* pack = assets.FindPack("Game");
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(assets.FindPack("game"), nullptr);
  auto dart = pack->FindSprite("Dart");
  ASSERT_TRUE(dart);
  EXPECT_EQ(dart->Width(), 30);
  EXPECT_EQ(dart->Height(), 20);
  EXPECT_EQ(pack->FindSprite("Dart").get(), dart.get());  // loaded once
  EXPECT_TRUE(pack->FindSprite("撲滿豬 小"));
  EXPECT_FALSE(pack->FindSprite("DART"));
  auto words = pack->Find<TextAsset>("Words");
  ASSERT_TRUE(words);
  EXPECT_EQ(words->Text(), "{\"a\":1}");
}

// A picture in a subfolder carries the folder in its name, so "Teach/Page1_00" and "Page1_00" are
// two sprites. The folder name alone is none.
TEST(Assets, PicturesInSubfoldersAreNamedWithTheirFolder) {
  TempDir dir;
  Write(dir.File("packs/TEACH/sprites/Teach/Page1_00.svg"), kSvg);
  Write(dir.File("packs/TEACH/sprites/Page1_00.svg"), "<svg width='5' height='5'></svg>");
  Assets assets(dir.Path());
  Pack* pack = assets.FindPack("TEACH");
  ASSERT_NE(pack, nullptr);
  auto inFolder = pack->FindSprite("Teach/Page1_00");
  ASSERT_TRUE(inFolder);
  EXPECT_EQ(inFolder->Width(), 30);
  auto top = pack->FindSprite("Page1_00");
  ASSERT_TRUE(top);
  EXPECT_EQ(top->Width(), 5);
  EXPECT_FALSE(pack->FindSprite("Teach"));
  EXPECT_FALSE(pack->FindSprite("Teach/Page1_01"));
  EXPECT_TRUE(pack->HasSprite("Teach/Page1_00"));
  const auto names = pack->SpriteNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "Teach/Page1_00"), names.end());
}

TEST(Assets, RegisteredTemplatesComeBeforeTextsAndBuildFreshTrees) {
  TempDir dir;
  Write(dir.File("packs/Public/text/Thing.txt"), "text");
  Assets assets(dir.Path());
  int built = 0;
  // The name "Thing" also exists as a text file in the pack; the registered template must be the
  // one found. The builder attaches its tree to the parent it is given.
  assets.RegisterTemplate("Public", "Thing", [&](Node& parent) {
    ++built;
    return Node::Create(parent.GetWorld(), "Thing(Clone)", &parent);
  });
  assets.RegisterData<int>("Public", "Number", 7);
  Pack* pack = assets.FindPack("Public");
  auto tpl = pack->Find<Template>("Thing");
  ASSERT_TRUE(tpl);
  World world;
  Node* parent = Node::Create(world, "p");
  tpl->Instantiate(*parent);
  tpl->Instantiate(*parent);
  // Each use runs the builder again, so two uses give two separate children rather than one shared
  // tree.
  EXPECT_EQ(built, 2);
  EXPECT_EQ(parent->ChildCount(), 2u);
  // Registered data is found only under the type it was stored with: the int 7 cannot be read as a
  // float.
  EXPECT_EQ(pack->Find<DataAsset<int>>("Number")->Value(), 7);
  EXPECT_FALSE(pack->Find<DataAsset<float>>("Number"));  // wrong type: none
}

TEST(Assets, MissingAndCorruptFilesAreLoggedAndYieldNone) {
  TempDir dir;
  // The file exists and can be found by name, but it cannot be decoded as a picture. It must end
  // like a missing sprite, plus a message with its name.
  Write(dir.File("packs/P/sprites/Broken.png"), "not a png at all");
  Assets assets(dir.Path());
  LogCapture log;
  EXPECT_EQ(assets.GetPack("Nope"), nullptr);
  EXPECT_TRUE(log.Contains("Nope"));
  Pack* p = assets.FindPack("P");
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->FindSprite("Broken"));
  EXPECT_TRUE(log.Contains("Broken"));
  EXPECT_FALSE(p->FindSprite("Absent"));
  // Names that begin with a step to the parent folder give no picture and no pack.
  EXPECT_FALSE(assets.LoadPicture("../etc/passwd"));
  EXPECT_FALSE(assets.FindPack("../P"));
}

TEST(Assets, PictureByPathOutsidePacks) {
  TempDir dir;
  Write(dir.File("Teach/page1.svg"), kSvg);
  Assets assets(dir.Path());
  // The path is relative to the assets folder and is written without the file extension.
  auto pic = assets.LoadPicture("Teach/page1");
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->Width(), 30);
  // The rectangle fills the whole picture, so a point inside it must be full red. The tolerance
  // leaves room for rounding in 8-bit colour, where one step is about 0.004.
  EXPECT_NEAR(pic->GetPixel(5, 5).r, 1.0f, 0.01f);
}

}  // namespace
