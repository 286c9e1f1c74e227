/*
 * Reads a narrow range of PNGs in one pass and writes PNGs through libpng. Reading has two steps:
 * the chunks are walked and the joined image data inflated into a raw buffer, then each row is
 * unfiltered there and copied, or expanded through the palette, to the destination. The second
 * step relies on the sizes and palette the first one checked, so it runs only after the first
 * succeeds. The two public readers share both steps and differ in who supplies the pixel memory.
 */
#include "engine/PngFile.h"

#include <SDL.h>
#include <libdeflate.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/PictureSize.h"

namespace engine {

namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
struct DecompressorDeleter {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

// What the header and the palette chunks say.
struct PngInfo {
  std::uint32_t width = 0, height = 0;
  int colorType = 6;                   // 6: RGBA; 3: 8-bit indices into the palette
  std::vector<std::uint32_t> palette;  // RGBA bytes in memory order, alpha from tRNS (else opaque)
  // Bytes per pixel in the file's rows, which the filters work on; the output has 4 bytes per
  // pixel in both cases.
  size_t Bpp() const { return colorType == 3 ? 1 : 4; }
};

// Undoes one row's filter in place; `prior` is the row above (zeros for the first).
bool Unfilter(int filter, unsigned char* row, const unsigned char* prior, size_t length,
              size_t kBpp) {
  // Filters store differences modulo 256, so the casts back to unsigned char wrap on purpose.
  // Going left to right matters: row[i - kBpp] must already be restored when it is used.
  switch (filter) {
    case 0:
      return true;
    case 1:
      // The first pixel has no left neighbour and stays as stored.
      for (size_t i = kBpp; i < length; ++i)
        row[i] = static_cast<unsigned char>(row[i] + row[i - kBpp]);
      return true;
    case 2:
      for (size_t i = 0; i < length; ++i) row[i] = static_cast<unsigned char>(row[i] + prior[i]);
      return true;
    case 3:
      for (size_t i = 0; i < length; ++i) {
        // The sum is an int, so it does not wrap before halving: 200 and 100 average to 150.
        const int left = i >= kBpp ? row[i - kBpp] : 0;
        row[i] = static_cast<unsigned char>(row[i] + ((left + prior[i]) >> 1));
      }
      return true;
    case 4:
      for (size_t i = 0; i < length; ++i) {
        const int a = i >= kBpp ? row[i - kBpp] : 0;
        const int b = prior[i];
        const int c = i >= kBpp ? prior[i - kBpp] : 0;
        const int p = a + b - c;
        const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        // Picks the neighbour nearest to a + b - c, ties going to a, then b, as the encoder did.
        // With a = 50, b = 60, c = 52 the estimate is 58, the distances are 8, 2 and 6, and b is
        // taken.
        const int predicted = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
        row[i] = static_cast<unsigned char>(row[i] + predicted);
      }
      return true;
    default:
      return false;
  }
}

// Walks the chunks and inflates the pixels; `raw` then holds each row with its filter byte.
bool InflateRgbaPng(std::string_view bytes, PngInfo& png, std::vector<unsigned char>& raw) {
  std::uint32_t& width = png.width;
  std::uint32_t& height = png.height;
  std::vector<unsigned char> alphas;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // 25 bytes is a whole IHDR chunk: length, type, 13 bytes of body and checksum.
  if (bytes.size() < 8 + 25 || std::memcmp(data, kSignature, 8) != 0) return false;
  size_t at = 8;
  std::string compressed;
  bool header = false, ended = false;
  // A chunk has 12 bytes around its body. Having them in range also keeps the subtraction in the
  // length check from going below zero.
  while (!ended && at + 12 <= bytes.size()) {
    const std::uint32_t length = BigEndian32(data + at);
    const char* type = bytes.data() + at + 4;
    // Compared with what remains, not added to the position, so a huge length cannot overflow.
    if (length > bytes.size() - at - 12) return false;
    const unsigned char* body = data + at + 8;
    if (std::memcmp(type, "IHDR", 4) == 0) {
      // 8-bit, colour type 6 (RGBA) or 3 (palette), deflate, adaptive filters, not interlaced.
      if (header || length != 13 || body[8] != 8 || (body[9] != 6 && body[9] != 3) ||
          body[10] != 0 || body[11] != 0 || body[12] != 0)
        return false;
      width = BigEndian32(body);
      height = BigEndian32(body + 4);
      png.colorType = body[9];
      header = true;
    } else if (std::memcmp(type, "PLTE", 4) == 0) {
      // One palette at most, after the header, in whole 3-byte entries; 256 is all an 8-bit index
      // can reach.
      if (!header || png.colorType != 3 || !png.palette.empty() || length == 0 || length % 3 != 0 ||
          length > 3 * 256)
        return false;
      for (std::uint32_t i = 0; i < length; i += 3) {
        const unsigned char rgba[4] = {body[i], body[i + 1], body[i + 2], 255};
        std::uint32_t v;
        // Copying bytes keeps the R, G, B, A order in memory whatever the machine's byte order.
        std::memcpy(&v, rgba, 4);
        png.palette.push_back(v);
      }
    } else if (std::memcmp(type, "tRNS", 4) == 0) {
      // Alphas of the first palette entries, after the palette.
      if (png.colorType != 3 || png.palette.empty() || length > png.palette.size()) return false;
      alphas.assign(body, body + length);
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      if (!header) return false;
      // The IDAT chunks are pieces of a single zlib stream and may split it anywhere, so they are
      // joined before inflating.
      compressed.append(reinterpret_cast<const char*>(body), length);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      ended = true;
    } else if ((type[0] & 0x20) == 0) {
      // Bit 0x20 makes the first letter lower case, which marks a chunk as optional: tEXt is
      // skipped, an unknown upper-case type ends the read.
      return false;  // a critical chunk this reader does not know (a palette, say)
    }
    at += 12 + length;
  }
  // The sides are bounded before the buffer is sized, which keeps it to (4096 * 4 + 1) * 4096
  // bytes at most.
  if (!ended || width == 0 || height == 0 || width > static_cast<std::uint32_t>(kMaxPictureSide) ||
      height > static_cast<std::uint32_t>(kMaxPictureSide) ||
      (png.colorType == 3 && png.palette.empty()))
    return false;
  // Palette entries beyond the listed alphas keep 255.
  for (size_t i = 0; i < alphas.size(); ++i)
    reinterpret_cast<unsigned char*>(&png.palette[i])[3] = alphas[i];
  const size_t stride = size_t{width} * png.Bpp();
  // One extra byte per row holds its filter: a 2 x 2 RGBA picture takes (8 + 1) * 2 = 18 bytes.
  raw.resize((stride + 1) * height);
  std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> inflater(
      libdeflate_alloc_decompressor());
  // Too much data fails in the inflater; too little succeeds there and is caught by comparing this
  // count with the buffer size.
  size_t got = 0;
  if (!inflater ||
      libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), raw.data(),
                                 raw.size(), &got) != LIBDEFLATE_SUCCESS ||
      got != raw.size())
    return false;
  return true;
}

bool UnfilterInto(std::vector<unsigned char>& raw, const PngInfo& png, unsigned char* pixels,
                  size_t pitch) {
  const size_t stride = size_t{png.width} * png.Bpp();
  const std::vector<unsigned char> zeros(stride, 0);
  const unsigned char* prior = zeros.data();
  for (std::uint32_t y = 0; y < png.height; ++y) {
    unsigned char* row = raw.data() + y * (stride + 1);
    if (!Unfilter(row[0], row + 1, prior, stride, png.Bpp())) return false;
    // The destination's pitch may be larger than the row, so rows are placed by pitch and not
    // packed.
    unsigned char* out = pixels + size_t{y} * pitch;
    if (png.colorType == 3) {
      for (size_t x = 0; x < stride; ++x) {
        const unsigned char index = row[1 + x];
        if (index >= png.palette.size()) return false;  // an index past the palette: damaged
        std::memcpy(out + x * 4, &png.palette[index], 4);
      }
    } else {
      std::memcpy(out, row + 1, stride);
    }
    // The next row needs this one unfiltered but still in file form, so it points into raw and not
    // at the expanded output.
    prior = row + 1;
  }
  return true;
}
}  // namespace

SurfacePtr ReadRgbaPng(std::string_view bytes) {
  PngInfo png;
  std::vector<unsigned char> raw;
  if (!InflateRgbaPng(bytes, png, raw)) return nullptr;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(png.width), static_cast<int>(png.height), 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface || !UnfilterInto(raw, png, static_cast<unsigned char*>(surface->pixels),
                                static_cast<size_t>(surface->pitch)))
    return nullptr;
  return surface;
}

bool ReadRgbaPngInto(std::string_view bytes, int width, int height, void* pixels, int pitch) {
  PngInfo png;
  std::vector<unsigned char> raw;
  // Everything is checked before the first pixel is written. A negative width or height becomes a
  // huge unsigned value, which no accepted header matches.
  if (!pixels || pitch < width * 4 || !InflateRgbaPng(bytes, png, raw) ||
      png.width != static_cast<std::uint32_t>(width) ||
      png.height != static_cast<std::uint32_t>(height))
    return false;
  return UnfilterInto(raw, png, static_cast<unsigned char*>(pixels), static_cast<size_t>(pitch));
}

bool WritePng(SDL_Surface* rgba, const std::string& path, std::string& error) {
  // The rows go to libpng as they are, so their bytes must already be in R, G, B, A order.
  if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    error = "not an RGBA picture";
    return false;
  }
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = "cannot open for writing";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Covers both allocations, since info is also null when png is.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory";
    return false;
  }
  std::vector<png_bytep> rows(static_cast<size_t>(rgba->h));
  for (int y = 0; y < rgba->h; ++y)
    rows[static_cast<size_t>(y)] = static_cast<png_bytep>(rgba->pixels) + y * rgba->pitch;
  // Volatile because a plain local changed after setjmp has no reliable value once longjmp returns
  // there.
  volatile bool ok = false;
  // libpng reports errors by longjmp; nothing with a destructor is made after this point.
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file.get());
    png_set_compression_level(png, 1);
    // A single fixed filter spares libpng from trying several on each row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgba->w), static_cast<png_uint_32>(rgba->h), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may fail to reach the disk only now, and FileCloser ignores the result of
  // fclose.
  if (std::fflush(file.get()) != 0) ok = false;
  // Closed before the removal below, as some systems refuse to delete an open file.
  file.reset();
  if (!ok) {
    error = "cannot write the picture";
    std::remove(path.c_str());
  }
  return ok;
}

}  // namespace engine
