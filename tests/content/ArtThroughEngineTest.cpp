/*
 * Loads the app's sprites through the real engine and checks that they draw. The first three list
 * builders name the art by pack and AllArt joins them; one test renders each sprite alone and
 * inspects the pixels, the other opens the contact sheets and looks for a labelled slot per
 * sprite. The lists are shared, so a name added to one of the listed arrays is covered by both
 * tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "content/ArtNames.h"
#include "content/Kit.h"
#include "content/choosecharacter/ChooseCharacterArt.h"
#include "content/choosegame/ChooseGameArt.h"
#include "content/dev/ArtGallery.h"
#include "content/game01/Game01Art.h"
#include "content/game02/Game02Art.h"
#include "content/game03/Game03Art.h"
#include "content/game04/Game04Art.h"
#include "content/game05/Game05Art.h"
#include "content/game06/Game06Art.h"
#include "content/option/OptionArt.h"
#include "content/teach/TeachArt.h"
#include "core/GameCatalog.h"
#include "engine/Renderer.h"
#include "support/TestWorld.h"

namespace {

// A sprite's name together with the pack to look it up in; the name may contain a folder.
struct Named {
  std::string pack, name;
};

// What the contact sheet shows: the shared cast and kit.
std::vector<Named> GalleryArt() {
  std::vector<Named> out;
  for (const auto& c : content::kCharacterArt) {
    out.push_back({"Public", std::string(c.portrait)});
    for (auto n : c.idle) out.push_back({"Public", std::string(n)});
    for (auto n : c.talk) out.push_back({"Public", std::string(n)});
  }
  for (auto n : content::kKitSprites) out.push_back({"Public", std::string(n)});
  for (auto n : content::game01::kSprites) out.push_back({"Game01", std::string(n)});
  for (auto n : content::game02::kSprites) out.push_back({"Game02", std::string(n)});
  for (auto n : content::game03::kSprites) out.push_back({"Game03", std::string(n)});
  return out;
}

// The pre-game pages' packs; the tutorial's pictures are asked for with their folder.
std::vector<Named> PageArt() {
  std::vector<Named> out;
  auto add = [&out](std::string_view pack, const auto& names) {
    for (auto n : names) out.push_back({std::string(pack), std::string(n)});
  };
  add(content::TeachArt::PACK, content::kTeachPictures);
  add(content::ChooseCharacterArt::PACK, content::kChooseCharacterSprites);
  add(content::ChooseGameArt::PACK, content::kChooseGameSprites);
  // The choice cards are named by the catalog entries, not by an array, so the games in the
  // catalog decide which cards are checked.
  for (const GameEntry& game : GameCatalog::Instance().Entries()) {
    out.push_back({std::string(content::ChooseGameArt::PACK), game.choiceCard});
    out.push_back({std::string(content::ChooseGameArt::PACK), game.choiceCardPressed});
  }
  add(content::OptionArt::PACK, content::kOptionSprites);
  return out;
}

// The reels', the disc's and the race's packs.
std::vector<Named> LaterGameArt() {
  std::vector<Named> out;
  auto add = [&out](std::string_view pack, const auto& names) {
    for (auto n : names) out.push_back({std::string(pack), std::string(n)});
  };
  add(content::game04::kArtPack, content::game04::kGame04Art);
  add(content::game05::kArtPack, content::game05::kGame05Art);
  add(content::game06::kArtPack, content::game06::kGame06Art);
  return out;
}

std::vector<Named> AllArt() {
  std::vector<Named> out = GalleryArt();
  for (auto part : {PageArt(), LaterGameArt()}) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The size the SVG file declares for itself.
bool DeclaredSize(const std::string& path, int& w, int& h) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  std::smatch m;
  std::string text = ss.str();
  // Width must come before height in the svg tag, both as plain numbers without a unit. A file
  // that can't be opened gives an empty text, so it ends here as false too.
  if (!std::regex_search(text, m,
                         std::regex(R"(<svg[^>]*\bwidth="([0-9.]+)\"[^>]*\bheight="([0-9.]+)\")")))
    return false;
  // Rounds to the nearest pixel: a width of 120.5 becomes 121.
  w = static_cast<int>(std::lround(std::stod(m[1])));
  h = static_cast<int>(std::lround(std::stod(m[2])));
  return true;
}

TEST(ArtThroughEngine, EverySpriteLoadsAtItsNativeSizeAndDrawsAPicture) {
  testing_support::TestWorld tw;
  auto renderer = engine::Renderer::CreateHeadless();
  for (const Named& art : AllArt()) {
    SCOPED_TRACE(art.pack + "/" + art.name);
    engine::Pack* pack = tw.assets.FindPack(art.pack);
    // A missing pack or sprite ends the whole test, as the lines below dereference both; a wrong
    // size is only recorded and the loop goes on.
    ASSERT_NE(pack, nullptr);
    auto sprite = pack->FindSprite(art.name);
    ASSERT_TRUE(sprite);
    int w = 0, h = 0;
    ASSERT_TRUE(DeclaredSize(
        tw.assets.PathOf("packs/" + art.pack + "/sprites/" + art.name + ".svg"), w, h));
    EXPECT_EQ(sprite->Width(), w);
    EXPECT_EQ(sprite->Height(), h);
    // Drawn by the engine at native size in the middle of the screen.
    engine::World world;
    // A new world for each sprite, so nothing drawn earlier can add colours to the count.
    world.SetAssets(&tw.assets);
    engine::Node* canvas = content::MakeCanvas(world, "c", 0);
    auto* img = content::MakeImage(*canvas, "art", content::Place::Center({0, 0}, {1, 1}), sprite);
    // Replaces the 1 x 1 box given above; without it there would be almost nothing to sample.
    img->SetNativeSize();
    world.Step();
    renderer->Render(world);
    auto shot = renderer->Capture();
    std::set<unsigned> colours;
    // The sprite is centred at (360, 640) and the sampled area is cut to the 720 x 1280 screen. A
    // width of 200 gives x from 260 to 458 in steps of 3; a width of 900 starts at 0.
    int x0 = 360 - std::min(w, 720) / 2, y0 = 640 - std::min(h, 1280) / 2;
    for (int y = y0; y < y0 + std::min(h, 1280); y += 3)
      for (int x = x0; x < x0 + std::min(w, 720); x += 3) {
        engine::Color c = shot->GetPixel(x, y);
        // Reduces each channel to 0..15 and packs the three into one number, so slight differences
        // in shade mostly count as one colour. (1, 0.5, 0) becomes 15, 7, 0, packed as 3952.
        colours.insert((static_cast<unsigned>(c.r * 15) << 8) |
                       (static_cast<unsigned>(c.g * 15) << 4) | static_cast<unsigned>(c.b * 15));
      }
    // White and the mask are flat by design: one colour, and not the bare paper.
    if (art.name == "White" || art.name == "Mask") {
      // Pure white differs from this paper by about 0.035 in green and 0.102 in blue, 0.137 in
      // all, well over the 0.02 asked for.
      engine::Color c = shot->GetPixel(360, 640), paper = engine::Color::Hex("#FFF6E5");
      EXPECT_GT(std::fabs(c.r - paper.r) + std::fabs(c.g - paper.g) + std::fabs(c.b - paper.b),
                0.02f);
      continue;
    }
    // Paper showing around a single flat shade makes only two colours, so a picture needs at least
    // three.
    EXPECT_GT(colours.size(), 2u);
  }
}

// Each contact sheet holds every sprite of its packs under its name.
TEST(ArtThroughEngine, TheContactSheetsShowEverySpriteWithItsName) {
  const std::vector<Named> gallery = GalleryArt(), pages = PageArt(), games = LaterGameArt();
  const std::pair<const char*, const std::vector<Named>*> sheets[] = {
      {content::kArtGalleryScene, &gallery},
      {content::kPageArtGalleryScene, &pages},
      {content::kLaterGamesArtGalleryScene, &games}};
  for (const auto& [scene, art] : sheets) {
    SCOPED_TRACE(scene);
    // Each sheet gets its own world, so a slot can't be found in a sheet opened before.
    testing_support::TestWorld tw;
    content::RegisterArtGallery(tw.world);
    tw.world.LoadSceneNow(scene);
    tw.world.Step();
    for (const Named& a : *art) {
      engine::Node* slot =
          tw.world.FindNode("Canvas_ArtGallery/" + content::GallerySlotName(a.name));
      // Stops here when the slot is missing, since the label is reached through it.
      ASSERT_NE(slot, nullptr) << a.name;
      auto* label = slot->Find("Name")->GetComponent<engine::Text>();
      EXPECT_EQ(label->GetText(), a.name);
    }
  }
}

}  // namespace
