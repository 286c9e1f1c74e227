/*
 * Turns a node's rectangle into textured triangles. Image emits one quad, or a triangle fan around
 * the centre when a radial fill is partial, both laid out in DrawRect and mapped to the texture by
 * At; RawImage emits a quad with its own UV rectangle.
 */
#include "engine/Image.h"

#include <cmath>

namespace engine {

void Image::SetNativeSize() {
  if (!sprite_) return;
  Transform().SetSize(sprite_->Size());
}

// Fits the sprite's aspect inside the rectangle and centres it: a 200x100 sprite in a 100x100
// rectangle has aspect 2 against 1, so it becomes 100x50, moved up by 25.
Rect Image::DrawRect() const {
  Rect r = Transform().GetRect();
  if (!preserveAspect_ || !sprite_ || sprite_->Height() == 0 || r.height == 0) return r;
  float spriteAspect = static_cast<float>(sprite_->Width()) / static_cast<float>(sprite_->Height());
  float rectAspect = r.width / r.height;
  if (spriteAspect > rectAspect) {
    float h = r.width / spriteAspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
  }
  float w = r.height * spriteAspect;
  return {r.x + (r.width - w) / 2, r.y, w, r.height};
}

static Vertex At(const Rect& r, Vec2 p, Color c) {
  float u = r.width != 0 ? (p.x - r.x) / r.width : 0;
  // Local y runs up and v runs down, hence the flip: the top edge gets v 0.
  float v = r.height != 0 ? 1 - (p.y - r.y) / r.height : 0;
  return {p, {u, v}, c};
}

std::vector<Vec2> Image::RadialOutline() const {
  Rect r = DrawRect();
  std::vector<Vec2> fan;
  if (fillAmount_ <= 0) return fan;
  Vec2 c = r.center();
  float hw = r.width / 2, hh = r.height / 2;
  // Angles clockwise from the top; the boundary point of the rectangle in direction a.
  auto edge = [&](float a) {
    float dx = std::sin(a), dy = std::cos(a);
    float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return Vec2{c.x + dx * t, c.y + dy * t};
  };
  float sweep = 2 * kPi * fillAmount_;
  float corner = std::atan2(hw, hh);
  // In a square these lie at 45, 135, 225 and 315 degrees. Half a fill sweeps 180, so the fan is
  // centre, top, two corners and bottom: five points, three triangles.
  float corners[4] = {corner, kPi - corner, kPi + corner, 2 * kPi - corner};
  fan.push_back(c);
  fan.push_back(edge(0));
  for (float k : corners) {
    if (k < sweep) fan.push_back(edge(fillClockwise_ ? k : -k));
  }
  fan.push_back(edge(fillClockwise_ ? sweep : -sweep));
  return fan;
}

void Image::Populate(std::vector<Batch>& out) {
  Batch b;
  b.texture = sprite_.get();
  Rect r = DrawRect();
  Color c = color_;
  if (type_ == Type::Filled && fillAmount_ < 1) {
    auto fan = RadialOutline();
    if (fan.size() < 3) return;
    for (Vec2 p : fan) b.vertices.push_back(At(r, p, c));
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
      b.indices.push_back(0);
      b.indices.push_back(static_cast<int>(i));
      b.indices.push_back(static_cast<int>(i + 1));
    }
  } else {
    b.AddQuad(At(r, {r.x, r.y + r.height}, c), At(r, {r.x + r.width, r.y + r.height}, c),
              At(r, {r.x + r.width, r.y}, c), At(r, {r.x, r.y}, c));
  }
  out.push_back(std::move(b));
}

void RawImage::Populate(std::vector<Batch>& out) {
  Batch b;
  b.texture = texture_.get();
  Rect r = Transform().GetRect();
  Color c = color_;
  float u0 = uv_.x, u1 = uv_.x + uv_.width;
  // uv_ counts y upwards, so the lower half {0, 0, 1, 0.5} becomes v 0.5 to 1.
  float v0 = 1 - (uv_.y + uv_.height), v1 = 1 - uv_.y;
  b.AddQuad({{r.x, r.y + r.height}, {u0, v0}, c}, {{r.x + r.width, r.y + r.height}, {u1, v0}, c},
            {{r.x + r.width, r.y}, {u1, v1}, c}, {{r.x, r.y}, {u0, v1}, c});
  out.push_back(std::move(b));
}

}  // namespace engine
