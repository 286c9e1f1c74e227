#pragma once

#include <memory>
#include <vector>

#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/tween/Target.h"
#include "engine/tween/Tween.h"

// A flip-book: shows the frames one after the other on an image over the duration. The
// frame shown in a frame is the one computed in the previous frame, so n frames
// over d seconds show each for about d / n seconds, starting with frame 0. The easing and
// effects are not used.
class UIImageAnimation : public engine::tween::Tween {
 public:
  // A null image makes a tween that the driver drops on its first pass.
  UIImageAnimation(engine::Image* image, std::vector<std::shared_ptr<engine::Sprite>> frames,
                   float duration);
  UIImageAnimation(engine::Image& image, std::vector<std::shared_ptr<engine::Sprite>> frames,
                   float duration)
      : UIImageAnimation(&image, std::move(frames), duration) {}
  // Same frames, start, end and duration as another, on another image.
  UIImageAnimation(engine::Image& image, const UIImageAnimation& other);

  void OnUpdate(float progress) override;
  void OnEnd() override;
  void Reverse() override;
  bool TargetAlive() const override { return m_Image.Alive(); }
  engine::Node* TargetNode() const override { return m_Image.GetNode(); }
  const engine::Component* TargetComponent() const override { return m_Image.Get(); }
  std::string Describe() const override { return "UIImageAnimation"; }
  Reads FrameReads() const override {
    return {m_ArrSprites.data(), m_ArrSprites.size() * sizeof(m_ArrSprites[0])};
  }

  // m_iNextIndex = the whole part of lerp(originIndex, targetIndex, progress), truncated
  // toward zero and limited to the frames there are. Returns it.
  int NextSpriteIndex(float progress);

  engine::tween::ComponentTarget<engine::Image> m_Image;
  std::vector<std::shared_ptr<engine::Sprite>> m_ArrSprites;
  int m_iCurrentIndex = -1;
  int m_iNextIndex = 0;
  int m_iSpriteLength = 0;
  float originIndex = 0;
  float targetIndex = 0;
};
