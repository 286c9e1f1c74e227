/*
 * Registers what the disc page needs with the asset store and the world: one builder per template
 * name, the charm data of each character, and two scenes. The builders run later, each making one
 * part of the page under the parent it is given and returning that part's root node. They take
 * their sprites from the world's pack at that moment, and their positions from the pixel measures
 * in Game05Art.h, turned from y down to y up. The board, its labels and the disc share those
 * measures, so a change to the board picture moves all three together.
 */
#include "content/game05/Game05Pack.h"

#include <memory>
#include <string>

#include "content/Kit.h"
#include "content/game05/Game05Art.h"
#include "core/EnumFactory.h"
#include "core/UnitTestingDataForGame.h"
#include "engine/Assets.h"
#include "engine/EventSystem.h"
#include "engine/World.h"
#include "game/minigames/disc/Game05View.h"
#include "ui/CustomPointerEvent.h"
#include "ui/TextFont.h"

namespace content {

namespace {
using game05::Game05Sprites;
using Names = Game05View::TemplateNames;
const std::string kPack(game05::kArtPack);

// Reference pixels, origin at the screen centre, y up. The board sits between the candles;
// the disc's pointer starts on the board's lowest row, the disc below it.
constexpr engine::Vec2 kBoardPos{0, 60};
constexpr float kCandleX = 270;
constexpr engine::Vec2 kCandleSize{135, 330};
constexpr float kCandleY = 80;
constexpr float kDiscScale = 0.5f;
constexpr engine::Vec2 kGuidePos{0, -400};
constexpr engine::Vec2 kGuideSize{600, 150};
constexpr int kGuideFont = 28;
constexpr int kSlotFont = 24;
const engine::Color kCream = engine::Color::Hex("#FFF6E5");

// Gives null when the world has no assets or the pack is not found, so a builder still makes its
// node, only with a null sprite.
std::shared_ptr<engine::Sprite> Pic(engine::World& world, std::string_view name) {
  engine::Pack* pack = world.GetAssets() ? world.GetAssets()->FindPack(kPack) : nullptr;
  return pack ? pack->FindSprite(std::string(name)) : nullptr;
}

// A slot's centre relative to the board's centre, y up.
engine::Vec2 SlotCentre(int slot) {
  // Slots run left to right, then down, so slot 3 is column 1, row 1: x = 296 - 210 = 86 and y =
  // 170 - (78 + 46) = 46.
  const int col = slot % 2, row = slot / 2;
  return {static_cast<float>(game05::kBoardSlotColumnsX[col] - game05::kBoardW / 2),
          static_cast<float>(game05::kBoardH / 2 -
                             (game05::kBoardSlotFirstY + row * game05::kBoardSlotStepY))};
}

// Raycasting is turned off so that these pictures do not take pointer input meant for the disc.
engine::Node* Picture(engine::Node& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                      std::string_view sprite) {
  auto* img = MakeImage(parent, name, Place::Center(pos, size), Pic(parent.GetWorld(), sprite));
  img->SetRaycastTarget(false);
  return &img->GetNode();
}

engine::Node* BuildBackground(engine::Node& parent) {
  return Picture(parent, Names::BACKGROUND, {0, 0}, {720, 1280}, Game05Sprites::BACKGROUND);
}

engine::Node* BuildMask(engine::Node& parent) {
  // Stretched over its parent instead of given a fixed size, and inactive until other code turns
  // it on.
  auto* img =
      MakeImage(parent, Names::MASK, Place::Stretch(), Pic(parent.GetWorld(), Game05Sprites::MASK));
  img->SetRaycastTarget(false);
  img->GetNode().SetActive(false);
  return &img->GetNode();
}

engine::Node* BuildCandle1(engine::Node& parent) {
  return Picture(parent, Names::CANDLE1, {-kCandleX, kCandleY}, kCandleSize,
                 Game05Sprites::CANDLE1_1);
}

engine::Node* BuildCandle2(engine::Node& parent) {
  return Picture(parent, Names::CANDLE2, {kCandleX, kCandleY}, kCandleSize,
                 Game05Sprites::CANDLE2_1);
}

engine::Node* BuildOptionSets(engine::Node& parent) {
  engine::Node* board =
      Picture(parent, Names::OPTION_SETS, kBoardPos,
              {static_cast<float>(game05::kBoardW), static_cast<float>(game05::kBoardH)},
              Game05Sprites::BOARD);
  auto* options = board->AddComponent<Game05OptionText>();
  for (int i = 0; i < 10; ++i) {
    // The label box is the slot less 8 pixels at each side and 3 above and below, 148 x 30, which
    // keeps text off the engraved edge.
    engine::Node* n = MakeNode(
        *board, "Slot" + std::to_string(i),
        Place::Center(SlotCentre(i), {game05::kBoardSlotW - 16.0f, game05::kBoardSlotH - 6.0f}));
    auto* label = n->AddComponent<TextFont>();
    label->SetFontSize(kSlotFont);
    label->SetFitMinSize(kLeastReadableFont);
    label->SetColor(kCream);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    // Pushed in slot order, so an index into m_ArrText is also the slot number that SlotCentre
    // takes.
    options->m_ArrText.push_back(label);
  }
  return board;
}

engine::Node* BuildGuide(engine::Node& parent) {
  engine::Node* guide = Picture(parent, Names::GUIDE, kGuidePos, kGuideSize, Game05Sprites::GUIDE);
  // A child of the guide picture, so it moves with it; the box leaves 50 pixels at each side and
  // 20 above and below.
  engine::Node* n = MakeNode(*guide, "Text", Place::Center({0, 0}, {500, 110}));
  auto* label = n->AddComponent<TextFont>();
  label->SetFontSize(kGuideFont);
  label->SetColor(kCream);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);
  return guide;
}

// Does not go through Picture, which would turn off the raycasting that the disc needs for its
// pointer events.
engine::Node* BuildDisc(engine::Node& parent) {
  const engine::Vec2 size{300 * kDiscScale, 360 * kDiscScale};
  // The pointer's tip on the board's lowest row, between its two columns.
  const engine::Vec2 tip = kBoardPos + engine::Vec2{0, SlotCentre(8).y};
  // Works back from the tip to the centre. Slot 8 is at y = -92, so the tip is at 60 - 92 = -32;
  // the tip lies 90 - 4 = 86 above the centre of the 150 x 180 disc, which puts the centre at
  // -118.
  const engine::Vec2 centre =
      tip - engine::Vec2{0, size.y / 2 - game05::kDiscPointerTipY * kDiscScale};
  auto* img = MakeImage(parent, Names::DISC, Place::Center(centre, size),
                        Pic(parent.GetWorld(), Game05Sprites::DISC));
  img->GetNode().AddComponent<CustomPointerEvent>();
  // The same 86 pixels up from the centre, so this node sits exactly on the drawn tip. Both
  // offsets must change together.
  MakeNode(img->GetNode(), Names::POINTER,
           Place::Center({0, size.y / 2 - game05::kDiscPointerTipY * kDiscScale}, {8, 8}));
  return &img->GetNode();
}

// Development aid: a finger that rests on the disc from the first frame, so the page can be
// looked at and measured while the board moves (dilly --scene Game05Held, page_bench).
class DiscHolder : public engine::Component {
 protected:
  void Update() override {
    // The press is sent once and no release follows, so the finger stays down.
    if (pressed_) return;
    for (engine::Node* root : GetWorld().RootNodes()) {
      auto* view = root->GetComponentInChildren<Game05View>(true);
      auto* events =
          view && view->Disc() ? view->Disc()->GetComponent<CustomPointerEvent>() : nullptr;
      // A root without the view, or a view whose disc is not there yet, is passed over; pressed_
      // stays false and the search runs again next frame.
      if (!events) continue;
      engine::PointerEventData e;
      // Both positions are the disc's own centre on screen, so the press starts with no drag
      // distance.
      e.position = e.pressPosition = view->Disc()->Transform().ScreenPosition();
      events->OnPointerDown(e);
      pressed_ = true;
      return;
    }
  }

 private:
  bool pressed_ = false;
};

// Makes only the canvas with its view and the start data; the page's parts come from the templates
// registered below.
void BuildGame05Scene(engine::World& world) {
  engine::Node* canvas = MakeCanvas(world, "Canvas_Game05", 1);
  canvas->AddComponent<Game05View>()->EPageSerializeField = EPage::GAME_DISC;
  // Start data for the scene opened on its own (dilly --scene Game05).
  engine::Node* data = engine::Node::Create(world, "UnitTestingDataForGame");
  data->AddComponent<UnitTestingDataForGame>();
}
}  // namespace

void RegisterGame05Pack(engine::World& world, engine::Assets& assets) {
  assets.RegisterTemplate(kPack, Names::BACKGROUND, BuildBackground);
  assets.RegisterTemplate(kPack, Names::MASK, BuildMask);
  assets.RegisterTemplate(kPack, Names::CANDLE1, BuildCandle1);
  assets.RegisterTemplate(kPack, Names::CANDLE2, BuildCandle2);
  assets.RegisterTemplate(kPack, Names::OPTION_SETS, BuildOptionSets);
  assets.RegisterTemplate(kPack, Names::GUIDE, BuildGuide);
  assets.RegisterTemplate(kPack, Names::DISC, BuildDisc);
  CharacterModel model;
  engine::Pack* pack = &assets.RegisterPack(kPack);
  for (size_t i = 0; i < game05::kCharacterArt.size(); ++i) {
    auto entry = std::make_shared<Game05CharacterData>();
    // The array index becomes the enum value, so the rows of kCharacterArt must keep the order of
    // ECharacter or a character gets another's charm frames.
    entry->m_eCharacter = static_cast<ECharacter>(i);
    entry->m_Pack = pack;
    for (std::string_view f : game05::kCharacterArt[i]) entry->m_CharmNames.emplace_back(f);
    model.m_ArrData.push_back(entry);
  }
  assets.RegisterData(kPack, Game::GameView::GameDataName::GAME05_DATA, model);
  world.RegisterScene(EPageFactory().GetSceneName(EPage::GAME_DISC), BuildGame05Scene);
  // The same scene with the resting finger added, under a name of its own so the normal scene
  // never gets the holder.
  world.RegisterScene("Game05Held", [](engine::World& w) {
    BuildGame05Scene(w);
    engine::Node::Create(w, "DiscHolder")->AddComponent<DiscHolder>();
  });
}

}  // namespace content
