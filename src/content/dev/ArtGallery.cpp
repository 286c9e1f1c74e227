#include "content/dev/ArtGallery.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/ArtNames.h"
#include "content/Kit.h"
#include "engine/Assets.h"

namespace content {

namespace {
constexpr int kColumns = 7;
constexpr float kCellW = 720.0f / kColumns;
constexpr float kCellH = 96;
constexpr float kPictureBox = 74;
constexpr int kLabelFont = 12;
constexpr float kTop = 8;
}  // namespace

namespace {

// Every sprite of the packs in a grid, each with its name under it.
void FillGallery(engine::World& w, const char* canvasName, std::vector<std::string_view> packs) {
  engine::Node* canvas = MakeCanvas(w, canvasName, 1);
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
      engine::Node* slot = MakeNode(*canvas, name, Place::At({0, 1}, centre, {kCellW, kCellH}));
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

std::string ArtGalleryScene(std::string_view pack) {
  return std::string(kArtGalleryScene) + "_" + std::string(pack);
}

void RegisterArtGallery(engine::World& world) {
  world.RegisterScene(kArtGalleryScene, [](engine::World& w) {
    FillGallery(w, "Canvas_ArtGallery", {ArtPacks::PUBLIC, ArtPacks::DART});
  });
  for (std::string_view pack : kArtGalleryGamePacks) {
    world.RegisterScene(ArtGalleryScene(pack),
                        [pack](engine::World& w) { FillGallery(w, "Canvas_ArtGallery", {pack}); });
  }
}

}  // namespace content
