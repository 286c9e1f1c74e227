/*
 * Plays sprites on an image one update behind: OnUpdate first shows the index stored by the
 * previous call, then has NextSpriteIndex store the following one.
 */
#include "ui/UIImageAnimation.h"

#include <algorithm>
#include <utility>

namespace {
engine::tween::ComponentTarget<engine::Image> TargetOf(engine::Image* image) {
  return image ? engine::tween::ComponentTarget<engine::Image>(*image)
               : engine::tween::ComponentTarget<engine::Image>();
}
}  // namespace

UIImageAnimation::UIImageAnimation(engine::Image* image,
                                   std::vector<std::shared_ptr<engine::Sprite>> frames,
                                   float duration)
    : Tween(duration), m_Image(TargetOf(image)), m_ArrSprites(std::move(frames)) {
  m_iSpriteLength = static_cast<int>(m_ArrSprites.size());
  originIndex = 0;
  // The end is the count, not the last index, so frames get equal shares: with 4 frames, progress
  // 0.6 gives 2.4, so frame 2.
  targetIndex = static_cast<float>(m_iSpriteLength);
}

UIImageAnimation::UIImageAnimation(engine::Image& image, const UIImageAnimation& other)
    : Tween(other.Duration()), m_Image(image), m_ArrSprites(other.m_ArrSprites) {
  m_iSpriteLength = other.m_iSpriteLength;
  originIndex = other.originIndex;
  targetIndex = other.targetIndex;
}

int UIImageAnimation::NextSpriteIndex(float progress) {
  float v = engine::Lerp(originIndex, targetIndex, engine::Clamp01(progress));
  int i = static_cast<int>(v);  // truncates toward zero
  // Progress 1 gives the count itself, one past the last frame.
  i = std::min(i, m_iSpriteLength - 1);
  // With no frames the index stays -1, which OnUpdate's range check rejects.
  if (m_iSpriteLength > 0) i = std::max(i, 0);
  m_iNextIndex = i;
  return i;
}

void UIImageAnimation::OnUpdate(float progress) {
  engine::Image* image = m_Image.Get();
  if (!image) return;
  if (m_iNextIndex != m_iCurrentIndex) {
    if (m_iNextIndex >= 0 && m_iNextIndex < static_cast<int>(m_ArrSprites.size()))
      image->SetSprite(m_ArrSprites[static_cast<size_t>(m_iNextIndex)]);
    m_iCurrentIndex = m_iNextIndex;
  }
  NextSpriteIndex(progress);
}

void UIImageAnimation::OnEnd() {
  // -1 differs from 0, so the next run's first update sets a sprite again.
  m_iCurrentIndex = -1;
  m_iNextIndex = 0;
}

void UIImageAnimation::Reverse() {
  std::swap(originIndex, targetIndex);
}
