#include "content/dev/ArtGallery.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/ArtNames.h"
#include "content/Kit.h"
#include "content/choosecharacter/ChooseCharacterArt.h"
#include "content/choosegame/ChooseGameArt.h"
#include "content/option/OptionArt.h"
#include "content/teach/TeachArt.h"
#include "engine/Assets.h"

namespace content {

namespace {
constexpr int kColumns = 7;
constexpr float kCellW = 720.0f / kColumns;
constexpr float kCellH = 96;
constexpr float kPictureBox = 74;
constexpr int kLabelFont = 12;
constexpr float kTop = 8;

void BuildGallery(engine::World& w, std::initializer_list<std::string_view> packs) {
  engine::Node* canvas = MakeCanvas(w, "Canvas_ArtGallery", 1);
  MakeImage(*canvas, "Paper", Place::Stretch(), nullptr, engine::Color::Hex("#FFFFFF"))
      ->SetRaycastTarget(false);
  engine::Assets* assets = w.GetAssets();
  if (!assets) return;
  int cell = 0;
  for (std::string_view packName : packs) {
    engine::Pack* pack = assets->FindPack(std::string(packName));
    if (!pack) continue;
    std::vector<std::string> names = pack->SpriteNames();
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      auto sprite = pack->FindSprite(name);
      if (!sprite) continue;
      int col = cell % kColumns, row = cell / kColumns;
      ++cell;
      engine::Vec2 centre{kCellW * (static_cast<float>(col) + 0.5f),
                          -kTop - kCellH * (static_cast<float>(row) + 0.5f)};
      engine::Node* slot =
          MakeNode(*canvas, GallerySlotName(name), Place::At({0, 1}, centre, {kCellW, kCellH}));
      // Fit the picture into the box, keeping its shape.
      float scale = std::min(kPictureBox / static_cast<float>(sprite->Width()),
                             kPictureBox / static_cast<float>(sprite->Height()));
      engine::Vec2 size = sprite->Size() * scale;
      MakeImage(*slot, "Picture", Place::Center({0, 8}, size), sprite)->SetRaycastTarget(false);
      MakeText(*slot, "Name", Place::Center({0, -kCellH / 2 + 9}, {kCellW, 18}), name, kLabelFont);
    }
  }
}

}  // namespace

std::string GallerySlotName(std::string_view sprite) {
  std::string out(sprite);
  std::replace(out.begin(), out.end(), '/', '_');
  return out;
}

void RegisterArtGallery(engine::World& world) {
  world.RegisterScene(kArtGalleryScene, [](engine::World& w) {
    BuildGallery(w, {ArtPacks::PUBLIC, ArtPacks::DART});
  });
  world.RegisterScene(kPageArtGalleryScene, [](engine::World& w) {
    BuildGallery(w,
                 {TeachArt::PACK, ChooseCharacterArt::PACK, ChooseGameArt::PACK, OptionArt::PACK});
  });
}

}  // namespace content
