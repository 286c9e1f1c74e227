#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/Kit.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/PictureRaster.h"
#include "engine/Renderer.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TempDir;
using testing_support::TestWorld;

namespace {

void Write(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A red picture; its raster, where one is written, is blue, so the test sees which was used.
const std::string kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'><rect width='30' height='20' "
    "fill='#FF0000'/></svg>";

std::string BluePng(const TempDir& dir, int w, int h) {
  auto blue = Sprite::CreateBlank("blue", w, h);
  blue->Fill(Color(0, 0, 1, 1));
  const std::string path = dir.File("blue.png");
  EXPECT_TRUE(blue->SavePng(path));
  return ReadBytes(path);
}

struct RasterCase {
  const char* what;
  int raster;  // 0 none, 1 good, 2 named for other bytes, 3 garbage, 4 cut short
  bool blue;
  bool warns;
};

TEST(PictureRaster, AStoredRasterIsUsedOnlyWhileItMatchesItsSvgAndIsWhole) {
  const RasterCase cases[] = {
      {"no raster", 0, false, false},
      {"matching raster", 1, true, false},
      {"raster of another version of the svg", 2, false, false},
      {"garbage under the right name", 3, false, true},
      {"raster cut short", 4, false, true},
  };
  for (const RasterCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string pack = dir.File("packs/P");
    Write(pack + "/sprites/Sub/Flag.svg", kSvg);
    const std::string png = BluePng(dir, 30, 20);
    const std::string key = c.raster == 2 ? RasterKey(kSvg + " ") : RasterKey(kSvg);
    const std::string at = RasterPath(pack, "Sub/Flag", key).string();
    if (c.raster == 1 || c.raster == 2) Write(at, png);
    if (c.raster == 3) Write(at, "\x89PNG but not really a picture at all");
    if (c.raster == 4) Write(at, png.substr(0, png.size() / 2));
    LogCapture log;
    Assets assets(dir.Path());
    auto flag = assets.FindPack("P")->FindSprite("Sub/Flag");
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->Width(), 30);
    EXPECT_EQ(flag->Height(), 20);
    // Drawn through a renderer, then read back after the upload let the pixels go.
    auto renderer = Renderer::CreateHeadless();
    TestWorld tw;
    Node* canvas = content::MakeCanvas(tw.world, "c", 0);
    content::MakeImage(*canvas, "flag", content::Place::Center({0, 0}, {30, 20}), flag);
    tw.world.Step();
    renderer->Render(tw.world);
    const Color drawn = renderer->Capture()->GetPixel(360, 640), read = flag->GetPixel(15, 10);
    for (const Color& px : {drawn, read}) {
      EXPECT_NEAR(px.b, c.blue ? 1.0f : 0.0f, 0.02f);
      EXPECT_NEAR(px.r, c.blue ? 0.0f : 1.0f, 0.02f);
    }
    EXPECT_EQ(log.Contains("damaged") || log.Contains("no usable size"), c.warns);
  }
}

// The gallery's way: a picture drawn for the box it is shown in, never above its own size.
TEST(PictureRaster, APictureFittedToABoxIsDrawnAtThatSizeAndKeepsItsShape) {
  TempDir dir;
  Write(dir.File("packs/P/sprites/Flag.svg"), kSvg);
  Assets assets(dir.Path());
  Pack* pack = assets.FindPack("P");
  auto small = pack->FindSpriteFitting("Flag", {15, 15});
  ASSERT_TRUE(small);
  EXPECT_EQ(small->Width(), 15);
  EXPECT_EQ(small->Height(), 10);
  EXPECT_EQ(pack->FindSpriteFitting("Flag", {15, 15}), small);
  auto renderer = Renderer::CreateHeadless();
  ASSERT_NE(renderer->Sdl(), nullptr);
  ASSERT_NE(small->TextureFor(renderer->Sdl(), std::make_shared<const int>(0)), nullptr);
  EXPECT_NEAR(small->GetPixel(14, 9).r, 1.0f, 0.02f);  // decoded again at the fitted size
  auto whole = pack->FindSpriteFitting("Flag", {300, 300});
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->Width(), 30);
  EXPECT_EQ(whole, pack->FindSprite("Flag"));
}

// SDL frees a renderer's textures with it; a sprite that outlives the renderer must not
// free its texture again (it did, and crashed once the freed memory was handed back).
TEST(PictureRaster, ASpriteOutlivingItsRendererLeavesTheFreedTextureAlone) {
  auto pic = Sprite::CreateBlank("p", 16, 16);
  ASSERT_TRUE(pic);
  pic->Fill(Color(0, 1, 0, 1));
  {
    auto first = Renderer::CreateHeadless();
    TestWorld tw;
    Node* canvas = content::MakeCanvas(tw.world, "c", 0);
    content::MakeImage(*canvas, "p", content::Place::Center({0, 0}, {16, 16}), pic);
    tw.world.Step();
    first->Render(tw.world);
  }
  SDL_ClearError();
  // A later renderer gets its own texture, even at the first one's address.
  auto second = Renderer::CreateHeadless();
  TestWorld tw;
  Node* canvas = content::MakeCanvas(tw.world, "c", 0);
  content::MakeImage(*canvas, "p", content::Place::Center({0, 0}, {16, 16}), pic);
  tw.world.Step();
  second->Render(tw.world);
  EXPECT_NEAR(second->Capture()->GetPixel(360, 640).g, 1.0f, 0.02f);
  second.reset();
  pic.reset();
  EXPECT_STREQ(SDL_GetError(), "");
}

}  // namespace
