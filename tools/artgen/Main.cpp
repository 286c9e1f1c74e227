// dilly-artgen ASSETS_DIR: writes every generated picture under ASSETS_DIR.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "Catalog.h"

#include "../common/WriteIfChanged.h"

namespace fs = std::filesystem;

namespace {

using toolkit::ReadAll;
using toolkit::WriteIfChanged;

// The desktop icon as a PNG, rasterised by the same SVG reader the app uses.
bool WriteIconPng(const std::string& svg, const fs::path& png) {
  // SDL reads the string's memory without copying it, so `svg` has to outlive the load. The 1
  // passed to IMG_Load_RW closes rw even when decoding fails.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_Load_RW(rw, 1),
                                                                   SDL_FreeSurface);
  if (!surface) {
    std::fprintf(stderr, "dilly-artgen: icon: %s\n", IMG_GetError());
    return false;
  }
  fs::create_directories(png.parent_path());
  // Saving beside the target and renaming afterwards keeps a failed save from damaging the PNG
  // already there.
  const fs::path tmp = png.string() + ".tmp";
  if (IMG_SavePNG(surface.get(), tmp.string().c_str()) != 0) {
    std::fprintf(stderr, "dilly-artgen: %s: %s\n", tmp.c_str(), IMG_GetError());
    return false;
  }
  // Equal bytes leave the existing file untouched, so its modification time does not change.
  if (fs::exists(png) && ReadAll(png) == ReadAll(tmp)) {
    fs::remove(tmp);
  } else {
    fs::rename(tmp, png);
  }
  return true;
}

}  // namespace

// Exit code 2 means wrong usage, 1 a failed write or an exception, such as one thrown by the
// filesystem calls. The first failure ends the run, and pictures written before it stay in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dilly-artgen ASSETS_DIR\n");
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
