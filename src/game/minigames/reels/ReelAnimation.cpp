/*
 * Builds the reel's two width tweens, one the reverse of the other, and swaps the picture between
 * rolled and open. Init has to run first: it creates the tweens, and a callback added earlier is
 * dropped. Closing leaves the open sprite on; the rolled picture returns only when ReelCloseImage
 * is called.
 */
#include "game/minigames/reels/ReelAnimation.h"

#include "ui/UIAnimatorManager.h"

namespace Game {

void ReelAnimation::Init() {
  Transform().SetAnchoredPosition(m_Position);
  if (!m_ReelImage) return;
  engine::Node& reel = m_ReelImage->GetNode();
  m_AnimationReelOpen =
      UIAnimatorManager::ReSizeTo(reel, m_ReelCloseSize, m_ReelOpenSize, m_fDuration);
  m_AnimationReelClose =
      UIAnimatorManager::ReSizeTo(reel, m_ReelOpenSize, m_ReelCloseSize, m_fDuration);
  // Leaves the reel rolled up, so the first opening starts from the size its tween starts from.
  ReelCloseImage();
}

void ReelAnimation::PlayAnimationReelOpen() {
  // The open sheet goes on before the tween starts, so it is the sheet that is seen widening.
  if (m_ReelImage && m_OpenSprite) m_ReelImage->SetSprite(m_OpenSprite);
  UIAnimatorManager::Play(m_AnimationReelOpen);
}

void ReelAnimation::PlayAnimationReelClose() {
  UIAnimatorManager::Play(m_AnimationReelClose);
}

void ReelAnimation::AddReelOpenAnimationCallBack(std::function<void()> cb) {
  if (m_AnimationReelOpen) UIAnimatorManager::SetCallback(m_AnimationReelOpen, std::move(cb), true);
}

void ReelAnimation::AddReelCloseAnimationCallBack(std::function<void()> cb) {
  if (m_AnimationReelClose)
    UIAnimatorManager::SetCallback(m_AnimationReelClose, std::move(cb), true);
}

void ReelAnimation::SetText(const std::string& text) {
  if (m_Text) m_Text->SetText(text);
}

std::string ReelAnimation::GetText() const {
  return m_Text ? m_Text->GetText() : std::string();
}

void ReelAnimation::ReelCloseImage() {
  if (!m_ReelImage) return;
  m_ReelImage->Transform().SetSizeDelta(m_ReelCloseSize);
  // Rolled up, the reel shows its rollers side by side rather than a squeezed open sheet.
  if (m_ClosedSprite) m_ReelImage->SetSprite(m_ClosedSprite);
}

bool ReelAnimation::IsOpen() const {
  // Tests for the full open size, so a reel part way through either tween counts as not open.
  return m_ReelImage && m_ReelImage->Transform().sizeDelta() == m_ReelOpenSize;
}

void ReelAnimation::OnDestroy() {
  UIAnimatorManager::Remove(m_AnimationReelOpen);
  UIAnimatorManager::Remove(m_AnimationReelClose);
}

}  // namespace Game
