#pragma once

#include <memory>

#include "engine/Graphic.h"
#include "engine/tween/Target.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Changes the colour of a graphic (alpha included). Effects are ignored.
class ColorTween : public Tween {
 public:
  ColorTween(Graphic& graphic, Color origin, Color target, float duration);
  // From the graphic's current colour with alpha 0 to the same colour with alpha 1.
  static std::shared_ptr<ColorTween> FadeIn(Graphic& graphic, float duration);
  // From the graphic's current colour with alpha 1 to the same colour with alpha 0.
  static std::shared_ptr<ColorTween> FadeOut(Graphic& graphic, float duration);

  void OnUpdate(float progress) override;
  void OnEnd() override;
  void Reverse() override;
  bool TargetAlive() const override { return graphic_.Alive(); }
  Node* TargetNode() const override { return graphic_.GetNode(); }
  const Component* TargetComponent() const override { return graphic_.Get(); }
  std::string Describe() const override { return "ColorTween"; }

  Color Origin() const { return origin_; }
  Color Target() const { return target_; }

 private:
  ComponentTarget<Graphic> graphic_;
  Color origin_, target_;
};

}  // namespace engine::tween
