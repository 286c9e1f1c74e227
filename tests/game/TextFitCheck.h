#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "engine/World.h"

// The longest options the editor takes, in the scripts that lay out differently, and a check
// of where their glyphs are drawn.
namespace fit_check {

struct Script {
  const char* name;
  const char* text;  // at least 30 characters
};
inline const Script kScripts[] = {
    {"chinese", "今天晚上要吃什麼好呢我們去夜市吃牛肉麵還是去吃火鍋好了吧大家"},
    {"latin", "Supercalifragilisticexpialidocious"},
    {"mixed", "義大利麵pasta與提拉米蘇tiramisu再來一杯cafe latte"},
    {"marks", "「牛肉麵」，還是「火鍋」？都好！（隨便）。好，就這樣吧。再說吧"},
};

// n options of 30 characters each, told apart by where they start in the script's text.
inline std::vector<std::string> LongOptions(const Script& s, int n) {
  const std::u32string all = engine::DecodeUtf8(s.text);
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) {
    std::u32string o;
    for (size_t k = 0; k < 30; ++k) o += all[(k + static_cast<size_t>(i)) % all.size()];
    out.push_back(engine::EncodeUtf8(o));
  }
  return out;
}

using Quad = std::array<engine::Vec2, 4>;

inline Quad ScreenQuad(engine::Text& label, const std::array<engine::Vec2, 4>& local) {
  Quad q;
  for (size_t i = 0; i < 4; ++i)
    q[i] = engine::WorldToScreen(label.Transform().TransformPoint({local[i].x, local[i].y, 0}));
  return q;
}

inline Quad Box(engine::Text& label) {
  const engine::Rect r = label.Transform().GetRect();
  return ScreenQuad(label, {engine::Vec2{r.x, r.y + r.height},
                            {r.x + r.width, r.y + r.height},
                            {r.x + r.width, r.y},
                            {r.x, r.y}});
}

// Separating axes of two convex quads: true when they share more than a sliver.
inline bool Overlap(const Quad& a, const Quad& b, float slack = 0.5f) {
  for (const Quad* q : {&a, &b})
    for (size_t i = 0; i < 4; ++i) {
      const engine::Vec2 e = (*q)[(i + 1) % 4] - (*q)[i];
      const float len = std::hypot(e.x, e.y);
      if (len < 1e-4f) continue;
      const engine::Vec2 n{-e.y / len, e.x / len};
      float a0 = 1e30f, a1 = -1e30f, b0 = 1e30f, b1 = -1e30f;
      for (const engine::Vec2& p : a) {
        a0 = std::min(a0, p.x * n.x + p.y * n.y);
        a1 = std::max(a1, p.x * n.x + p.y * n.y);
      }
      for (const engine::Vec2& p : b) {
        b0 = std::min(b0, p.x * n.x + p.y * n.y);
        b1 = std::max(b1, p.x * n.x + p.y * n.y);
      }
      if (a1 <= b0 + slack || b1 <= a0 + slack) return false;
    }
  return true;
}

inline bool Inside(const Quad& box, engine::Vec2 p, float slack = 0.75f) {
  // The box's corners go round one way (the sign of its area says which); p is on the inner
  // side of every edge, or within the slack of it.
  float area = 0;
  for (size_t i = 0; i < 4; ++i) {
    const engine::Vec2 a = box[i], b = box[(i + 1) % 4];
    area += a.x * b.y - b.x * a.y;
  }
  const float sign = area >= 0 ? 1.0f : -1.0f;
  for (size_t i = 0; i < 4; ++i) {
    const engine::Vec2 a = box[i], b = box[(i + 1) % 4];
    const float len = std::hypot(b.x - a.x, b.y - a.y);
    if (len < 1e-4f) continue;
    const float side = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / len;
    if (side * sign < -slack) return false;
  }
  return true;
}

// A node's rectangle on the screen.
inline Quad Area(const engine::Node& n) {
  const auto corners = n.Transform().WorldCorners();
  Quad q;
  for (size_t k = 0; k < 4; ++k) q[k] = engine::WorldToScreen(corners[k]);
  return q;
}

// The label's box lies within the area (the picture it is written on).
inline ::testing::AssertionResult BoxWithin(engine::Text& label, const Quad& area) {
  for (const engine::Vec2& p : Box(label))
    if (!Inside(area, p))
      return ::testing::AssertionFailure() << "the box of \"" << label.GetText() << "\" reaches "
                                           << p.x << "," << p.y << ", outside its picture";
  return ::testing::AssertionSuccess();
}

// The drawn glyphs of each shown label: inside its own box, clear of every other label's box.
inline ::testing::AssertionResult GlyphsKeepToTheirPlaces(
    const std::vector<engine::Text*>& labels) {
  std::vector<Quad> boxes;
  for (engine::Text* t : labels) boxes.push_back(Box(*t));
  int shown = 0;
  for (size_t i = 0; i < labels.size(); ++i) {
    engine::Text& t = *labels[i];
    if (!t.GetNode().ActiveInHierarchy()) continue;
    ++shown;
    for (const engine::GlyphQuad& g : t.Mesh()) {
      if (!g.visible) continue;
      const Quad q =
          ScreenQuad(t, {g.v[0].position, g.v[1].position, g.v[2].position, g.v[3].position});
      for (const engine::Vec2& p : q)
        if (!Inside(boxes[i], p))
          return ::testing::AssertionFailure()
                 << "a glyph of \"" << t.GetText() << "\" leaves its box at " << p.x << "," << p.y
                 << " (drawn at " << t.LaidOutSize() << " px)";
      for (size_t j = 0; j < labels.size(); ++j)
        if (j != i && labels[j]->GetNode().ActiveInHierarchy() && Overlap(q, boxes[j]))
          return ::testing::AssertionFailure()
                 << "a glyph of \"" << t.GetText() << "\" lies on the box of \""
                 << labels[j]->GetText() << "\"";
    }
  }
  if (shown == 0) return ::testing::AssertionFailure() << "no label shown";
  return ::testing::AssertionSuccess();
}

// With DILLY_FIT_SHOTS set to a folder, the frame as drawn, to look at.
inline void Shot(engine::World& world, const std::string& name) {
  const char* dir = std::getenv("DILLY_FIT_SHOTS");
  if (!dir || !*dir) return;
  auto renderer = engine::Renderer::CreateHeadless();
  if (!renderer) return;
  renderer->Render(world);
  renderer->SavePng(std::string(dir) + "/" + name + ".png");
}

}  // namespace fit_check
