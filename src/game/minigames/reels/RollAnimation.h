/*
 * Declares the token's faces, places and timings along with the five tweens it owns. The getters
 * hand those tweens out so that a caller can attach what follows each of them; they return null
 * until Init has built the tweens. In the method names, "Start" goes with m_StartPos and "Ready"
 * with the m_MoveStart marker.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/tween/ColorTween.h"
#include "ui/UIGlobalPositionAnimation.h"

namespace Game {

// The token: it fades out where it lies, reappears in the thrower's hand (m_MoveStart) and
// is thrown to m_MoveEnd, where it shows one of its faces.
class RollAnimation : public engine::Component {
 public:
  std::shared_ptr<engine::Sprite> m_DefaultSprite;
  // ReelsPlayer compares Face() with this pointer, so the yes face has to be this very sprite
  // object, not an equal copy.
  std::shared_ptr<engine::Sprite> m_OKSprite;
  std::shared_ptr<engine::Sprite> m_RandomSprite01;
  std::shared_ptr<engine::Sprite> m_RandomSprite02;
  // m_Rect is what moves and m_Image what fades. Without m_Rect there is no move tween, and
  // without m_Image none of the four fades exist.
  engine::Node* m_Rect = nullptr;
  engine::Image* m_Image = nullptr;
  // Only the markers' positions are used. If m_MoveStart is null, ResetDefault changes the face
  // but leaves the token where it is.
  engine::Node* m_MoveStart = nullptr;
  engine::Node* m_MoveEnd = nullptr;
  // An anchored position, unrelated to m_MoveStart in spite of the similar name.
  engine::Vec2 m_StartPos{0, -801};
  // Both times go into the tweens at Init, so set them before it.
  float m_fMoveTime = 0.25f;
  float m_fFadeTime = 0.25f;

  void Init();
  void StartPos();
  void ResetDefault();
  void SetSpriteDefault() { SetSprite(m_DefaultSprite); }
  void SetSpriteOK() { SetSprite(m_OKSprite); }
  void SetSpriteRandom01() { SetSprite(m_RandomSprite01); }
  void SetSpriteRandom02() { SetSprite(m_RandomSprite02); }
  void PlayRollStartDisappear();
  void PlayRollReadyDisappear();
  void PlayStartRollAppear();
  void PlayReadyRollAppear();
  void PlayRollMove();

  // The five tweens, for the page to give them its guarded end steps.
  const std::shared_ptr<UIGlobalPositionAnimation>& MoveTween() const { return m_RollMoveAni; }
  const std::shared_ptr<engine::tween::ColorTween>& ReadyDisappearTween() const {
    return m_RollReadyDisappear;
  }
  const std::shared_ptr<engine::tween::ColorTween>& ReadyAppearTween() const {
    return m_RollReadyAppearAni;
  }
  const std::shared_ptr<engine::tween::ColorTween>& StartDisappearTween() const {
    return m_RollStartDisappearAni;
  }
  const std::shared_ptr<engine::tween::ColorTween>& StartAppearTween() const {
    return m_RollStartAppearAni;
  }
  std::shared_ptr<engine::Sprite> Face() const { return m_Image ? m_Image->GetSprite() : nullptr; }

 protected:
  void OnDestroy() override;

 private:
  void SetSprite(const std::shared_ptr<engine::Sprite>& s);
  std::shared_ptr<UIGlobalPositionAnimation> m_RollMoveAni;
  std::shared_ptr<engine::tween::ColorTween> m_RollStartDisappearAni;
  std::shared_ptr<engine::tween::ColorTween> m_RollReadyDisappear;
  std::shared_ptr<engine::tween::ColorTween> m_RollStartAppearAni;
  std::shared_ptr<engine::tween::ColorTween> m_RollReadyAppearAni;
};

}  // namespace Game
