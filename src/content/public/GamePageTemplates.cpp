#include "content/ArtNames.h"
#include "content/Kit.h"
#include "content/public/PublicParts.h"
#include "engine/Assets.h"
#include "game/framework/OptionButtonView.h"
#include "game/framework/OptionListView.h"
#include "game/framework/RoundPill.h"
#include "ui/TextFont.h"

namespace content {

namespace {
const char* kPack = "Public";
// Cards are drawn at 220 x 300 and shown at this scale, so four fit in a row 156 apart.
constexpr float kCardScale = 0.64f;
constexpr engine::Vec2 kLabelSize{120, 150};
constexpr int kLabelFont = 30;
// The confirm button's resting place; SetAlignmentY moves it from there (UP 0, DOWN -61).
constexpr float kConfirmY = 250;
constexpr engine::Vec2 kConfirmSize{320, 112};
constexpr engine::Vec2 kDialogSize{600, 760};
// Where a no-repeat round stands: top right, level with the back button.
constexpr engine::Vec2 kRoundPillPos{-134, -76};
constexpr engine::Vec2 kRoundPillSize{220, 72};
constexpr engine::Vec2 kRoundTextPos{22, 3};
constexpr engine::Vec2 kRoundTextSize{150, 52};
constexpr int kRoundFont = 30;

// Gives null when the world has no assets or the pack is not there, so a list can still be built,
// with those template fields left empty.
std::shared_ptr<engine::Template> TemplateOf(engine::World& world, const char* name) {
  engine::Pack* pub = world.GetAssets() ? world.GetAssets()->FindPack(kPack) : nullptr;
  return pub ? pub->Find<engine::Template>(name) : nullptr;
}
}  // namespace

engine::Node* BuildMiddlePanel(engine::Node& parent) {
  return MakeNode(parent, "MiddlePanel", Place::Stretch());
}

engine::Node* BuildRoundPill(engine::Node& parent) {
  engine::Image* pill = MakeImage(
      parent, Game::RoundPill::kTemplate, Place::At({1, 1}, kRoundPillPos, kRoundPillSize),
      PublicSprite(parent.GetWorld(), std::string(KitSprites::ROUND_PILL)));
  pill->SetRaycastTarget(false);
  auto* view = pill->GetNode().AddComponent<Game::RoundPill>();
  view->m_Text = MakeText(pill->GetNode(), "Text", Place::Center(kRoundTextPos, kRoundTextSize), "",
                          kRoundFont, engine::Color::Hex("#4A3B52"));
  view->m_Text->SetHorizontalOverflow(engine::HorizontalWrap::Overflow);
  view->m_Text->SetFitMinSize(kLeastReadableFont);
  pill->GetNode().SetActive(false);
  return &pill->GetNode();
}

engine::Node* BuildMask(engine::Node& parent) {
  // Takes the touches meant for the game while a result is up.
  auto* mask =
      MakeImage(parent, "Mask", Place::Stretch(), nullptr, engine::Color::Hex("#4A3B5266"));
  return &mask->GetNode();
}

// A card hangs this far below its position, so the first row clears the back button.
constexpr float kCardDrop = 50;
constexpr float kCardHeight = 300 * kCardScale;

engine::Node* BuildOptionCard(engine::Node& parent) {
  engine::World& world = parent.GetWorld();
  // A card's position is (just above) its top edge: three rows (nine or ten cards) then fit
  // between the back button and the confirm button, instead of the first row hanging off the top.
  const engine::Vec2 pivot{0.5f, 1 + kCardDrop / kCardHeight};
  auto* card = MakeImage(parent, "Card", Place{{0, 1}, {0, 1}, pivot, {0, 0}, {220, 300}},
                         PublicSprite(world, "Card01"));
  card->Transform().SetLocalScale({kCardScale, kCardScale, 1});
  return &card->GetNode();
}

engine::Node* BuildOptionCardText(engine::Node& parent) {
  // Held in the middle of its card, as its card hangs from the same position.
  const engine::Vec2 pivot{0.5f, 0.5f + (kCardHeight / 2 + kCardDrop) / kLabelSize.y};
  engine::Node* n = MakeNode(parent, "CardText", Place{{0, 1}, {0, 1}, pivot, {0, 0}, kLabelSize});
  auto* label = n->AddComponent<TextFont>();
  label->SetFontSize(kLabelFont);
  label->SetFitMinSize(kLeastReadableFont);
  label->SetColor(engine::Color::Hex("#4A3B52"));
  label->SetRaycastTarget(false);
  if (WrittenAcrossOnly()) {
    // Words are not stacked letter by letter: they break between words across the card.
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
  } else {
    // Option names read top to bottom on the narrow cards.
    label->SetAlignment(engine::TextAnchor::UpperCenter);
    label->SetVertical(true, false, true);
  }
  return n;
}

engine::Node* BuildOptionListView(engine::Node& parent) {
  engine::World& world = parent.GetWorld();
  engine::Node* root = MakeNode(parent, "OptionListView", Place::Stretch());
  auto* list = root->AddComponent<Game::OptionListView>();
  list->m_CardTransform = MakeNode(*root, "Cards", Place::Stretch());
  list->m_CardTextTransform = MakeNode(*root, "Labels", Place::Stretch());
  // The lookups happen while the list is being built, so a template has to be registered before
  // that to reach this list.
  list->m_CardTemplates = TemplateOf(world, "OptionCard");
  list->m_CardTextTemplates = TemplateOf(world, "OptionCardText");
  // The reels game registers its reel and label templates in this pack under these names.
  list->m_ReelTemplates = TemplateOf(world, "OptionReel");
  list->m_ReelTextTemplates = TemplateOf(world, "OptionReelText");
  return root;
}

engine::Node* BuildOptionButtonView(engine::Node& parent) {
  engine::World& world = parent.GetWorld();
  // The holder carries the resting place and the view inside it starts at offset zero. A vertical
  // shift of the view is therefore relative: 0 leaves the button at 250, -61 puts it at 189.
  engine::Node* holder =
      MakeNode(parent, "OptionButtonHolder", Place::At({0.5f, 0}, {0, kConfirmY}, {0, 0}));
  engine::Node* root = MakeNode(*holder, "OptionButtonView", Place::Center({0, 0}, {0, 0}));
  auto* view = root->AddComponent<Game::OptionButtonView>();
  view->m_BtnConfirm =
      MakeButton(*root, "Confirm", Place::Center({0, 0}, kConfirmSize),
                 PublicSprite(world, "Button"), PublicSprite(world, "Button_pressed"));
  // The component is on the child, not on the node returned here, so code that needs the
  // OptionButtonView must look below the holder.
  return holder;
}

engine::Node* BuildPopupView(engine::Node& parent) {
  engine::World& world = parent.GetWorld();
  auto* panel = MakeImage(parent, "PopupView", Place::Center({0, 0}, kDialogSize),
                          PublicSprite(world, "Dialog_panel"));
  auto* dialog = panel->GetNode().AddComponent<Game::DialogView>();
  dialog->m_CharacterImage =
      MakeImage(panel->GetNode(), "Character", Place::Center({0, 200}, {260, 260}), nullptr);
  dialog->m_DialogText =
      MakeText(panel->GetNode(), "Talk", Place::Center({0, -60}, {520, 300}), "", 32);
  dialog->m_BtnClose =
      MakeButton(panel->GetNode(), "Close", Place::Center({0, -290}, {280, 98}),
                 PublicSprite(world, "Button"), PublicSprite(world, "Button_pressed"));
  MakeKeyedText(dialog->m_BtnClose->GetNode(), "Text", Place::Stretch(), "UI_Start", 32);
  return &panel->GetNode();
}

void RegisterGamePageTemplates(engine::Assets& assets) {
  assets.RegisterTemplate(kPack, "Toolbar", BuildToolbar);
  assets.RegisterTemplate(kPack, "MiddlePanel", BuildMiddlePanel);
  assets.RegisterTemplate(kPack, "Mask", BuildMask);
  assets.RegisterTemplate(kPack, Game::RoundPill::kTemplate, BuildRoundPill);
  assets.RegisterTemplate(kPack, "OptionCard", BuildOptionCard);
  assets.RegisterTemplate(kPack, "OptionCardText", BuildOptionCardText);
  assets.RegisterTemplate(kPack, "OptionListView", BuildOptionListView);
  assets.RegisterTemplate(kPack, "OptionButtonView", BuildOptionButtonView);
  assets.RegisterTemplate(kPack, "PopupView", BuildPopupView);
}

}  // namespace content
