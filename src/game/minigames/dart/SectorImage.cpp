#include "game/minigames/dart/SectorImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game {

namespace {
// Few wide segments draw fast; their corners sit out at radius / cos(half a segment), so the
// chords touch the circle and the frame's rim hides the polygon's edge.
constexpr float kSegmentDegrees = 30;
}  // namespace

void SectorImage::Populate(std::vector<engine::Batch>& out) {
  if (GetSprite() || GetType() != Type::Filled) {
    Image::Populate(out);
    return;
  }
  const float fill = FillAmount();
  if (fill <= 0) return;
  const engine::Rect r = DrawRect();
  const engine::Vec2 c = r.center();
  const float radius = std::min(r.width, r.height) / 2;
  const engine::Color colour = GetColor();
  const float sweep = 2 * std::numbers::pi_v<float> * fill;
  const int segments = std::max(1, static_cast<int>(std::ceil(fill * 360 / kSegmentDegrees)));
  const float dir = FillClockwise() ? 1.0f : -1.0f;
  const float corner = radius / std::cos(sweep / static_cast<float>(segments) / 2);
  engine::Batch b;
  b.vertices.push_back({c, {0.5f, 0.5f}, colour});
  for (int i = 0; i <= segments; ++i) {
    // Angles from the top, clockwise when filling clockwise (y up).
    const float a = sweep * static_cast<float>(i) / static_cast<float>(segments);
    const engine::Vec2 p{c.x + dir * std::sin(a) * corner, c.y + std::cos(a) * corner};
    b.vertices.push_back({p, {0.5f, 0.5f}, colour});
  }
  for (int i = 1; i <= segments; ++i) {
    b.indices.push_back(0);
    b.indices.push_back(i);
    b.indices.push_back(i + 1);
  }
  out.push_back(std::move(b));
}

}  // namespace Game
