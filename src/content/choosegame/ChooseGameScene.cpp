/*
 * Builds the page where a game is chosen and one card template for each game in the catalog.
 * Registration stores a builder under the game's enum name; the card itself, with its pictures and
 * an empty name label, is made when the template is used. The scene function lays out the title
 * and the framed portrait, sizes a two-column grid from the number of catalog entries, and gives
 * the empty grid and portrait to GameChoose. The catalog therefore has to be filled before either
 * step runs.
 */
#include <algorithm>

#include "content/Kit.h"
#include "content/choosegame/ChooseGameArt.h"
#include "content/choosegame/ChooseGamePack.h"
#include "core/GameCatalog.h"
#include "engine/Assets.h"
#include "engine/LayoutGroup.h"
#include "pages/choosegame/GameChoose.h"

namespace content {

namespace {
using Art = ChooseGameArt;
// The cards' own size: six of them in two columns fit under the title and the mascot.
constexpr engine::Vec2 kCardSize{272, 255};
// The name band across the lowest quarter of the card.
constexpr engine::Vec2 kNamePos{0, -76};
// The label covers y -100 to -52 inside a card whose bottom edge is at -127.5.
constexpr engine::Vec2 kNameSize{236, 48};
constexpr int kNameFont = 32;
// The centre of the grid, not its top. Six cards make it 805 high, from y -597.5 to 207.5, which
// stays 47.5 below the frame's lower edge at 255.
constexpr engine::Vec2 kGridPos{0, -195};
constexpr engine::Vec2 kGridSpacing{24, 20};
constexpr int kColumns = 2;

constexpr engine::Vec2 kTitlePos{42, 552};
constexpr engine::Vec2 kTitleSize{480, 120};
constexpr engine::Vec2 kTitleTextPos{42, 560};
constexpr int kTitleFont = 40;
constexpr const char* kTitleKey = "UI_ChooseGame";
constexpr engine::Vec2 kFramePos{0, 370};
constexpr engine::Vec2 kFrameSize{230, 230};
// Smaller than the frame that shares its centre, leaving a border of 30 units at the sides and
// 21.5 above and below.
constexpr engine::Vec2 kPortraitSize{170, 187};

std::shared_ptr<engine::Sprite> PackSprite(engine::World& world, std::string_view packName,
                                           std::string_view name) {
  engine::Pack* pack =
      world.GetAssets() ? world.GetAssets()->FindPack(std::string(packName)) : nullptr;
  return pack ? pack->FindSprite(std::string(name)) : nullptr;
}

std::shared_ptr<engine::Sprite> PageSprite(engine::World& world, std::string_view name) {
  return PackSprite(world, Art::PACK, name);
}

// A game's card: this page's pack draws the cards of the games it knows; a game may bring its
// own in its pack.
std::shared_ptr<engine::Sprite> CardSprite(engine::World& world, const GameEntry& game,
                                           const std::string& name) {
  // A game without a card name skips both packs and gets a button with no picture.
  if (name.empty()) return nullptr;
  auto sprite = PageSprite(world, name);
  // This page's pack wins when both hold the name. If neither does, the result is null.
  return sprite ? sprite : PackSprite(world, game.pack, name);
}

engine::Node* BuildGameButton(engine::Node& parent, EGame which) {
  engine::World& world = parent.GetWorld();
  // The entry is looked up when the card is built, not when the template is registered. A game no
  // longer in the catalog yields null instead of a node, so a user of the template must expect
  // that.
  const GameEntry* game = GameCatalog::Instance().Find(which);
  if (!game) return nullptr;
  CustomButton* button = MakeButton(parent, EnumName(which), Place::Center({0, 0}, kCardSize),
                                    CardSprite(world, *game, game->choiceCard),
                                    CardSprite(world, *game, game->choiceCardPressed));
  MakeText(button->GetNode(), GameChoose::NAME_LABEL, Place::Center(kNamePos, kNameSize), "",
           kNameFont);
  return &button->GetNode();
}
}  // namespace

void RegisterChooseGameTemplates(engine::Assets& assets) {
  // The builder captures the enum value by copy, so it does not depend on the loop's reference
  // staying valid. Games added to the catalog after this call get no template.
  for (const GameEntry& game : GameCatalog::Instance().Entries())
    assets.RegisterTemplate(
        std::string(Art::PACK), EnumName(game.game),
        [which = game.game](engine::Node& parent) { return BuildGameButton(parent, which); });
}

void BuildChooseGameScene(engine::World& world) {
  auto pic = [&](std::string_view name) { return PageSprite(world, name); };
  engine::Node* canvas = MakeCanvas(world, "Canvas_ChooseGame", 1);

  MakeImage(*canvas, "Title", Place::Center(kTitlePos, kTitleSize), pic(Art::TITLE))
      ->SetRaycastTarget(false);
  MakeKeyedText(*canvas, "TitleText", Place::Center(kTitleTextPos, {420, 70}), kTitleKey,
                kTitleFont, engine::Color::Hex("#FFF6E5"));
  MakeImage(*canvas, "Frame", Place::Center(kFramePos, kFrameSize), pic(Art::FRAME))
      ->SetRaycastTarget(false);
  engine::Image* portrait =
      MakeImage(*canvas, "Character", Place::Center(kFramePos, kPortraitSize), nullptr);
  portrait->SetPreserveAspect(true);
  portrait->SetRaycastTarget(false);

  const float w = kColumns * kCardSize.x + (kColumns - 1) * kGridSpacing.x;
  // Rounds up to whole rows: 6 games give (6 + 1) / 2 = 3, and 7 give 4. An empty catalog would
  // give 0 and a height of -20, so at least one row is kept.
  const int rows = std::max<int>(
      1, (static_cast<int>(GameCatalog::Instance().Entries().size()) + kColumns - 1) / kColumns);
  const float h = rows * kCardSize.y + (rows - 1) * kGridSpacing.y;
  // The box grows both ways from its centre. A fourth row makes it 1080 high with its top at 345,
  // which reaches into the portrait's frame, so a seventh game needs a new layout.
  engine::Node* content = MakeNode(*canvas, "Content", Place::Center(kGridPos, {w, h}));
  auto* grid = content->AddComponent<engine::GridLayoutGroup>();
  grid->SetSpacing(kGridSpacing);
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(kColumns);

  auto* page = canvas->AddComponent<GameChoose>();
  page->EPageSerializeField = EPage::CHOOSE_GAME;
  // The grid is handed over without cards; they are not created in this function.
  page->m_Contnent = content;
  page->m_Character = portrait;
}

}  // namespace content
