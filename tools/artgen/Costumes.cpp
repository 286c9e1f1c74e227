/*
 * Draws hand props and hats as SVG shapes and fits them to a character. DartHolder changes a
 * portrait pose and stores a callback in its front field; the callback gets the rig and places the
 * layers on its hand and top points. Later shapes cover earlier ones, so the order of calls
 * matters.
 */
#include "Costumes.h"

#include <cmath>
#include <numbers>

#include "Palette.h"

namespace artgen::costume {

using namespace palette;

namespace {
constexpr Color kSteel = Color::Hex(0xA9B4C8);
}

void Dart(Svg& svg, Pt hand, double angleDeg) {
  const double a = angleDeg * std::numbers::pi / 180.0;
  // u runs along the dart and n across it. The shaft starts 58 behind the hand and the tip lies 72
  // ahead of it.
  const Pt u{std::cos(a), std::sin(a)};
  const Pt n{-u.y, u.x};
  const Pt tail = hand - u * 58;
  // Flights first, then shaft, barrel and point over them.
  for (double side : {-1.0, 1.0}) {
    std::vector<Pt> flight{tail + u * 16, tail + n * (side * 24) - u * 12, tail - u * 20};
    svg.Path(RoundPolygonPath(flight, 4),
             FillLine(side < 0 ? kCoral : kSunflower, OutlineOf(side < 0 ? kCoral : kSunflower),
                      kOutline / 1.5));
  }
  DoubleStroke(svg, PathD().M(tail).L(hand).Str(), kSunflower, OutlineOf(kSunflower), 6,
               kOutline / 2);
  DoubleStroke(svg, PathD().M(hand - u * 12).L(hand + u * 28).Str(), kSteel, OutlineOf(kSteel), 14,
               kOutline / 2);
  std::vector<Pt> point{hand + u * 34 + n * 6, hand + u * 72, hand + u * 34 - n * 6};
  svg.Path(RoundPolygonPath(point, 2), FillLine(kSteel.Lighter(0.3), OutlineOf(kSteel), 4));
  svg.Segment(hand - u * 6 + n * 3, hand + u * 20 + n * 3, Line(kWhite, 3, 0.7));
}

void ConeHat(Svg& svg, Pt top, Color a, Color b) {
  const Pt apex = top + Pt{6, -78};
  const Pt left = top + Pt{-40, 10}, right = top + Pt{40, 6};
  // Stripes are bands of the cone cut at fixed heights.
  for (int i = 0; i < 3; ++i) {
    // At t1 = 1 both upper corners meet in the apex, so the third band is a triangle. The outline
    // comes afterwards and covers the band edges.
    double t0 = i / 3.0, t1 = (i + 1) / 3.0;
    std::vector<Pt> band{Lerp(left, apex, t0), Lerp(right, apex, t0), Lerp(right, apex, t1),
                         Lerp(left, apex, t1)};
    svg.Polygon(band, Fill(i % 2 == 0 ? a : b));
  }
  svg.Path(RoundPolygonPath({left, right, apex}, 8), Line(OutlineOf(a), kOutline));
  svg.Circle(apex, 12, FillLine(b, OutlineOf(b), kOutline));
  svg.Circle(apex + Pt{-4, -4}, 3.5, Fill(kWhite, kHighlight + 0.2));
}

void Thumb(Svg& svg, const Rig& rig, int hand) {
  svg.Circle(rig.hands[hand], rig.who.armWidth * 0.42, FillLine(rig.fill, rig.outline, kOutline));
}

Pose DartHolder(const Character& who) {
  Pose p = PortraitPose(who);
  p.arms = {who.restArms + 10, 118};
  p.eyes = Eyes::Open;
  p.look = {3, -3};
  p.mouthOpen = 0.3;
  p.topper = false;
  p.front = [](Svg& svg, const Rig& rig) {
    // The thumb must follow the dart and use the same hand index, or the dart would lie over the
    // grip.
    Dart(svg, rig.hands[1], -58);
    Thumb(svg, rig, 1);
    ConeHat(svg, rig.top, kCoral, kSunflower);
  };
  return p;
}

}  // namespace artgen::costume
