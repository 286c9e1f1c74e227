/*
 * Compares BlendPicture with SDL's own blitter, byte for byte, on random pixels. Each case draws
 * the same picture onto two copies of one background, once with each blitter, and no row may
 * differ. A last test passes destinations in other pixel layouts, which must be refused and left
 * as they were.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "engine/SurfaceBlend.h"

using engine::BlendPicture;

namespace {

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Random pixels from a fixed seed, so a failure can be repeated.
Surface Noise(int w, int h, unsigned seed) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  std::mt19937 rng(seed);
  auto* p = static_cast<Uint8*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w * 4; ++x) p[y * s->pitch + x] = static_cast<Uint8>(rng());
  // Fully clear and fully solid pixels, alone and in runs: the cases skipped or copied.
  for (int y = 0; y < h; ++y) {
    // Bytes lie in the order red, green, blue, alpha, so offset 3 is the alpha of the first pixel
    // and 7 that of the second.
    p[y * s->pitch + 3] = 0;
    p[y * s->pitch + 7] = 255;
    // Rows 0, 3, 6 get a clear run from pixel 8 to 23, rows 1, 4, 7 a solid one, and rows 2, 5, 8
    // keep their noise.
    if (y % 3 == 2) continue;
    for (int x = 8; x < 24 && x < w; ++x) p[y * s->pitch + x * 4 + 3] = y % 3 ? 255 : 0;
  }
  return s;
}

Surface Copy(const SDL_Surface& s) {
  Surface c(SDL_CreateRGBSurfaceWithFormat(0, s.w, s.h, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < s.h; ++y)
    std::memcpy(static_cast<Uint8*>(c->pixels) + y * c->pitch,
                static_cast<const Uint8*>(s.pixels) + y * s.pitch, static_cast<size_t>(s.w) * 4);
  return c;
}

// Counts rows that differ, not pixels, and leaves out the padding at the end of a row. Both
// surfaces must have the same size.
long Differing(const SDL_Surface& a, const SDL_Surface& b) {
  long n = 0;
  for (int y = 0; y < a.h; ++y)
    n += std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                     static_cast<const Uint8*>(b.pixels) + y * b.pitch,
                     static_cast<size_t>(a.w) * 4) != 0;
  return n;
}

}  // namespace

// SDL's own blitter with the same modulation is the reference, bit for bit.
TEST(SurfaceBlend, MatchesSDLsModulatedBlitExactly) {
  // The picture is 37 x 29: at (-20, -9) 17 columns and 20 rows of it remain visible, at (40, 30)
  // 24 columns and 18 rows.
  struct Case {
    const char* name;
    SDL_Color mod;
    SDL_Point at;
    SDL_Rect area;  // within the 64 x 48 destination
  } cases[] = {
      {"tint only", {233, 224, 255, 255}, {5, 3}, {0, 0, 64, 48}},
      {"fade only", {255, 255, 255, 77}, {5, 3}, {0, 0, 64, 48}},
      {"tint and fade", {74, 59, 82, 200}, {5, 3}, {0, 0, 64, 48}},
      {"nearly clear", {255, 10, 255, 1}, {5, 3}, {0, 0, 64, 48}},
      {"hanging off the top left", {200, 255, 90, 180}, {-20, -9}, {0, 0, 64, 48}},
      {"hanging off the bottom right", {200, 255, 90, 255}, {40, 30}, {0, 0, 64, 48}},
      {"clipped to a viewport", {120, 240, 30, 140}, {5, 3}, {10, 8, 21, 17}},
  };
  Surface picture = Noise(37, 29, 1);
  Surface under = Noise(64, 48, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface ours = Copy(*under), sdl = Copy(*under);
    ASSERT_TRUE(BlendPicture(*ours, *picture, c.at, c.area, c.mod));
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(picture.get(), c.mod.r, c.mod.g, c.mod.b);
    SDL_SetSurfaceAlphaMod(picture.get(), c.mod.a);
    SDL_SetClipRect(sdl.get(), &c.area);
    // SDL writes the clipped rectangle back into this one, so it is built anew for each case.
    SDL_Rect to{c.at.x, c.at.y, picture->w, picture->h};
    ASSERT_EQ(SDL_BlitSurface(picture.get(), nullptr, sdl.get(), &to), 0);
    EXPECT_EQ(Differing(*ours, *sdl), 0);
  }
}

TEST(SurfaceBlend, RefusesALayoutItDoesNotKnow) {
  Surface picture = Noise(8, 8, 3);
  // Both layouts use four bytes a pixel like RGBA32, so pixel size alone cannot tell them apart.
  // One has no alpha, the other ten bits a colour.
  Surface noAlpha(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888));
  Surface wide(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB2101010));
  Surface before = Copy(*noAlpha);
  EXPECT_FALSE(BlendPicture(*noAlpha, *picture, {0, 0}, {0, 0, 8, 8}, {255, 0, 0, 128}));
  EXPECT_FALSE(BlendPicture(*wide, *picture, {0, 0}, {0, 0, 8, 8}, {255, 0, 0, 128}));
  EXPECT_EQ(Differing(*noAlpha, *before), 0);
}
