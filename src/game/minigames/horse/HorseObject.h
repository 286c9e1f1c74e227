#pragma once

#include <memory>
#include <vector>

#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "ui/UIImageAnimation.h"

namespace Game {

// One horse: its standing picture and its gallop, cycled at 0.2 s a frame.
class HorseObject : public engine::Component {
 public:
  static constexpr float kSecondsPerFrame = 0.2f;

  // First picture stands, the others gallop.
  void InitHorse(const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
  // play: the gallop loops from its first frame; stop: it is taken off the driver.
  void ImageSpriteAnimation(bool play);
  void MoveHorse(float dx);
  void ResetHorsePosition(float x);
  void ResetSpriteDefault();
  void RemoveAnimation();
  float X() const;
  const std::shared_ptr<UIImageAnimation>& Animation() const { return m_uISpriteImageAnimation; }
  bool Galloping() const;

  std::shared_ptr<engine::Sprite> m_DefaultSprite;
  std::vector<std::shared_ptr<engine::Sprite>> m_RaceSprites;
  engine::Image* m_Image = nullptr;

 protected:
  void OnDestroy() override { RemoveAnimation(); }

 private:
  std::shared_ptr<UIImageAnimation> m_uISpriteImageAnimation;
  bool galloping_ = false;
};

}  // namespace Game
