/*
 * Holds the reel's picture, its label and the tweens that widen and narrow it. Init reads the
 * position, sizes and duration, so they have to be set before it runs.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "ui/UISizeAnimation.h"

namespace Game {

// The big paper reel: its picture unrolls from 140 to 668 wide and rolls up again; the
// option is written on it.
class ReelAnimation : public engine::Component {
 public:
  // Neither pointer is owned here. Either may be null, and then the sprite or text changes are
  // skipped.
  engine::Image* m_ReelImage = nullptr;
  engine::Text* m_Text = nullptr;
  std::shared_ptr<engine::Sprite> m_OpenSprite;
  std::shared_ptr<engine::Sprite> m_ClosedSprite;
  // Only the width differs: 668 - 140 = 528 units in 0.5 s, while the height stays 275.
  engine::Vec2 m_ReelCloseSize{140, 275};
  engine::Vec2 m_ReelOpenSize{668, 275};
  engine::Vec2 m_Position{0, -491};
  float m_fDuration = 0.5f;

  void Init();
  void PlayAnimationReelOpen();
  void PlayAnimationReelClose();
  void AddReelOpenAnimationCallBack(std::function<void()> cb);
  void AddReelCloseAnimationCallBack(std::function<void()> cb);
  void SetText(const std::string& text);
  std::string GetText() const;
  void ReelCloseImage();

  const std::shared_ptr<UISizeAnimation>& OpenTween() const { return m_AnimationReelOpen; }
  const std::shared_ptr<UISizeAnimation>& CloseTween() const { return m_AnimationReelClose; }
  bool IsOpen() const;

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<UISizeAnimation> m_AnimationReelOpen;
  std::shared_ptr<UISizeAnimation> m_AnimationReelClose;
};

}  // namespace Game
