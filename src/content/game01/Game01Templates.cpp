/*
 * Builds the node trees of the dart page and registers each builder with the dart pack under the
 * name the page knows it by. RegisterTemplates hands over the builders themselves; each takes a
 * parent, adds its part below it and returns that part's root. Positions and sizes come from the
 * layout header, and fixed pictures are looked up in the pack while a part is being built. The
 * frame, dart holder, shoot button and character start inactive, so nothing of them shows until
 * they are switched on.
 */
#include "content/Kit.h"
#include "content/game01/Game01Art.h"
#include "content/game01/Game01Layout.h"
#include "game/minigames/dart/DartNames.h"
#include "game/minigames/dart/Game01View.h"
#include "game/minigames/dart/SectorImage.h"
#include "game/minigames/dart/SectorView.h"
#include "ui/TextFont.h"
#include "ui/UIAnimationMono.h"

namespace content::game01 {

namespace {

using Names = Game::Game01View::TemplateNames;

// Reaches the pack through the parent's world, since a builder is given nothing else. Without
// assets or the pack it returns null, and the node is built without a picture.
std::shared_ptr<engine::Sprite> Pic(engine::Node& parent, std::string_view name) {
  engine::Assets* assets = parent.GetWorld().GetAssets();
  engine::Pack* pack = assets ? assets->FindPack(minigames::dart::kPack) : nullptr;
  return pack ? pack->FindSprite(std::string(name)) : nullptr;
}

engine::Node* BuildRoulette(engine::Node& parent) {
  return MakeNode(parent, Names::ROULETTE, Place::Center(kWheelCentre, kSectorSize));
}

// One sector: the round picture filled radially from the top, clockwise, with its label.
engine::Node* BuildSector(engine::Node& parent) {
  engine::Node* root = MakeNode(parent, kSectorTemplate, Place::Center({0, 0}, {0, 0}));
  auto* view = root->AddComponent<Game::SectorView>();
  // Flat wedges, lighter at the hub: the frame's rim covers their edge.
  engine::Node* pictureNode = MakeNode(*root, "SectorImage", Place::Center({0, 0}, kSectorSize));
  auto* picture = pictureNode->AddComponent<Game::SectorImage>();
  picture->SetType(engine::Image::Type::Filled);
  picture->SetFillClockwise(true);
  picture->SetRaycastTarget(false);
  // The view gets direct pointers to the picture and, below, the label, so both must stay in this
  // tree as long as the view uses them.
  view->m_Self = picture;
  engine::Node* label = MakeNode(picture->GetNode(), "Label", Place::Center({0, 0}, {190, 55}));
  auto* text = label->AddComponent<TextFont>();
  text->SetFontSize(kLabelFont);
  // Labels start at size 30; one too long for the 190 x 55 box may shrink, but not below this
  // size.
  text->SetFitMinSize(kLeastReadableFont);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  view->m_ChildText = text;
  return root;
}

engine::Node* BuildFrame(engine::Node& parent) {
  engine::Image* frame =
      MakeImage(parent, Names::SHOOT_ROULETTE_FRAME, Place::Center(kWheelCentre, kFrameSize),
                Pic(parent, Art::ROULETTE_FRAME));
  // The frame spans the whole wheel, so it is kept from catching pointer input.
  frame->SetRaycastTarget(false);
  frame->GetNode().SetActive(false);
  return &frame->GetNode();
}

engine::Node* BuildTexts(engine::Node& parent) {
  // A sizeless node on the wheel's centre, so children can be placed relative to the hub.
  return MakeNode(parent, Names::TEXTS, Place::Center(kWheelCentre, {0, 0}));
}

// The holder turns and flies; its first child is the dart picture, which pops up on its own.
engine::Node* BuildDartObj(engine::Node& parent) {
  engine::Node* holder = MakeNode(parent, Names::DARTOBJ, Place::Center(kDartStart, {0, 0}));
  // No picture yet, because each character has a dart of its own; those sprites are in the
  // character data that the pack registers.
  engine::Image* dart = MakeImage(*holder, "Dart", Place::Center({0, 0}, kDartSize), nullptr);
  dart->SetPreserveAspect(true);
  dart->SetRaycastTarget(false);
  auto* appear = dart->GetNode().AddComponent<UIAnimationMono>();
  appear->animType = ECustomAnimationType::SCALE;
  // Grows from a fifth of full size to full size in 0.35 seconds; z stays 1 throughout.
  appear->startV3 = {0.2f, 0.2f, 1};
  appear->finalV3 = {1, 1, 1};
  appear->duration = kDartAppear;
  appear->mod = engine::tween::EasingType::CubicOut;
  holder->SetActive(false);
  return holder;
}

engine::Node* BuildShootButton(engine::Node& parent) {
  CustomButton* b =
      MakeButton(parent, Names::SHOOT_BUTTON, Place::Center(kShootPos, kShootSize),
                 Pic(parent, Art::SHOOT_BUTTON), Pic(parent, Art::SHOOT_BUTTON_LIGHT));
  // Shown once the dart has appeared, so the first play cannot be shot early.
  b->GetNode().SetActive(false);
  return &b->GetNode();
}

// Placed like the announcement's character (top centre), so the overlay takes over in place.
engine::Node* BuildCharacter(engine::Node& parent) {
  Place place{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 440}};
  // Also without a picture here, since it depends on the character.
  engine::Image* c = MakeImage(parent, Names::CHARACTER, place, nullptr);
  c->SetRaycastTarget(false);
  c->GetNode().SetActive(false);
  return &c->GetNode();
}

}  // namespace

void RegisterTemplates(engine::Assets& assets) {
  const char* pack = minigames::dart::kPack;
  assets.RegisterTemplate(pack, Names::ROULETTE, BuildRoulette);
  // The scene builder looks this template up by the same constant to fill the page's
  // m_DiscTemplate.
  assets.RegisterTemplate(pack, kSectorTemplate, BuildSector);
  assets.RegisterTemplate(pack, Names::SHOOT_ROULETTE_FRAME, BuildFrame);
  assets.RegisterTemplate(pack, Names::TEXTS, BuildTexts);
  assets.RegisterTemplate(pack, Names::DARTOBJ, BuildDartObj);
  assets.RegisterTemplate(pack, Names::SHOOT_BUTTON, BuildShootButton);
  assets.RegisterTemplate(pack, Names::CHARACTER, BuildCharacter);
}

}  // namespace content::game01
