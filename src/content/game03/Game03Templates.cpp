#include "content/Kit.h"
#include "content/game03/Game03Art.h"
#include "content/game03/Game03Layout.h"
#include "game/minigames/lamp/Game03View.h"
#include "game/minigames/lamp/LampNames.h"
#include "ui/UIAnimationMono.h"

namespace content::game03 {

namespace {

using Names = Game::Game03View::TemplateNames;
using engine::tween::EasingType;

constexpr engine::Color kClearWhite{1, 1, 1, 0};

std::shared_ptr<engine::Sprite> Pic(engine::Node& parent, std::string_view name) {
  engine::Assets* assets = parent.GetWorld().GetAssets();
  engine::Pack* pack = assets ? assets->FindPack(minigames::lamp::kPack) : nullptr;
  return pack ? pack->FindSprite(std::string(name)) : nullptr;
}

// A colour fade of the node's picture; removed with the node if it is destroyed mid-way.
UIAnimationMono* Fade(engine::Node& node, engine::Color from, engine::Color to, float seconds,
                      EasingType easing) {
  auto* fade = node.AddComponent<UIAnimationMono>();
  fade->animType = ECustomAnimationType::IMAGE;
  fade->startColor = from;
  fade->finalColor = to;
  fade->duration = seconds;
  fade->mod = easing;
  fade->stopOnEnd = true;
  return fade;
}

// The lamp's picture is the character's own, set by the page.
engine::Node* BuildMagicLamp(engine::Node& parent) {
  engine::Image* lamp =
      MakeImage(parent, Names::MAGIC_LAMP, Place::Center(kLampCentre, kLampSize), nullptr);
  lamp->SetPreserveAspect(true);
  lamp->SetRaycastTarget(false);
  return &lamp->GetNode();
}

// The rubbing lies over the lamp: a hand going to and fro in sparkles, a few strokes.
engine::Node* BuildFriction(engine::Node& parent) {
  engine::Image* rub = MakeImage(parent, Names::FRICTION, Place::Center(kLampCentre, kLampSize),
                                 Pic(parent, kRubFrames[0]));
  rub->SetPreserveAspect(true);
  rub->SetRaycastTarget(false);
  auto* frames = rub->GetNode().AddComponent<UIAnimationMono>();
  frames->animType = ECustomAnimationType::IMAGESPRITE;
  for (int stroke = 0; stroke < kRubStrokes; ++stroke)
    for (std::string_view name : kRubFrames) frames->m_ArrSprites.push_back(Pic(parent, name));
  // Ends on the first frame, where the next rubbing starts.
  frames->m_ArrSprites.push_back(Pic(parent, kRubFrames[0]));
  frames->duration = kRubbing;
  frames->stopOnEnd = true;
  return &rub->GetNode();
}

// The smoke bursts out of the spout: frames of the cloud growing, then the whole cloud for the
// rest of the burst, while a short fade brings it in from clear white. The frames are the first
// component, so their end is the end of the burst. Growing by frames rather than by scale and
// fading only at the start keeps the big picture at its own size and opaque most of the time,
// which draws several times faster.
engine::Node* BuildMagicEffect(engine::Node& parent) {
  Place place{{0.5f, 0.5f}, {0.5f, 0.5f}, kSmokePivot, kSpout, kSmokeSize};
  engine::Image* smoke =
      MakeImage(parent, Names::MAGIC_EFFECT, place, Pic(parent, Art::SMOKE), kClearWhite);
  smoke->SetRaycastTarget(false);
  engine::Node& node = smoke->GetNode();
  auto* burst = node.AddComponent<UIAnimationMono>();
  burst->animType = ECustomAnimationType::IMAGESPRITE;
  for (std::string_view name : kSmokeGrowFrames) burst->m_ArrSprites.push_back(Pic(parent, name));
  for (int i = 0; i < kSmokeHoldFrames; ++i) burst->m_ArrSprites.push_back(Pic(parent, Art::SMOKE));
  burst->duration = kSmokeBurst;
  burst->stopOnEnd = true;
  Fade(node, kClearWhite, engine::Color::White(), kSmokeFade, EasingType::QuadOut);
  return &node;
}

// The prompt: a pulsing hand over the lamp; its click is the page's.
engine::Node* BuildDirection(engine::Node& parent) {
  CustomButton* button =
      MakeButton(parent, Names::DIRECTION, Place::Center(kPromptCentre, kPromptSize),
                 Pic(parent, Art::PROMPT));
  auto* pulse = button->GetNode().AddComponent<UIAnimationMono>();
  pulse->animType = ECustomAnimationType::SCALE;
  pulse->startV3 = {1, 1, 1};
  pulse->finalV3 = {kPromptScale, kPromptScale, 1};
  pulse->duration = kPromptPulse;
  pulse->mod = EasingType::Sine;
  pulse->loop = UIAnimationMono::Loop::PING_PONG;
  pulse->stopOnEnd = true;
  return &button->GetNode();
}

// The character stands where the announcement will show it (top centre, the overlay's own
// place), so the overlay takes over without a jump. The smoke's cloud lies over it and clears
// (frames of it thinning) as the character fades in, so the smoke does not vanish at once.
engine::Node* BuildCharacter(engine::Node& parent) {
  const engine::Vec2 rect = Game::Game03View::kCharacterRect;
  Place place{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, rect, kCharacterSize};
  engine::Image* character = MakeImage(parent, Names::CHARACTER, place, nullptr, kClearWhite);
  character->SetRaycastTarget(false);
  engine::Node& node = character->GetNode();
  Fade(node, kClearWhite, engine::Color::White(), kCharacterFade, EasingType::QuadOut);
  // The puff on the smoke's place: the panel's top centre is the character's pivot.
  const engine::Vec2 pivot{rect.x, kHalfScreenHeight + rect.y};
  Place puffPlace{
      {0.5f, 1}, {0.5f, 1}, kSmokePivot, {kSpout.x - pivot.x, kSpout.y - pivot.y}, kSmokeSize};
  engine::Image* puff = MakeImage(node, "Puff", puffPlace, Pic(parent, Art::SMOKE));
  puff->SetRaycastTarget(false);
  auto* clear = puff->GetNode().AddComponent<UIAnimationMono>();
  clear->animType = ECustomAnimationType::IMAGESPRITE;
  clear->m_ArrSprites.push_back(Pic(parent, Art::SMOKE));
  for (std::string_view name : kSmokeClearFrames) clear->m_ArrSprites.push_back(Pic(parent, name));
  clear->duration = kCharacterFade;
  clear->stopOnEnd = true;
  clear->playOnStart = true;
  clear->playOnEnable = true;
  node.SetActive(false);
  return &node;
}

}  // namespace

void RegisterTemplates(engine::Assets& assets) {
  const char* pack = minigames::lamp::kPack;
  assets.RegisterTemplate(pack, Names::MAGIC_LAMP, BuildMagicLamp);
  assets.RegisterTemplate(pack, Names::MAGIC_EFFECT, BuildMagicEffect);
  assets.RegisterTemplate(pack, Names::FRICTION, BuildFriction);
  assets.RegisterTemplate(pack, Names::DIRECTION, BuildDirection);
  assets.RegisterTemplate(pack, Names::CHARACTER, BuildCharacter);
}

}  // namespace content::game03
