/*
 * Switches a horse between its standing picture and its looping gallop, and shifts it along its
 * lane. InitHorse splits the pictures and builds the animation, so it has to run before a gallop
 * can be started.
 */
#include "game/minigames/horse/HorseObject.h"

#include "ui/UIAnimatorManager.h"

namespace Game {

void HorseObject::InitHorse(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
  // Takes an earlier gallop off the driver before its pointer is replaced.
  RemoveAnimation();
  m_DefaultSprite = sprites.empty() ? nullptr : sprites.front();
  // With five pictures, one stands and four gallop, a cycle of 0.8 s. With none or one the range
  // is end to end, which leaves the gallop empty and avoids stepping past the end.
  m_RaceSprites.assign(sprites.size() > 1 ? sprites.begin() + 1 : sprites.end(), sprites.end());
  ResetSpriteDefault();
  if (m_Image && !m_RaceSprites.empty())
    m_uISpriteImageAnimation = UIAnimatorManager::ImageSprite(
        *m_Image, m_RaceSprites, kSecondsPerFrame * static_cast<float>(m_RaceSprites.size()));
}

void HorseObject::ImageSpriteAnimation(bool play) {
  if (!m_uISpriteImageAnimation) return;
  if (play) {
    UIAnimatorManager::SetLoop(m_uISpriteImageAnimation);
    UIAnimatorManager::Play(m_uISpriteImageAnimation);
    galloping_ = true;
  } else {
    RemoveAnimation();
  }
}

void HorseObject::MoveHorse(float dx) {
  engine::RectTransform& t = Transform();
  engine::Vec2 p = t.anchoredPosition();
  t.SetAnchoredPosition({p.x + dx, p.y});
}

void HorseObject::ResetHorsePosition(float x) {
  engine::RectTransform& t = Transform();
  // Keeps y, which holds the lane.
  t.SetAnchoredPosition({x, t.anchoredPosition().y});
}

void HorseObject::ResetSpriteDefault() {
  if (m_Image) m_Image->SetSprite(m_DefaultSprite);
}

void HorseObject::RemoveAnimation() {
  UIAnimatorManager::Remove(m_uISpriteImageAnimation);
  galloping_ = false;
}

float HorseObject::X() const {
  return Transform().anchoredPosition().x;
}

bool HorseObject::Galloping() const {
  return galloping_;
}

}  // namespace Game
