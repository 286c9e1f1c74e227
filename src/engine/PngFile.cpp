/*
 * Feeds a surface's rows to libpng and reports success only once the bytes are flushed. Each
 * failure sets error, and the unique_ptr closes the file on every return.
 */
#include "engine/PngFile.h"

#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace engine {

namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

bool WritePng(SDL_Surface* rgba, const std::string& path, std::string& error) {
  if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    error = "not an RGBA picture";
    return false;
  }
  // This empties any file already at path; Renderer::SavePng passes a temporary sibling and
  // renames it afterwards.
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = "cannot open for writing";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory";
    return false;
  }
  std::vector<png_bytep> rows(static_cast<size_t>(rgba->h));
  // Rows are pitch bytes apart, which may be more than w * 4.
  for (int y = 0; y < rgba->h; ++y)
    rows[static_cast<size_t>(y)] = static_cast<png_bytep>(rgba->pixels) + y * rgba->pitch;
  // Changed after setjmp, so without volatile its value would be indeterminate after a longjmp.
  volatile bool ok = false;
  // libpng reports errors by longjmp; nothing with a destructor is made after this point.
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file.get());
    png_set_compression_level(png, 1);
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
  // Buffered bytes may go out only now, so a full disk can first show here.
  if (std::fflush(file.get()) != 0) ok = false;
  // Closed before the remove below, since some platforms will not delete an open file.
  file.reset();
  if (!ok) {
    error = "cannot write the picture";
    std::remove(path.c_str());
  }
  return ok;
}

}  // namespace engine
