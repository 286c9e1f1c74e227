// One function per pack that is no game's: the pictures the generator draws for it.
// Catalog.cpp lists them; the games' packs come from their art files (GameArt.h).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "../Catalog.h"
#include "../GameArt.h"
#include "../Kit.h"

namespace artgen::packs {

// Appends one sprite of a pack.
void AddSprite(std::vector<Asset>& out, const std::string& pack, const std::string& name,
               std::string svg);

// The mascots, the shared interface kit and the app icon.
std::vector<Asset> Public();
// The tutorial's pictures, named with their folder ("Teach/Page1_00").
std::vector<Asset> Teach();
// The pre-game pages: character, game choice, option lists.
std::vector<Asset> ChooseCharacter();
std::vector<Asset> ChooseGame();
std::vector<Asset> Option();

// Collects one pack's pictures under their names.
class PackAssets {
 public:
  explicit PackAssets(std::string pack) : pack_(std::move(pack)) {}
  void Add(const std::string& name, std::string svg) {
    AddSprite(out_, pack_, name, std::move(svg));
  }
  void Add(std::vector<kit::Sprite> sprites) {
    for (kit::Sprite& s : sprites) Add(s.name, std::move(s.svg));
  }
  std::vector<Asset> Take() { return std::move(out_); }

 private:
  std::string pack_;
  std::vector<Asset> out_;
};

// The five portraits, for the pages that show the chosen mascot.
void AddPortraits(std::vector<Asset>& out, const std::string& pack);

}  // namespace artgen::packs
