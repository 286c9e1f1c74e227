/*
 * Blends a graphic's colour between two stored endpoints; each write looks the graphic up again
 * through its weak target, so a destroyed one is skipped.
 */
#include "engine/tween/ColorTween.h"

#include <utility>

namespace engine::tween {

ColorTween::ColorTween(Graphic& graphic, Color origin, Color target, float duration)
    : Tween(duration), graphic_(graphic), origin_(origin), target_(target) {}

std::shared_ptr<ColorTween> ColorTween::FadeIn(Graphic& graphic, float duration) {
  Color c = graphic.GetColor();
  Color from = c, to = c;
  from.a = 0;
  to.a = 1;
  return std::make_shared<ColorTween>(graphic, from, to, duration);
}

std::shared_ptr<ColorTween> ColorTween::FadeOut(Graphic& graphic, float duration) {
  Color c = graphic.GetColor();
  Color from = c, to = c;
  from.a = 1;
  to.a = 0;
  return std::make_shared<ColorTween>(graphic, from, to, duration);
}

void ColorTween::OnUpdate(float progress) {
  // The eased value is clamped before the blend, so an easing that leaves 0..1 cannot push the
  // colour past either endpoint.
  if (Graphic* g = graphic_.Get())
    g->SetColor(Color::Lerp(origin_, target_, Clamp01(Ease(progress))));
}

void ColorTween::OnEnd() {
  if (Graphic* g = graphic_.Get()) g->SetColor(target_);
}

void ColorTween::Reverse() {
  std::swap(origin_, target_);
}

}  // namespace engine::tween
