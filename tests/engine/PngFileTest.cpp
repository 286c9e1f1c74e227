/*
 * Writes sprites to PNG files, checking that pixels survive a round trip unchanged and that a
 * failed write reports an error without leaving a file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/PngFile.h"
#include "engine/Sprite.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TempDir;

namespace {

TEST(PngFile, WrittenPixelsReadBackExactly) {
  TempDir dir;
  auto pic = Sprite::CreateBlank("p", 37, 21);
  ASSERT_TRUE(pic);
  // Alpha cycles through 0, 0.5 and 1, so the colour of fully transparent pixels has to survive as
  // well.
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 37; ++x)
      pic->SetPixel(x, y, Color(x / 36.0f, y / 20.0f, (x * y % 7) / 6.0f, (x + y) % 3 / 2.0f));
  std::string error;
  ASSERT_TRUE(WritePng(pic->Surface(), dir.File("p.png"), error)) << error;
  auto back = Sprite::Load("back", dir.File("p.png"));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Width(), 37);
  ASSERT_EQ(back->Height(), 21);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 37; ++x) {
      Color a = pic->GetPixel(x, y), b = back->GetPixel(x, y);
      ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << x << "," << y;
    }
}

TEST(PngFile, AnUnwritablePlaceFailsWithAMessageAndLeavesNoFile) {
  TempDir dir;
  auto pic = Sprite::CreateBlank("p", 4, 4);
  std::string error;
  // The directory "missing" is never created, and WritePng is expected to fail rather than make
  // it.
  std::string path = dir.File("missing/p.png");
  EXPECT_FALSE(WritePng(pic->Surface(), path, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
