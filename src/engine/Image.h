#pragma once

#include <memory>

#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace engine {

// A picture (or a flat colour without one), simple or filled radially around its centre.
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };

  std::shared_ptr<Sprite> GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Type GetType() const { return type_; }
  void SetType(Type t) { type_ = t; }
  // Radial 360 fill from the top; clockwise unless told otherwise.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = Clamp01(f); }
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool cw) { fillClockwise_ = cw; }
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }
  // The rectangle takes the sprite's own pixel size.
  void SetNativeSize();

  void Populate(std::vector<Batch>& out) override;
  // The filled part in local space as a fan: centre first (empty when nothing is filled).
  std::vector<Vec2> RadialOutline() const;
  Rect DrawRect() const;

 private:
  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

// Shows a texture whose pixels the CPU writes (Sprite::CreateBlank), with a UV rectangle.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Sprite> GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Sprite> t) { texture_ = std::move(t); }
  Rect UvRect() const { return uv_; }
  void SetUvRect(Rect r) { uv_ = r; }
  void Populate(std::vector<Batch>& out) override;

 private:
  std::shared_ptr<Sprite> texture_;
  Rect uv_{0, 0, 1, 1};
};

}  // namespace engine
