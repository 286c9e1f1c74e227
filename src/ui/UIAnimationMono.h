#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Audio.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/tween/Tweens.h"
#include "ui/ECustomAnimationType.h"

// A component that describes one tween with editor values. It builds the tween
// the first time its element runs (Start) and plays it on demand.
class UIAnimationMono : public engine::Component {
 public:
  // Loop choices (`loop`).
  enum class Loop { NONE = 0, LOOP = 1, PING_PONG = 2 };

  // ---- editor values, in declared order ----
  engine::Vec3 startV3{};
  engine::Vec3 finalV3{};
  engine::Color startColor = engine::Color::White();
  engine::Color finalColor = engine::Color::White();
  std::vector<engine::Ref<UIAnimationMono>> fixedAnimations;
  bool useScreenValues = false;
  bool randomDirection = false;
  bool disableAfter = false;
  bool playOnStart = false;
  bool playOnEnable = false;
  bool playAudioOnPlay = false;
  bool stopOnEnd = false;
  float duration = 1;
  float delay = 0;
  float max = 0.2f;
  int bounce = 2;
  engine::Vec3 effectRotation{};
  ECustomAnimationType animType = ECustomAnimationType::MOVE;
  engine::tween::EasingType mod = engine::tween::EasingType::Linear;
  engine::tween::EffectType effect = engine::tween::EffectType::None;
  Loop loop = Loop::NONE;
  // ---- run time ----
  engine::tween::TweenPtr uiAnimation;
  engine::RectTransform* rect = nullptr;
  engine::Ref<engine::Graphic> image;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Image> m_Image;
  // ---- editor value ----
  std::vector<std::shared_ptr<engine::Sprite>> m_ArrSprites;

  // The built tween, or none before it is built.
  const engine::tween::TweenPtr& UIAnimation() const { return uiAnimation; }
  // Builds the tween if there is none yet, then plays it from the beginning.
  void Play();
  // Builds the tween if there is none yet, reverses it and plays it.
  void PlayReverse();
  void Pause();
  void RemoveAnimation();
  void SetLoop(bool pingPong);
  // The first-run routine (also run by Play and PlayReverse when no tween exists).
  void Build();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
};
