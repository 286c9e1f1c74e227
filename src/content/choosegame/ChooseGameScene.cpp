#include "content/Kit.h"
#include "content/choosegame/ChooseGameArt.h"
#include "content/choosegame/ChooseGamePack.h"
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
constexpr engine::Vec2 kNameSize{236, 48};
constexpr int kNameFont = 32;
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
constexpr engine::Vec2 kPortraitSize{170, 187};

std::shared_ptr<engine::Sprite> PageSprite(engine::World& world, std::string_view name) {
  engine::Pack* pack =
      world.GetAssets() ? world.GetAssets()->FindPack(std::string(Art::PACK)) : nullptr;
  return pack ? pack->FindSprite(std::string(name)) : nullptr;
}

engine::Node* BuildGameButton(engine::Node& parent, const GameChoiceButtonArt& art) {
  engine::World& world = parent.GetWorld();
  CustomButton* button =
      MakeButton(parent, std::string(art.object), Place::Center({0, 0}, kCardSize),
                 PageSprite(world, art.normal), PageSprite(world, art.pressed));
  MakeText(button->GetNode(), GameChoose::NAME_LABEL, Place::Center(kNamePos, kNameSize), "",
           kNameFont);
  return &button->GetNode();
}
}  // namespace

void RegisterChooseGameTemplates(engine::Assets& assets) {
  for (const GameChoiceButtonArt& art : kGameChoiceButtonArt)
    assets.RegisterTemplate(std::string(Art::PACK), std::string(art.object),
                            [art](engine::Node& parent) { return BuildGameButton(parent, art); });
}

void BuildChooseGameScene(engine::World& world) {
  auto pic = [&](std::string_view name) { return PageSprite(world, name); };
  engine::Node* canvas = MakeCanvas(world, "Canvas_ChooseGame", 1);

  MakeImage(*canvas, "Title", Place::Center(kTitlePos, kTitleSize), pic(Art::TITLE))
      ->SetRaycastTarget(false);
  MakeKeyedText(*canvas, "TitleText", Place::Center(kTitleTextPos, {420, 70}), kTitleKey, kTitleFont,
           engine::Color::Hex("#FFF6E5"));
  MakeImage(*canvas, "Frame", Place::Center(kFramePos, kFrameSize), pic(Art::FRAME))
      ->SetRaycastTarget(false);
  engine::Image* portrait =
      MakeImage(*canvas, "Character", Place::Center(kFramePos, kPortraitSize), nullptr);
  portrait->SetPreserveAspect(true);
  portrait->SetRaycastTarget(false);

  const float w = kColumns * kCardSize.x + (kColumns - 1) * kGridSpacing.x;
  const float h = 3 * kCardSize.y + 2 * kGridSpacing.y;
  engine::Node* content = MakeNode(*canvas, "Content", Place::Center(kGridPos, {w, h}));
  auto* grid = content->AddComponent<engine::GridLayoutGroup>();
  grid->SetSpacing(kGridSpacing);
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(kColumns);

  auto* page = canvas->AddComponent<GameChoose>();
  page->EPageSerializeField = EPage::CHOOSE_GAME;
  page->m_Contnent = content;
  page->m_Character = portrait;
}

}  // namespace content
