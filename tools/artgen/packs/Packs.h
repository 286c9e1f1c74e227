// The pictures of each game's own pack, one function per pack.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "../Catalog.h"
#include "../Kit.h"

namespace artgen::packs {

// Collects one pack's pictures under their names.
class PackAssets {
 public:
  explicit PackAssets(std::string pack) : pack_(std::move(pack)) {}
  void Add(const std::string& name, std::string svg) {
    out_.push_back({SpritePath(pack_, name), std::move(svg)});
  }
  void Add(std::vector<kit::Sprite> sprites) {
    for (kit::Sprite& s : sprites) Add(s.name, std::move(s.svg));
  }
  std::vector<Asset> Take() { return std::move(out_); }

 private:
  std::string pack_;
  std::vector<Asset> out_;
};

std::vector<Asset> Game04();  // paper reels and the token
std::vector<Asset> Game05();  // disc between candles
std::vector<Asset> Game06();  // horse race

}  // namespace artgen::packs
