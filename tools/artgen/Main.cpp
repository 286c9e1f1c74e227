// dilly-artgen ASSETS_DIR: writes every generated picture under ASSETS_DIR.
// dilly-artgen --web-icons DIR: writes the browser page's icons into DIR.
// dilly-artgen --rasters ASSETS_DIR: rasterises every pack's SVGs into the pack's rasters/,
// named by a hash of the SVG, and removes rasters no SVG has any more.
#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../common/WriteIfChanged.h"
#include "Catalog.h"
#include "Kit.h"
#include "engine/PictureRaster.h"

namespace fs = std::filesystem;

namespace {

using toolkit::ReadAll;
using toolkit::WriteIfChanged;

// The desktop icon as a PNG, rasterised by the same SVG reader the app uses.
bool WriteIconPng(const std::string& svg, const fs::path& png) {
  // The read-only stream points straight into `svg` without copying it, so the string must outlive
  // the load below.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  // The 1 hands the stream to SDL_image, which closes it whether or not the load succeeds, so
  // there is nothing to free on the error path.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_Load_RW(rw, 1),
                                                                   SDL_FreeSurface);
  if (!surface) {
    std::fprintf(stderr, "dilly-artgen: icon: %s\n", IMG_GetError());
    return false;
  }
  fs::create_directories(png.parent_path());
  // The temporary file sits beside its target, so the rename stays within one filesystem and
  // replaces the old icon in one step.
  const fs::path tmp = png.string() + ".tmp";
  if (IMG_SavePNG(surface.get(), tmp.string().c_str()) != 0) {
    std::fprintf(stderr, "dilly-artgen: %s: %s\n", tmp.c_str(), IMG_GetError());
    return false;
  }
  // Equal bytes leave the existing file alone, so an unchanged icon keeps its modification time.
  if (fs::exists(png) && ReadAll(png) == ReadAll(tmp)) {
    fs::remove(tmp);
  } else {
    fs::rename(tmp, png);
  }
  return true;
}

// Unfiltered rows: they inflate about three times faster than the adaptive filters' and
// these flat-coloured pictures come out no larger.
bool WriteFastPng(SDL_Surface* surface, const fs::path& path) {
  // RGBA32 means the bytes R, G, B, A in memory order on any endianness, which is the layout an
  // 8-bit PNG_COLOR_TYPE_RGBA row expects.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return false;
  std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return false;
  // With null handlers libpng prints its own error message and then jumps to the setjmp point
  // below.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Any libpng error in the calls below lands here. Both the surface and the file are owned by
  // objects built earlier, so this return releases them. Keep new objects with destructors out of
  // the stretch below, because a longjmp across them is undefined behaviour.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_set_compression_level(png, 6);
  png_set_IHDR(png, info, static_cast<png_uint_32>(rgba->w), static_cast<png_uint_32>(rgba->h), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Rows are found by pitch, since SDL may pad a row beyond its w * 4 bytes of pixels.
  for (int y = 0; y < rgba->h; ++y)
    png_write_row(png, static_cast<png_bytep>(rgba->pixels) + y * rgba->pitch);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // The flush brings out write errors still held in the buffer, such as a full disk; the fclose in
  // the deleter would discard them.
  return std::fflush(file.get()) == 0;
}

// Through a temporary sibling, so a reader never sees half a picture.
bool SavePngAtomic(SDL_Surface* surface, const fs::path& png) {
  std::error_code ec;
  fs::create_directories(png.parent_path(), ec);
  const fs::path tmp = png.string() + ".tmp";
  if (!WriteFastPng(surface, tmp)) {
    std::fprintf(stderr, "dilly-artgen: cannot write %s\n", tmp.c_str());
    return false;
  }
  fs::rename(tmp, png, ec);
  return !ec;
}

// Works pack by pack: it draws the rasters that are missing, collects the path of each one an SVG
// still needs, then deletes the other files under rasters/. A failed picture ends the run with 1
// before its pack is cleaned up, and a rerun counts the pictures already saved as unchanged.
int WriteRasters(const fs::path& root) {
  std::error_code ec;
  int written = 0, kept = 0;
  for (const auto& packEntry : fs::directory_iterator(root / "packs", ec)) {
    if (!packEntry.is_directory()) continue;
    const fs::path pack = packEntry.path(), sprites = pack / "sprites";
    // Without a sprites directory this set stays empty, so every file in the pack's rasters/
    // counts as stale.
    std::set<fs::path> wanted;
    if (fs::is_directory(sprites)) {
      for (const auto& e : fs::recursive_directory_iterator(sprites)) {
        if (!e.is_regular_file() || e.path().extension() != ".svg") continue;
        const fs::path rel = e.path().lexically_relative(sprites);
        // The name keeps its subfolder and loses its extension, with forward slashes on all
        // platforms: sprites/a/b.svg gives "a/b".
        const std::string name = (rel.parent_path() / rel.stem()).generic_string();
        const std::string svg = ReadAll(e.path());
        const fs::path png = engine::RasterPath(pack, name, engine::RasterKey(svg));
        // Recorded before the existence check, so that kept rasters survive the cleanup as well as
        // new ones.
        wanted.insert(png);
        // The key comes from the SVG's content, so a file already at this path is current and
        // needs no comparison. An edited SVG gets a different path, and its old raster becomes
        // stale.
        if (fs::is_regular_file(png)) {
          ++kept;
          continue;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        // The type is given outright, so SDL_image need not recognise the SVG from its first
        // bytes.
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            rw ? IMG_LoadTyped_RW(rw, 1, "SVG") : nullptr, SDL_FreeSurface);
        if (!surface) {
          std::fprintf(stderr, "dilly-artgen: %s: %s\n", e.path().c_str(), IMG_GetError());
          return 1;
        }
        if (!SavePngAtomic(surface.get(), png)) return 1;
        ++written;
      }
    }
    const fs::path rasters = pack / "rasters";
    if (!fs::is_directory(rasters)) continue;
    // Paths are gathered first and removed afterwards, because deleting during the walk leaves it
    // unspecified what the iterator still visits. The lookup in `wanted` compares paths as text,
    // so RasterPath and this walk must spell the same file alike.
    std::vector<fs::path> stale;
    for (const auto& e : fs::recursive_directory_iterator(rasters))
      if (e.is_regular_file() && !wanted.count(e.path())) stale.push_back(e.path());
    for (const fs::path& p : stale) fs::remove(p, ec);
  }
  std::printf("dilly-artgen: %d rasters drawn, %d unchanged, in %s\n", written, kept, root.c_str());
  return 0;
}

// The browser page's icons: the sizes phones ask for, a maskable one and the one a home
// screen shortcut takes on phones that ignore the manifest.
int WriteWebIcons(const fs::path& dir) {
  struct WebIcon {
    const char* name;
    int size;
    bool maskable;
  };
  static constexpr WebIcon kIcons[] = {{"icon-192.png", 192, false},
                                       {"icon-512.png", 512, false},
                                       {"icon-maskable-512.png", 512, true},
                                       {"apple-touch-icon.png", 180, true}};
  for (const WebIcon& icon : kIcons) {
    // The first icon that fails ends the run; those before it stay written.
    if (!WriteIconPng(artgen::kit::Icon(icon.size, icon.maskable), dir / icon.name)) return 1;
  }
  std::printf("dilly-artgen: %zu web icons in %s\n", std::size(kIcons), dir.c_str());
  return 0;
}

}  // namespace

// Exits with 0 on success, 1 when reading, drawing or writing fails, and 2 on wrong usage. Three
// arguments with an unknown option fall through to the usage text.
int main(int argc, char** argv) {
  if (argc == 3 && (std::string(argv[1]) == "--rasters" || std::string(argv[1]) == "--web-icons")) {
    const fs::path dir(argv[2]);
    // The filesystem calls made without an error code throw, and this turns them into a message
    // and exit code 1.
    try {
      return std::string(argv[1]) == "--rasters" ? WriteRasters(dir) : WriteWebIcons(dir);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "dilly-artgen: %s\n", e.what());
      return 1;
    }
  }
  if (argc != 2) {
    std::fprintf(stderr,
                 "usage: dilly-artgen ASSETS_DIR | dilly-artgen --rasters ASSETS_DIR |"
                 " dilly-artgen --web-icons DIR\n");
    return 2;
  }
  const fs::path root = fs::path(argv[1]);
  try {
    const auto assets = artgen::BuildCatalog();
    for (const artgen::Asset& a : assets) {
      if (!WriteIfChanged(root / fs::path(a.path), a.content)) {
        std::fprintf(stderr, "dilly-artgen: cannot write %s\n", a.path.c_str());
        return 1;
      }
      // The catalog holds the icon only as SVG, so its PNG is made here from the same content,
      // even when the SVG on disk was already up to date.
      if (a.path == artgen::kIconSvgPath &&
          !WriteIconPng(a.content, root / fs::path(artgen::kIconPngPath))) {
        return 1;
      }
    }
    std::printf("dilly-artgen: %zu pictures in %s\n", assets.size(), root.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dilly-artgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
