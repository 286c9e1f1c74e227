/*
 * Builds one tween from the component's settings and passes it to UIAnimatorManager to play,
 * reverse, pause or remove. Build runs from Start, or earlier if Play or PlayReverse comes first,
 * and does nothing once uiAnimation is set. Later changes to the settings it reads therefore do
 * not reach an existing tween.
 */
#include "ui/UIAnimationMono.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "ui/UIAnimatorManager.h"

using engine::Quat;
using engine::Vec2;
namespace tw = engine::tween;

void UIAnimationMono::Start() {
  Build();
}

void UIAnimationMono::OnEnable() {
  // Enabling before the tween exists plays nothing; playOnStart covers the first run, at the end
  // of Build.
  if (playOnEnable && uiAnimation) Play();
}

void UIAnimationMono::OnDestroy() {
  if (stopOnEnd) UIAnimatorManager::Remove(uiAnimation);
}

void UIAnimationMono::Play() {
  if (!uiAnimation) Build();
  // Still null when Build failed, as with a colour tween on a node without a graphic; the next
  // Play tries again.
  if (uiAnimation) UIAnimatorManager::Play(uiAnimation);
}

void UIAnimationMono::PlayReverse() {
  if (!uiAnimation) Build();
  if (!uiAnimation) return;
  UIAnimatorManager::Reverse(uiAnimation);
  UIAnimatorManager::Play(uiAnimation);
}

void UIAnimationMono::Pause() {
  if (uiAnimation) UIAnimatorManager::Pause(uiAnimation);
}

void UIAnimationMono::RemoveAnimation() {
  if (uiAnimation) UIAnimatorManager::Remove(uiAnimation);
}

void UIAnimationMono::SetLoop(bool pingPong) {
  if (uiAnimation) UIAnimatorManager::SetLoop(uiAnimation, pingPong);
}

void UIAnimationMono::Build() {
  // 1.
  if (uiAnimation) return;
  engine::Node& node = GetNode();
  // 2.
  rect = &node.Transform();
  engine::Image* img = node.GetComponent<engine::Image>();
  m_Image = img ? img->Handle<engine::Image>() : engine::Ref<engine::Image>();
  // 3.
  tw::Easing easing = tw::MakeEasing(mod);
  tw::EffectCurve curve = tw::MakeEffect(effect, max, bounce);
  // 4.
  if (randomDirection) effectRotation = {0, 0, static_cast<float>(engine::Random::Range(0, 360))};
  // 5.
  switch (animType) {
    case ECustomAnimationType::MOVE:
    case ECustomAnimationType::SCALE:
    case ECustomAnimationType::ROTATION: {
      tw::TweenPtr t;
      if (animType == ECustomAnimationType::MOVE) {
        Vec2 origin = startV3.xy(), target = finalV3.xy();
        if (useScreenValues) {
          // Both ends are scaled component by component with the same factor, so the path keeps
          // its proportions. Scale and rotation tweens ignore useScreenValues.
          Vec2 inv = UIAnimatorManager::InvertedScreenDimension();
          origin = Vec2::Scale(origin, inv);
          target = Vec2::Scale(target, inv);
        }
        t = UIAnimatorManager::Move(node, origin, target, duration);
      } else if (animType == ECustomAnimationType::SCALE) {
        t = UIAnimatorManager::Scale(node, startV3, finalV3, duration);
      } else if (startV3.x != 0 || startV3.y != 0 || finalV3.x != 0 || finalV3.y != 0) {
        // Any tilt about x or y needs full rotations. With z alone the plain angles are passed on,
        // so 0 and 360 stay different values, though as rotations they are equal.
        t = UIAnimatorManager::Rotate(node, Quat::Euler(startV3), Quat::Euler(finalV3), duration);
      } else {
        t = UIAnimatorManager::Rotate(node, startV3.z, finalV3.z, duration);
      }
      t->SetDelay(delay);
      t->SetEasing(easing);
      t->SetEffect(curve, Quat::Euler(effectRotation));
      uiAnimation = t;
      break;
    }
    case ECustomAnimationType::IMAGE: {
      engine::Graphic* g = node.GetComponent<engine::Graphic>();
      image = g ? g->Handle<engine::Graphic>() : engine::Ref<engine::Graphic>();
      if (!g) {
        engine::Log::Error("Please attach an Image component to the gameObject");
        // Returning here skips the later steps, which expect a tween.
        uiAnimation = nullptr;
        return;
      }
      // A colour tween takes the delay and easing but not the effect curve.
      auto t = UIAnimatorManager::ChangeColor(*g, startColor, finalColor, duration);
      t->SetDelay(delay);
      t->SetEasing(easing);
      uiAnimation = t;
      break;
    }
    case ECustomAnimationType::GROUP: {
      // A group takes only members whose tween already exists and does not build them, so they
      // must be built before it; one built later is not added.
      std::vector<tw::TweenPtr> members;
      for (const auto& m : fixedAnimations)
        if (UIAnimationMono* mono = m.Get())
          if (mono->uiAnimation) members.push_back(mono->uiAnimation);
      uiAnimation = UIAnimatorManager::GroupAnimation(std::move(members));
      break;
    }
    case ECustomAnimationType::IMAGESPRITE:
      uiAnimation = UIAnimatorManager::ImageSprite(m_Image.Get(), m_ArrSprites, duration);
      break;
    default:
      return;
  }
  // 6.
  if (loop == Loop::PING_PONG)
    UIAnimatorManager::SetLoop(uiAnimation, true);
  else if (loop == Loop::LOOP)
    UIAnimatorManager::SetLoop(uiAnimation, false);
  // 7.
  if (playAudioOnPlay) {
    // A missing source is only logged, and the rest of the build goes on.
    engine::AudioSource* source = node.GetComponent<engine::AudioSource>();
    audioSource =
        source ? source->Handle<engine::AudioSource>() : engine::Ref<engine::AudioSource>();
    if (!source) engine::Log::Error("No audio source found!");
  }
  // 8.
  if (disableAfter) {
    // The callback may run after the node is gone, so it holds a Ref and checks it instead of
    // keeping a bare pointer.
    engine::Ref<engine::Node> self = node.Handle();
    uiAnimation->SetCallback(
        [self] {
          if (engine::Node* n = self.Get()) n->SetActive(false);
        },
        false);
  }
  // 9.
  if (playOnStart) Play();
}
