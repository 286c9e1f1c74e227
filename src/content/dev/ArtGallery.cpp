#include "content/dev/ArtGallery.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/ArtNames.h"
#include "content/Kit.h"
#include "content/choosecharacter/ChooseCharacterArt.h"
#include "content/choosegame/ChooseGameArt.h"
#include "content/game04/Game04Art.h"
#include "content/game05/Game05Art.h"
#include "content/game06/Game06Art.h"
#include "content/option/OptionArt.h"
#include "content/teach/TeachArt.h"
#include "engine/Assets.h"

namespace content {

namespace {
constexpr float kLabelH = 18;
constexpr int kLabelFont = 12;
constexpr float kTop = 8;
constexpr float kWidth = 720, kHeight = 1280;

// Square cells, as many columns as it takes for every picture of the packs to fit on the page.
void BuildGallery(engine::World& w, std::initializer_list<std::string_view> packs) {
  engine::Node* canvas = MakeCanvas(w, "Canvas_ArtGallery", 1);
  MakeImage(*canvas, "Paper", Place::Stretch(), nullptr, engine::Color::Hex("#FFFFFF"))
      ->SetRaycastTarget(false);
  engine::Assets* assets = w.GetAssets();
  if (!assets) return;
  struct Entry {
    engine::Pack* pack;
    std::string name;
  };
  std::vector<Entry> entries;
  for (std::string_view packName : packs) {
    engine::Pack* pack = assets->FindPack(std::string(packName));
    if (!pack) continue;
    std::vector<std::string> names = pack->SpriteNames();
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) entries.push_back({pack, name});
  }
  int columns = 7;
  auto rowsFor = [&](int c) { return (static_cast<int>(entries.size()) + c - 1) / c; };
  while (rowsFor(columns) * (kWidth / columns) > kHeight - kTop) ++columns;
  const float cellW = kWidth / static_cast<float>(columns);
  const float cellH = std::min(cellW, 96.0f);
  const float box = std::max(cellH - kLabelH - 4, 8.0f);
  std::size_t cell = 0;
  for (const Entry& e : entries) {
    // Drawn at the size it is shown: a sheet of every picture at full size would not fit
    // in memory, and small pictures blit without scaling.
    auto sprite = e.pack->FindSpriteFitting(e.name, {box, box});
    if (!sprite) continue;
    int col = static_cast<int>(cell) % columns, row = static_cast<int>(cell) / columns;
    ++cell;
    engine::Vec2 centre{cellW * (static_cast<float>(col) + 0.5f),
                        -kTop - cellH * (static_cast<float>(row) + 0.5f)};
    engine::Node* slot =
        MakeNode(*canvas, GallerySlotName(e.name), Place::At({0, 1}, centre, {cellW, cellH}));
    // Fit the picture into the box, keeping its shape, its corner on a whole pixel.
    float scale = std::min(box / static_cast<float>(sprite->Width()),
                           box / static_cast<float>(sprite->Height()));
    // A picture drawn for the box is shown at its own size, not stretched by a rounding step.
    if (std::fabs(scale - 1) * static_cast<float>(std::max(sprite->Width(), sprite->Height())) < 1)
      scale = 1;
    engine::Vec2 size = sprite->Size() * scale;
    const float left = centre.x - size.x / 2, top = centre.y + kLabelH / 2 - 1 + size.y / 2;
    engine::Vec2 offset{std::round(left) - left, kLabelH / 2 - 1 + std::round(top) - top};
    MakeImage(*slot, "Picture", Place::Center(offset, size), sprite)->SetRaycastTarget(false);
    MakeText(*slot, "Name", Place::Center({0, -cellH / 2 + kLabelH / 2}, {cellW, kLabelH}), e.name,
             kLabelFont);
  }
}
}  // namespace

// Slot names need not be unique: Title_ribbon, for one, is named in two packs of the page gallery.
std::string GallerySlotName(std::string_view sprite) {
  std::string out(sprite);
  std::replace(out.begin(), out.end(), '/', '_');
  return out;
}

void RegisterArtGallery(engine::World& world) {
  world.RegisterScene(kArtGalleryScene, [](engine::World& w) {
    BuildGallery(w, {ArtPacks::PUBLIC, ArtPacks::DART, ArtPacks::LOTTERY, ArtPacks::LAMP});
  });
  world.RegisterScene(kPageArtGalleryScene, [](engine::World& w) {
    BuildGallery(w,
                 {TeachArt::PACK, ChooseCharacterArt::PACK, ChooseGameArt::PACK, OptionArt::PACK});
  });
  world.RegisterScene(kLaterGamesArtGalleryScene, [](engine::World& w) {
    BuildGallery(w, {game04::kArtPack, game05::kArtPack, game06::kArtPack});
  });
}

}  // namespace content
