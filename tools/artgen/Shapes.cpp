/*
 * Appends small reusable pieces to a caller's Svg: glints, clouds, buttons, icons and a scaled
 * mascot. No state is kept here, and later calls paint over earlier ones. LippedFace works out the
 * button's face rectangle, and LippedButtonAt takes both its highlight and the returned centre
 * from that rectangle, so a pressed button carries its icon or label down with it.
 */
#include "Shapes.h"

#include <algorithm>

namespace artgen {

using namespace palette;

void Highlight(Svg& svg, Pt at, double rx, double ry, double angle, double opacity) {
  svg.Begin("rotate(" + Num(angle) + " " + Num(at.x) + " " + Num(at.y) + ")");
  svg.Ellipse(at, rx, ry, Fill(kWhite, opacity));
  svg.End();
}

void Sparkle(Svg& svg, Pt c, double r, Color color, double opacity) {
  // The control points pull the sides inwards; at r * 0.5 they would lie on the straight line
  // between two tips and give a plain diamond.
  const double k = r * 0.28;
  PathD d;
  d.M(c + Pt{0, -r}).Q(c + Pt{k, -k}, c + Pt{r, 0}).Q(c + Pt{k, k}, c + Pt{0, r});
  d.Q(c + Pt{-k, k}, c + Pt{-r, 0}).Q(c + Pt{-k, -k}, c + Pt{0, -r}).Z();
  svg.Path(d, Fill(color, opacity));
}

void Cloud(Svg& svg, Pt c, double scale) {
  const Color line = OutlineOf(kWhite.Mix(kSky, 0.35));
  struct Puff {
    Pt at;
    double r;
  };
  const Puff puffs[] = {{{-62, 10}, 34}, {{-20, -14}, 46}, {{30, -22}, 52}, {{76, 4}, 36}};
  for (int pass = 0; pass < 2; ++pass) {
    const Style s = pass == 0 ? Fill(line) : Fill(kWhite);
    // Added after scaling, so the rim stays 5 px wide at any scale.
    const double grow = pass == 0 ? 5 : 0;
    for (const Puff& p : puffs) svg.Circle(c + p.at * scale, p.r * scale + grow, s);
    svg.Path(RoundRectPath(c.x - 96 * scale - grow, c.y + 2 * scale - grow, 208 * scale + 2 * grow,
                           40 * scale + 2 * grow, 20 * scale + grow),
             s);
  }
  Highlight(svg, c + Pt{8, -52} * scale, 22 * scale, 7 * scale, -10, 0.9);
}

void PlaceMascot(Svg& svg, const Character& who, const Pose& pose, Pt foot, double scale) {
  // Puts canvas point (200, 418) on foot: for foot (100, 500) and scale 0.5 the shift is (0, 291),
  // and 418 * 0.5 + 291 = 500.
  svg.Begin("translate(" + Num(foot.x - 200 * scale) + " " + Num(foot.y - kBaseline * scale) +
            ") scale(" + Num(scale) + ")");
  DrawMascot(svg, who, pose);
  svg.End();
}

Pt LippedButton(Svg& svg, const ButtonBox& b, Color fill, bool pressed) {
  return LippedButtonAt(svg, {0, 0}, b, fill, pressed);
}

Face LippedFace(Svg& svg, Pt o, const ButtonBox& b, Color face, Color ledge, Color line,
                bool pressed) {
  // Half the outline plus 1 px keeps the stroke inside the box.
  const double inset = kOutline / 2 + 1;
  const Face f{o.x + inset, o.y + inset + (pressed ? b.lip : 0), b.w - 2 * inset,
               b.h - b.lip - 2 * inset};
  // The ledge sits at the lowered position in both states, so a pressed face covers it exactly.
  svg.Path(RoundRectPath(f.x, o.y + inset + b.lip, f.w, f.h, b.radius),
           FillLine(ledge, line, kOutline));
  svg.Path(RoundRectPath(f.x, f.top, f.w, f.h, b.radius), FillLine(face, line, kOutline));
  return f;
}

Pt LippedButtonAt(Svg& svg, Pt o, const ButtonBox& b, Color fill, bool pressed) {
  const Face f = LippedFace(svg, o, b, pressed ? fill.Mix(kInk, 0.12) : fill, fill.Mix(kInk, 0.3),
                            OutlineOf(fill), pressed);
  Highlight(svg, {f.x + b.radius * 0.9, f.top + f.h * 0.24}, std::min(f.w * 0.16, 40.0), f.h * 0.09,
            -12, pressed ? kHighlight * 0.6 : kHighlight);
  return {o.x + b.w / 2, f.top + f.h / 2};
}

void IconStroke(Svg& svg, const PathD& d, Color line, double width) {
  DoubleStroke(svg, d.Str(), kCream, line, width, 4);
}

void BackIcon(Svg& svg, Pt c, Color line) {
  PathD d;
  // Shaft and head share one path, so no outline crosses their join.
  d.M(c + Pt{24, 0}).L(c + Pt{-20, 0}).M(c + Pt{2, -22}).L(c + Pt{-22, 0}).L(c + Pt{2, 22});
  IconStroke(svg, d, line);
}

void SaveIcon(Svg& svg, Pt c, Color line) {
  std::vector<Pt> disk{c + Pt{-25, -25}, c + Pt{15, -25}, c + Pt{25, -15}, c + Pt{25, 25},
                       c + Pt{-25, 25}};
  svg.Path(RoundPolygonPath(disk, 6), FillLine(kCream, line, 5));
  svg.Path(RoundRectPath(c.x - 13, c.y - 25, 24, 15, 3), Fill(line));
  svg.Path(RoundRectPath(c.x - 15, c.y + 3, 30, 18, 4), FillLine(kWhite, line, 4));
}

}  // namespace artgen
