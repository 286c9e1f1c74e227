/*
 * Words become pictures here by stroking letter paths kept on a grid where capitals are 100 units
 * high. Layout turns a string into glyph positions in pixels, and both the width query and the
 * drawing go through it, so the measured width agrees with what is drawn. Drawing then walks one
 * placement two or three times with other colours and stroke widths: the shadow if wanted, the
 * outlines, the fills.
 */
#include "Lettering.h"

#include <vector>

namespace artgen {

namespace {

// Glyphs on a grid of cap height 100, baseline at y = 0, strokes as path data.
struct Glyph {
  char c;
  double advance;
  std::vector<const char*> strokes;
  std::vector<Pt> dots;
};

const std::vector<Glyph>& Glyphs() {
  static const std::vector<Glyph> glyphs = {
      {'D', 74, {"M0 0 V-100 H20 C94 -100 94 0 20 0 Z"}, {}},
      {'L', 50, {"M0 -100 V0 H50"}, {}},
      {'a', 58, {"M0 -31 A29 31 0 1 1 58 -31 A29 31 0 1 1 0 -31 Z", "M58 -62 V0"}, {}},
      {'d', 58, {"M0 -31 A29 31 0 1 1 58 -31 A29 31 0 1 1 0 -31 Z", "M58 -104 V0"}, {}},
      {'g',
       58,
       {"M0 -31 A29 31 0 1 1 58 -31 A29 31 0 1 1 0 -31 Z", "M58 -62 V14 C58 48 8 48 0 30"},
       {}},
      {'i', 0, {"M0 -62 V0"}, {{0, -94}}},
      {'l', 10, {"M0 -104 V-16 Q0 0 10 0"}, {}},
      {'n', 54, {"M0 -62 V0", "M0 -34 C0 -72 54 -72 54 -34 V0"}, {}},
      {'o', 62, {"M0 -31 A31 31 0 1 1 62 -31 A31 31 0 1 1 0 -31 Z"}, {}},
      {'y', 56, {"M0 -62 L28 -6", "M56 -62 L24 22 Q16 40 -2 38"}, {}},
      {'?', 54, {"M0 -76 C0 -106 54 -106 54 -74 C54 -50 27 -52 27 -28"}, {{27, 0}}},
      {'!', 0, {"M0 -100 V-30"}, {{0, 0}}},
      {'.', 0, {}, {{0, 0}}},
  };
  return glyphs;
}

// Null means the character has no glyph. Other results point into the static table, so they stay
// valid in Placed.
const Glyph* Find(char c) {
  for (const Glyph& g : Glyphs()) {
    if (g.c == c) return &g;
  }
  return nullptr;
}

// In grid units: the stroke width converted to the grid, plus 16 of clear space. Cap height 50 and
// weight 10 give 20 + 16 = 36 units, which is 18 px once scaled.
double Gap(const LetterStyle& s) {
  return s.weight * 100 / s.capHeight + 16;
}

struct Placed {
  const Glyph* glyph;
  double x;  // px, the glyph grid's origin
};

std::vector<Placed> Layout(std::string_view word, const LetterStyle& s, double x0) {
  const double scale = s.capHeight / 100;
  std::vector<Placed> out;
  // Paths run along stroke centres, so half a stroke brings the ink's left edge to x0.
  double x = x0 + s.weight / 2;
  for (char c : word) {
    const Glyph* g = Find(c);
    if (g == nullptr) {
      x += 40 * scale;
      continue;
    }
    out.push_back({g, x});
    x += (g->advance + Gap(s)) * scale;
  }
  return out;
}

void Pass(Svg& svg, const std::vector<Placed>& placed, double baseline, double scale, Color color,
          double width, double opacity) {
  for (const Placed& p : placed) {
    svg.Begin("translate(" + Num(p.x) + " " + Num(baseline) + ") scale(" + Num(scale) + ")",
              opacity);
    // The group scales strokes as well, so the pixel width is divided by scale beforehand.
    for (const char* d : p.glyph->strokes) svg.Path(d, Line(color, width / scale));
    for (Pt dot : p.glyph->dots) svg.Circle(dot, width / scale / 2, Fill(color));
    svg.End();
  }
}

}  // namespace

double LetteringWidth(std::string_view word, const LetterStyle& s) {
  const auto placed = Layout(word, s, s.outlineWidth);
  // Unknown characters are not placed: a word of nothing else measures 0, and trailing ones add no
  // width.
  if (placed.empty()) return 0;
  const Placed& last = placed.back();
  return last.x + last.glyph->advance * s.capHeight / 100 + s.weight / 2 + s.outlineWidth;
}

void Lettering(Svg& svg, std::string_view word, Pt origin, const LetterStyle& s) {
  const double scale = s.capHeight / 100;
  const auto placed = Layout(word, s, origin.x + s.outlineWidth);
  const double outer = s.weight + 2 * s.outlineWidth;
  if (s.shadow > 0) {
    svg.Begin("translate(0 " + Num(s.shadow) + ")");
    Pass(svg, placed, origin.y, scale, s.outline.Mix(Color{0x4A, 0x3B, 0x52}, 0.5), outer, 0.35);
    svg.End();
  }
  // All outlines first, then all fills: touching letters merge like a painted logo.
  Pass(svg, placed, origin.y, scale, s.outline, outer, 1);
  Pass(svg, placed, origin.y, scale, s.fill, s.weight, 1);
}

}  // namespace artgen
