// One function per pack: the pictures the generator draws for it. Catalog.cpp lists them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "../Catalog.h"
#include "../Kit.h"

namespace artgen::packs {

// Appends one sprite of a pack.
void AddSprite(std::vector<Asset>& out, const std::string& pack, const std::string& name,
               std::string svg);

// The mascots, the shared interface kit and the app icon.
std::vector<Asset> Public();
// The dart wheel: tent, wheel, darts, the mascots holding and cheering with a dart.
std::vector<Asset> Game01();
// The lottery machine: stage, drum frames, balls, panels, the mascots as carnival hosts.
std::vector<Asset> Game02();
// The magic lamp: night sky, each mascot's lamp, rubbing, smoke, the mascots as genies.
std::vector<Asset> Game03();
// The paper reels: temple, reels, the token's faces, the god costume.
std::vector<Asset> Game04();
// The disc between candles: room, candles, board, disc, smoke, the charm costume.
std::vector<Asset> Game05();
// The horse race: track pieces, ten horses, the announcer costume, the ranking board.
std::vector<Asset> Game06();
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
