/*
 * Checks the PNG writer by reading its files back, and the fast PNG reader by comparing it with
 * SDL_image. The pictures for the reader are encoded in memory by libpng, with a chosen filter,
 * colour type and interlacing, so that reader and writer cannot agree on a shared mistake. For
 * each good picture both decoders must give the same bytes; for each unsupported or damaged one
 * the fast reader must return null.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <string>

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
  // Red and green run over the full range from 0 to 1, blue takes seven levels and alpha takes 0,
  // 0.5 and 1. A third of the pixels are therefore fully clear, and their colour has to survive as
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
      // Compared with what the first sprite gives back, not with the colour passed to SetPixel, so
      // rounding on storing is the same on both sides and exact equality is fair.
      Color a = pic->GetPixel(x, y), b = back->GetPixel(x, y);
      ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << x << "," << y;
    }
}

TEST(PngFile, AnUnwritablePlaceFailsWithAMessageAndLeavesNoFile) {
  TempDir dir;
  auto pic = Sprite::CreateBlank("p", 4, 4);
  std::string error;
  // The folder "missing" is never created, so the file cannot be opened for writing.
  std::string path = dir.File("missing/p.png");
  EXPECT_FALSE(WritePng(pic->Surface(), path, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(path));
}

// A PNG made by libpng itself, so the fast reader is checked against files it did not write.
// A palette picture has `paletteSize` colours, the first third see-through in steps, and
// indices up to `indexEnd` (past the palette when larger).
std::string EncodePng(int width, int height, int colorType, int filter, int interlace,
                      int paletteSize = 0, int indexEnd = 0) {
  // Bytes per pixel at 8 bits a channel; a palette picture stores one index for each pixel.
  const int channels =
      colorType == PNG_COLOR_TYPE_RGBA ? 4 : (colorType == PNG_COLOR_TYPE_PALETTE ? 1 : 3);
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point, where the structs are freed and an
  // empty string tells the caller that encoding failed.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t n) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), n);
      },
      nullptr);
  png_set_IHDR(png, info, width, height, 8, colorType, interlace, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, filter);
  png_set_check_for_invalid_index(png, 0);  // indices past the palette are written as asked
  std::vector<png_color> palette;
  std::vector<png_byte> alphas;
  // The casts wrap at 256: entry 10 is red 370 - 256 = 114, green 245, blue 100.
  for (int i = 0; i < paletteSize; ++i) {
    palette.push_back({static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i),
                       static_cast<png_byte>(i * i)});
    // Of 200 colours the first 66 get an alpha, rising from 0 to 82. Entries without one are
    // opaque by the PNG rules.
    if (i < paletteSize / 3) alphas.push_back(static_cast<png_byte>(i * 255 / paletteSize));
  }
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), paletteSize);
  if (!alphas.empty())
    png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
  png_write_info(png, info);
  std::vector<unsigned char> pixels(static_cast<size_t>(width * height * channels));
  for (size_t i = 0; i < pixels.size(); ++i) {
    // A repeatable pattern without long runs. For i = 12 it gives 84 + 26 + 0 = 110, a valid index
    // among 200 colours but past the end of a palette of 100.
    const size_t v = (i * 7 + (i / 5) * 13 + (i % 11) * (i % 3)) & 0xFF;
    pixels[i] = static_cast<unsigned char>(indexEnd > 0 ? v % static_cast<size_t>(indexEnd) : v);
  }
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) rows[static_cast<size_t>(y)] = &pixels[y * width * channels];
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// The reference decoder. SDL_image may return another layout, such as a palette surface, so the
// result is converted to RGBA32 to make its bytes comparable with the fast reader's.
SurfacePtr GeneralDecode(const std::string& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands the stream over to SDL_image, which closes it whether or not decoding works.
  SurfacePtr decoded(IMG_LoadTyped_RW(rw, 1, "png"));
  if (!decoded) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

TEST(PngFile, TheFastReaderGivesTheGeneralDecodersPixelsForEveryFilter) {
  struct Case {
    const char* name;
    int filter;
  };
  // With all filters allowed, libpng picks one for each row, so the last case can change filter
  // within a picture.
  for (Case c : {Case{"none", PNG_FILTER_NONE}, Case{"sub", PNG_FILTER_SUB},
                 Case{"up", PNG_FILTER_UP}, Case{"average", PNG_FILTER_AVG},
                 Case{"paeth", PNG_FILTER_PAETH}, Case{"mixed", PNG_ALL_FILTERS}})
    for (bool palette : {false, true}) {
      SCOPED_TRACE(palette ? "palette" : "rgba");
      const std::string bytes =
          palette
              ? EncodePng(23, 17, PNG_COLOR_TYPE_PALETTE, c.filter, PNG_INTERLACE_NONE, 200, 200)
              : EncodePng(23, 17, PNG_COLOR_TYPE_RGBA, c.filter, PNG_INTERLACE_NONE);
      ASSERT_FALSE(bytes.empty()) << c.name;
      SurfacePtr fast = ReadRgbaPng(bytes);
      SurfacePtr general = GeneralDecode(bytes);
      ASSERT_TRUE(fast) << c.name;
      ASSERT_TRUE(general) << c.name;
      ASSERT_EQ(fast->w, 23);
      ASSERT_EQ(fast->h, 17);
      // Row by row, because the two surfaces may pad their rows differently; only the 23 * 4 = 92
      // bytes of pixels count.
      for (int y = 0; y < 17; ++y)
        ASSERT_EQ(std::memcmp(static_cast<char*>(fast->pixels) + y * fast->pitch,
                              static_cast<char*>(general->pixels) + y * general->pitch, 23 * 4),
                  0)
            << c.name << " row " << y;
    }
}

TEST(PngFile, TheFastReaderRefusesWhatItCannotReadExactly) {
  const std::string good = EncodePng(9, 6, PNG_COLOR_TYPE_RGBA, PNG_FILTER_PAETH, 0);
  std::string badPixels = good;
  // The middle of the compressed pixels: its checksum no longer matches.
  const size_t idat = badPixels.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  // Skips the four letters of the chunk name and ten bytes of data. The length field and the other
  // chunks stay whole.
  badPixels[idat + 4 + 10] ^= 0x5A;
  struct Case {
    const char* name;
    std::string bytes;
  };
  for (const Case& c : {
           Case{"no colour channel for alpha",
                EncodePng(9, 6, PNG_COLOR_TYPE_RGB, PNG_FILTER_NONE, PNG_INTERLACE_NONE)},
           Case{"interlaced",
                EncodePng(9, 6, PNG_COLOR_TYPE_RGBA, PNG_FILTER_NONE, PNG_INTERLACE_ADAM7)},
           Case{"cut short", good.substr(0, good.size() / 2)},
           Case{"damaged pixels", badPixels},
           Case{"palette index past the palette",
                EncodePng(9, 6, PNG_COLOR_TYPE_PALETTE, PNG_FILTER_NONE, 0, 100, 256)},
           Case{"not a picture", std::string(64, 'x')},
           Case{"empty", std::string()},
       }) {
    // EncodePng returns an empty string on failure, and the reader would refuse that too. This
    // makes sure each case is refused for the reason in its name.
    if (std::string(c.name) != "empty") {
      ASSERT_GT(c.bytes.size(), 8u) << c.name;
    }
    EXPECT_FALSE(ReadRgbaPng(c.bytes)) << c.name;
  }
}

}  // namespace
