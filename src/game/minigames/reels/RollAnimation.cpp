/*
 * Builds the token's move and fade tweens and plays them on request. The token has two places,
 * m_StartPos and the m_MoveStart marker; the appear methods put it at one of them with its default
 * face before fading it in, while the disappear methods only fade it. No play method starts the
 * next one, so the sequence comes from end steps attached to the tweens.
 */
#include "game/minigames/reels/RollAnimation.h"

#include "ui/UIAnimatorManager.h"

namespace Game {

namespace {
engine::Vec2 Global(engine::Node* n) {
  if (!n) return {};
  const engine::Vec3 p = n->Transform().Position();
  return {p.x, p.y};
}
}  // namespace

void RollAnimation::Init() {
  ResetDefault();
  // The throw's end points are read from the markers once, here, so the markers have to be in
  // place before Init.
  if (m_Rect)
    m_RollMoveAni =
        UIAnimatorManager::GlobalMove(*m_Rect, Global(m_MoveStart), Global(m_MoveEnd), m_fMoveTime);
  if (m_Image) {
    // Two fades each way on the same image, so the start and ready steps can each have an end step
    // of their own.
    m_RollStartDisappearAni = UIAnimatorManager::FadeOut(*m_Image, m_fFadeTime);
    m_RollReadyDisappear = UIAnimatorManager::FadeOut(*m_Image, m_fFadeTime);
    m_RollStartAppearAni = UIAnimatorManager::FadeIn(*m_Image, m_fFadeTime);
    m_RollReadyAppearAni = UIAnimatorManager::FadeIn(*m_Image, m_fFadeTime);
  }
}

void RollAnimation::StartPos() {
  SetSpriteDefault();
  if (m_Rect) m_Rect->Transform().SetAnchoredPosition(m_StartPos);
}

void RollAnimation::ResetDefault() {
  SetSpriteDefault();
  if (m_Rect && m_MoveStart)
    m_Rect->Transform().SetAnchoredPosition(m_MoveStart->Transform().anchoredPosition());
}

void RollAnimation::SetSprite(const std::shared_ptr<engine::Sprite>& s) {
  if (m_Image) m_Image->SetSprite(s);
}

void RollAnimation::PlayRollStartDisappear() {
  UIAnimatorManager::Play(m_RollStartDisappearAni);
}

void RollAnimation::PlayRollReadyDisappear() {
  UIAnimatorManager::Play(m_RollReadyDisappear);
}

void RollAnimation::PlayStartRollAppear() {
  StartPos();
  UIAnimatorManager::Play(m_RollStartAppearAni);
}

void RollAnimation::PlayReadyRollAppear() {
  ResetDefault();
  UIAnimatorManager::Play(m_RollReadyAppearAni);
}

void RollAnimation::PlayRollMove() {
  UIAnimatorManager::Play(m_RollMoveAni);
}

void RollAnimation::OnDestroy() {
  UIAnimatorManager::Remove(m_RollMoveAni);
  UIAnimatorManager::Remove(m_RollStartDisappearAni);
  UIAnimatorManager::Remove(m_RollReadyDisappear);
  UIAnimatorManager::Remove(m_RollStartAppearAni);
  UIAnimatorManager::Remove(m_RollReadyAppearAni);
}

}  // namespace Game
