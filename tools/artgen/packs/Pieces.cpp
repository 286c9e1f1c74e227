/*
 * Draws the shared artwork of the pre-game and tutorial pictures by appending shapes to an Svg the
 * caller owns. SVG paints in call order, so each function works from back to front, and moving a
 * call changes what covers what. Scenes are authored on a fixed 300 x 200 grid, and GameVignette
 * scales the chosen one into its window; icons and widgets instead take a position and size
 * directly. Begin opens a transformed group that must be matched by End, or the transform would
 * carry on into whatever is drawn next. No state is kept between calls apart from the Svg itself.
 */
#include "Pieces.h"

#include <algorithm>
#include <cmath>

#include "../Costumes.h"

namespace artgen::pieces {

using namespace palette;

namespace {

constexpr Color kSkin = Color::Hex(0xFFE3C8);
constexpr Color kNight = Color::Hex(0x3B2A66);
constexpr Color kGold = Color::Hex(0xF5B731);
constexpr Color kTempleRed = Color::Hex(0xC8423A);
constexpr Color kWood = Color::Hex(0x6B4230);
constexpr Color kTurf = Color::Hex(0x5DBB63);

// Angles are in degrees, and y grows downwards in SVG, so positive angles turn clockwise: 0 is
// right of c, 90 is below it and -90 is straight above.
Pt Polar(Pt c, double r, double deg) {
  const double a = deg * kPi / 180;
  return c + Pt{std::cos(a), std::sin(a)} * r;
}

std::string Rotate(double deg, Pt about) {
  return "rotate(" + Num(deg) + " " + Num(about.x) + " " + Num(about.y) + ")";
}

// Every vignette is drawn on a 300 x 200 design grid and scaled into its window.
constexpr double kVW = 300, kVH = 200;

// Paints the background only, without an outline; GameVignette strokes the same rounded rectangle
// once the scene is done. Nothing clips to this shape, so a scene has to keep its own drawing
// inside the grid.
void Window(Svg& svg, const std::string& paint) {
  svg.Path(RoundRectPath(0, 0, kVW, kVH, 26), Style{paint, "none", 0, 1});
}

// Stars keep to the upper part of the window (y from 20 to 90) and 24 units off the sides. The
// braces around the two Range calls matter: they fix the order, x before y, whereas function
// arguments could be evaluated either way and change the picture.
void Stars(Svg& svg, std::uint32_t seed, int n, Color c) {
  Scatter rnd(seed);
  for (int i = 0; i < n; ++i) {
    Pt p{rnd.Range(24, kVW - 24), rnd.Range(20, 90)};
    Sparkle(svg, p, rnd.Range(4, 9), c, 0.9);
  }
}

}  // namespace

void DartScene(Svg& svg) {
  Window(svg, svg.Radial({{0, kSunflower.Lighter(0.4)}, {1, kCoral}}, 50, 50, 70));
  const Pt c{150, 104};
  // Radius 78 is the size at which DartWheel's scale is 1. With its 10 unit rim the wheel spans y
  // 16 to 192 and so fits the 200 unit grid.
  DartWheel(svg, c, 78, 0);
  // The dart stuck in a sector, coming in from the upper right.
  const Pt tip = c + Pt{24, -20};
  // Moving the origin to the tip makes the scale shrink the dart towards the point where it
  // sticks. The 150 units at -62 degrees become 90 on the grid, reaching from (174, 84) to about
  // (216, 5), still inside the window.
  svg.Begin("translate(" + Num(tip.x) + " " + Num(tip.y) + ") scale(0.6)");
  costume::Dart(svg, Polar({0, 0}, -62, 150), 150);
  svg.End();
}

// The white disc at 0.45 r leaves a broad coloured ring round it, and the small glint sits up and
// to the left. All but the outline width scales with r.
void Ball(Svg& svg, Pt c, double r, Color fill) {
  svg.Circle(c, r, FillLine(fill, OutlineOf(fill), 3.5));
  svg.Circle(c, r * 0.45, Fill(kWhite, 0.9));
  svg.Circle(c + Pt{-r * 0.4, -r * 0.45}, r * 0.2, Fill(kWhite, 0.7));
}

void LotteryScene(Svg& svg) {
  Window(svg, svg.Linear({{0, kSky.Lighter(0.35)}, {1, kLilac.Lighter(0.2)}}, 0, 0, 0, 100));
  // Bunting, clear of the window's rounded corners.
  svg.Path(PathD().M({26, 12}).Q({150, 24}, {274, 12}).Str(), Line(OutlineOf(kCoral), 3));
  for (int i = 0; i < 6; ++i) {
    // The sine makes the flags follow the sagging string. The curve's lowest point is y = 18, as a
    // quadratic goes only halfway to its control point; the flags start at about 14 at the ends
    // and 19.7 in the middle, so they hang just under it.
    const double x = 30 + i * 42, y = 12 + 8 * std::sin(kPi * (i + 0.5) / 6);
    svg.Polygon({{x, y}, {x + 24, y}, {x + 12, y + 20}}, Fill(i % 2 ? kCoral : kSunflower));
  }
  // Stand, then the drum and its balls.
  svg.Polygon({{110, 180}, {190, 180}, {166, 120}, {134, 120}},
              FillLine(kCoral, OutlineOf(kCoral), 5));
  svg.Path(RoundRectPath(92, 176, 116, 16, 8),
           FillLine(kCoral.Mix(kInk, 0.2), OutlineOf(kCoral), 5));
  const Pt c{150, 104};
  svg.Circle(c, 66, FillLine(kWhite.Mix(kSky, 0.2), OutlineOf(kSky), kOutline));
  // Colours and positions are paired by index, and the loop's 7 must match both arrays. Offsets
  // must keep a ball inside the drum: the farthest, (-30, 34), is about 45 from the centre, and
  // with the radius of 15 it reaches 60 of the drum's 66.
  const Color cs[] = {kCoral, kSunflower, kMint, kLilac, kBlush, kSky, kOrange};
  const Pt at[] = {{-30, 34}, {0, 40}, {30, 32}, {-14, 14}, {16, 12}, {-40, 10}, {42, 6}};
  for (int i = 0; i < 7; ++i) Ball(svg, c + at[i], 15, cs[i]);
  // A thin white veil over the balls makes them look as if they are behind glass, so it has to
  // come after them.
  svg.Circle(c, 66, Fill(kWhite, 0.18));
  Highlight(svg, c + Pt{-30, -36}, 22, 8, -35, 0.7);
  svg.Segment(c + Pt{-66, 0}, c + Pt{66, 0}, Line(OutlineOf(kSky), 3, 0.5));
  svg.Circle(c, 9, FillLine(kSunflower, OutlineOf(kSunflower), 4));
  // The ball that just came out.
  svg.Path(RoundRectPath(214, 146, 56, 16, 8), FillLine(kSunflower, OutlineOf(kSunflower), 4));
  Ball(svg, {252, 132}, 16, kMint);
  Sparkle(svg, {276, 104}, 10, kWhite);
}

// The first pass draws all three puffs darker and 3 units larger, and the second covers them with
// the light colour. Only the outer edge of the dark shapes remains, so the puffs read as one
// cloud; stroking each circle would show lines where they overlap. The 3 is not multiplied by s,
// so small clouds keep the same edge width. c is the centre of the left puff, not of the cloud.
void Smoke(Svg& svg, Pt c, double s, double opacity) {
  for (int pass = 0; pass < 2; ++pass) {
    const Style st =
        pass == 0 ? Fill(OutlineOf(kLilac), opacity) : Fill(kLilac.Lighter(0.35), opacity);
    const double g = pass == 0 ? 3 : 0;
    for (auto [p, r] : {std::pair{Pt{0, 0}, 20.0}, {Pt{22, -8}, 24.0}, {Pt{46, 2}, 18.0}}) {
      svg.Circle(c + p * s, r * s + g, st);
    }
  }
}

void LampScene(Svg& svg) {
  Window(svg, svg.Linear({{0, kNight}, {1, kNight.Mix(kLilac, 0.45)}}, 0, 0, 0, 100));
  Stars(svg, 5, 9, kSunflower.Lighter(0.3));
  svg.Circle({252, 44}, 20, Fill(kCream));
  // This disc bites a crescent out of the cream one. Its colour must stay close to the sky behind
  // it: at y = 38 of 200 the gradient is 0.19 of the way down, and 0.19 x 0.45 is about 0.09, near
  // the 0.1 used here. Changing the gradient means changing this too.
  svg.Circle({262, 38}, 18, Fill(kNight.Mix(kLilac, 0.1)));
  Smoke(svg, {178, 78}, 1.0, 0.95);
  Smoke(svg, {204, 46}, 0.7, 0.8);
  // Lamp: spout, body, lid, handle, base.
  const Color line = OutlineOf(kGold);
  PathD spout;
  // Both root points of the spout, at x = 160, lie inside the body ellipse, which reaches x = 174.
  // The body is painted later and hides the joint.
  spout.M({160, 130})
      .C({190, 130}, {196, 104}, {212, 96})
      .L({220, 104})
      .C({204, 118}, {196, 150}, {160, 152})
      .Z();
  svg.Path(spout, FillLine(kGold, line, kOutline));
  PathD handle;
  handle.M({92, 118}).C({52, 106}, {52, 160}, {96, 150});
  DoubleStroke(svg, handle.Str(), kGold, line, 10, kOutline / 2 + 1);
  svg.Ellipse({126, 140}, 48, 28, FillLine(kGold, line, kOutline));
  svg.Ellipse({126, 114}, 26, 10, FillLine(kGold.Lighter(0.2), line, 5));
  svg.Circle({126, 100}, 8, FillLine(kGold, line, 5));
  svg.Path(RoundRectPath(98, 164, 56, 14, 7), FillLine(kGold.Mix(kInk, 0.15), line, 5));
  Highlight(svg, {108, 130}, 16, 6, -20, 0.7);
  Sparkle(svg, {222, 92}, 9, kWhite);
}

void ReelsScene(Svg& svg) {
  Window(svg,
         svg.Linear({{0, kTempleRed.Lighter(0.1)}, {1, kTempleRed.Mix(kInk, 0.3)}}, 0, 0, 0, 100));
  // A gold lintel and three hanging paper reels with ink marks.
  svg.Path(RoundRectPath(22, 20, 256, 22, 10), FillLine(kGold, OutlineOf(kGold), 5));
  for (int i = 0; i < 3; ++i) {
    // Reels are 58 wide and 82 apart, so they start at 40, 122 and 204. Their rods stick out 6 on
    // each side, which puts the whole row between x = 34 and 268.
    const double x = 40 + i * 82;
    svg.Path(RoundRectPath(x, 42, 58, 132, 8),
             FillLine(kCream, OutlineOf(kCream.Mix(kTempleRed, 0.4)), 5));
    svg.Path(RoundRectPath(x - 6, 40, 70, 12, 6), FillLine(kWood, OutlineOf(kWood), 4));
    svg.Path(RoundRectPath(x - 6, 168, 70, 12, 6), FillLine(kWood, OutlineOf(kWood), 4));
    // Brush strokes: a different little glyph on each reel.
    const Pt m{x + 29, 108};
    // Each M lifts the brush and starts a new stroke, so a whole glyph is one path with one line
    // style. Offsets are measured from m, the middle of the paper (29 is half of 58, and 108 is 42
    // + 66).
    PathD ink;
    if (i == 0) {
      ink.M(m + Pt{-14, -30})
          .L(m + Pt{14, -30})
          .M(m + Pt{0, -38})
          .L(m + Pt{0, 34})
          .M(m + Pt{-16, 4})
          .L(m + Pt{16, 4});
    } else if (i == 1) {
      ink.M(m + Pt{-14, -26})
          .Q(m + Pt{0, -36}, m + Pt{14, -24})
          .M(m + Pt{-12, 0})
          .L(m + Pt{12, 0})
          .M(m + Pt{-16, 26})
          .Q(m, m + Pt{16, 30});
    } else {
      ink.M(m + Pt{-12, -30})
          .L(m + Pt{-12, 30})
          .M(m + Pt{-12, -30})
          .L(m + Pt{12, -30})
          .L(m + Pt{12, 30})
          .M(m + Pt{-12, 0})
          .L(m + Pt{12, 0});
    }
    svg.Path(ink, Line(kInk, 7));
  }
  Sparkle(svg, {270, 70}, 8, kSunflower);
  Sparkle(svg, {26, 150}, 7, kSunflower);
}

// base is the middle of the candle's foot and h the height of the wax alone. The flame rises 30
// above that and the glow 34, so leave that much room: a candle with h = 50 standing at y = 180
// reaches up to y = 96.
void Candle(Svg& svg, Pt base, double h) {
  svg.Path(RoundRectPath(base.x - 10, base.y - h, 20, h, 6),
           FillLine(kCream, OutlineOf(kCream.Mix(kSunflower, 0.5)), 4));
  // The glow fades to zero opacity at its rim, so no edge shows against the background. It goes
  // before the flame so as not to wash it out.
  svg.Circle(base + Pt{0, -h - 12}, 22,
             Style{svg.Radial({{0, kSunflower, 0.8}, {1, kSunflower, 0}}), "none", 0, 1});
  PathD flame;
  const Pt t = base + Pt{0, -h - 4};
  // The two curves mirror each other, from the wick up to the point and back down, which gives a
  // closed teardrop.
  flame.M(t)
      .C(t + Pt{-12, -4}, t + Pt{-6, -18}, t + Pt{0, -26})
      .C(t + Pt{6, -18}, t + Pt{12, -4}, t)
      .Z();
  svg.Path(flame, FillLine(kSunflower, OutlineOf(kOrange), 3));
  svg.Ellipse(t + Pt{0, -8}, 3.5, 6, Fill(kWhite, 0.9));
}

void DiscScene(Svg& svg) {
  Window(svg, svg.Radial({{0, kWood.Lighter(0.25)}, {1, kWood.Mix(kInk, 0.45)}}, 50, 55, 70));
  for (int i = 0; i < 4; ++i) {
    svg.Path(PathD().M({16, 40.0 + i * 40}).Q({150, 30.0 + i * 40}, {284, 44.0 + i * 40}).Str(),
             Line(kWood.Mix(kInk, 0.4), 3, 0.5));
  }
  const Pt c{150, 112};
  svg.Ellipse(c, 104, 62, FillLine(kWood.Lighter(0.35), OutlineOf(kWood), kOutline));
  svg.Ellipse(c, 82, 46, Line(kSunflower.Mix(kWood, 0.4), 3));
  for (int i = 0; i < 10; ++i) {
    // The dots run along the middle of the band between the rim and the inner ring: 93 is halfway
    // between 104 and 82, and 54 halfway between 62 and 46. Polar cannot be used, as it only gives
    // circles.
    Pt p{c.x + 93 * std::cos(i * 36 * kPi / 180), c.y + 54 * std::sin(i * 36 * kPi / 180)};
    svg.Circle(p, 5, Fill(kCream, 0.85));
  }
  // The smoke bubble on the disc, and candles round it.
  svg.Circle(c + Pt{0, -6}, 30, FillLine(kWhite, kWhite.Mix(kLilac, 0.3), 3));
  svg.Circle(c + Pt{0, -6}, 30, Fill(kLilac, 0.25));
  Highlight(svg, c + Pt{-12, -20}, 10, 5, -30, 0.9);
  Candle(svg, {52, 180}, 40);
  Candle(svg, {248, 180}, 50);
  // The front candle spans y 162 to 188 while the disc ends at 174, so it has to be drawn after
  // the disc to stand in front of it.
  Candle(svg, {150, 188}, 26);
}

// `at` is the origin of the horse's own coordinates, close to the middle of its body, and the
// horse faces right. phase sets the stride: its size scales the leg swing and its sign swaps which
// legs go forward.
void Horse(Svg& svg, Pt at, Color coat, Color cloth, double phase) {
  const Color line = OutlineOf(coat);
  svg.Begin("translate(" + Num(at.x) + " " + Num(at.y) + ")");
  const double kick = 10 * phase;
  // The outer two legs swing against the inner two. With phase 1 the hooves land at x = -36, -4,
  // 30 and 22, so the front legs cross; with -1 they land at -16, -24, 10 and 42, and the hind
  // legs cross. Legs and tail are drawn before the body so that it covers where they join.
  for (auto [x, dx] : {std::pair{-26.0, -kick}, {-14.0, kick}, {20.0, kick}, {32.0, -kick}}) {
    DoubleStroke(svg, PathD().M({x, 10}).L({x + dx, 40}).Str(), coat, line, 9, 3.5);
  }
  DoubleStroke(svg, PathD().M({-40, -6}).Q({-62, -4}, {-60, 22}).Str(), coat.Mix(kInk, 0.5), line,
               9, 3);
  svg.Ellipse({0, 4}, 44, 22, FillLine(coat, line, 5));
  svg.Path(RoundPolygonPath({{22, -6}, {38, -40}, {56, -34}, {44, 4}}, 6), FillLine(coat, line, 5));
  // This group nests inside the translated one, so the pivot is given in the horse's coordinates.
  // The clockwise turn tips the head's right end, the muzzle, downwards.
  svg.Begin(Rotate(24, {58, -38}));
  svg.Ellipse({58, -38}, 22, 13, FillLine(coat, line, 5));
  svg.End();
  svg.Polygon({{40, -52}, {46, -66}, {52, -50}}, FillLine(coat, line, 4));
  svg.Path(PathD().M({38, -50}).Q({26, -40}, {24, -16}).Str(), Line(coat.Mix(kInk, 0.5), 8));
  svg.Circle({60, -42}, 3.5, Fill(kInk));
  svg.Path(RoundRectPath(-16, -14, 30, 24, 6), FillLine(cloth, OutlineOf(cloth), 3));
  svg.Circle({-1, -2}, 6, Fill(kWhite));
  Highlight(svg, {-20, -8}, 12, 5, -10, 0.5);
  svg.End();
}

void HorseScene(Svg& svg) {
  Window(svg, svg.Linear({{0, kTurf.Lighter(0.2)}, {1, kTurf.Mix(kInk, 0.15)}}, 0, 0, 0, 100));
  // The radii follow the order of the points: the two top corners get the window's 26, so the band
  // does not poke out of its rounded corners, and the bottom two stay square for a straight edge
  // across the turf.
  svg.Path(
      RoundPolygonPath({{0, 0}, {kVW, 0}, {kVW, 44}, {0, 44}}, std::vector<double>{26, 26, 0, 0}),
      Fill(kSky.Lighter(0.3)));
  for (int i = 0; i < 7; ++i) svg.Path(RoundRectPath(10 + i * 42, 36, 30, 14, 4), Fill(kWhite));
  for (double y : {88.0, 132.0, 176.0}) svg.Segment({8, y}, {kVW - 8, y}, Line(kWhite, 4, 0.85));
  svg.Segment({240, 50}, {240, 192}, Line(kWhite, 6));
  // Horses go in order of growing y, so one lower in the picture, and therefore nearer, covers
  // those behind it.
  Horse(svg, {120, 92}, kOrange.Mix(kBrown, 0.4), kCoral, 1);
  Horse(svg, {80, 140}, kCream.Mix(kBrown, 0.15), kSky, -1);
  Horse(svg, {176, 150}, kBrown.Mix(kInk, 0.25), kSunflower, 0.5);
}

// k scales the details with the wheel and is 1 at radius 78. The painted wheel is larger than r:
// the rim adds 10 * k, plus half its outline, so callers must leave room for that.
void DartWheel(Svg& svg, Pt c, double r, double rotation) {
  const double k = r / 78;
  svg.Circle(c, r + 10 * k, FillLine(kCoral.Mix(kInk, 0.2), OutlineOf(kCoral), kOutline));
  const Color sectors[] = {kCoral, kSunflower, kMint, kSky, kLilac, kBlush};
  for (int i = 0; i < 6; ++i) {
    PathD d;
    // With rotation 0 the first sector starts straight up, at -90, and runs clockwise to -30. The
    // arc flags choose the short way round (60 degrees is under 180) in the clockwise direction.
    d.M(c).L(Polar(c, r, rotation + i * 60.0 - 90));
    d.A(r, r, 0, false, true, Polar(c, r, rotation + i * 60.0 - 30)).Z();
    // The line width stays at 3 until k passes about 1.43, a radius of roughly 111, and grows
    // after that: at radius 234, k is 3 and the width 6.3.
    svg.Path(d, FillLine(sectors[i], OutlineOf(sectors[i]), 3 * std::max(1.0, k * 0.7)));
  }
  for (int i = 0; i < 12; ++i) {
    // Sector edges fall on multiples of 30 degrees when rotation is 0, so the 15 degree offset
    // keeps studs off them and gives each sector two. The radius r + 5 * k is the middle of the
    // rim.
    svg.Circle(Polar(c, r + 5 * k, rotation + i * 30.0 + 15), 3.2 * k, Fill(kSunflower));
  }
  svg.Circle(c, 14 * k, FillLine(kCream, OutlineOf(kSunflower), 4));
  // Rotation is left out here on purpose of the light: the shine stays at the upper left however
  // far the wheel is turned.
  Highlight(svg, c + Pt{-36, -44} * k, 20 * k, 7 * k, -35);
}

void ArrowIcon(Svg& svg, Pt c, Color line, bool right, double s) {
  // Only x offsets are multiplied by k, so the left arrow is an exact mirror of the right one. The
  // shaft stops at 18, short of the head's point at 20, so its end does not show past the tip.
  const double k = right ? 1 : -1;
  PathD d;
  d.M(c + Pt{-20 * k, 0} * s).L(c + Pt{18 * k, 0} * s);
  d.M(c + Pt{-2 * k, -20} * s).L(c + Pt{20 * k, 0} * s).L(c + Pt{-2 * k, 20} * s);
  IconStroke(svg, d, line, 12 * s);
}

// The two fixed-direction wrappers have the signature of IconDraw, which ArrowIcon lacks because
// of its extra bool, so these are what can be handed to IconButton.
void LeftArrowIcon(Svg& svg, Pt c, Color line, double s) {
  ArrowIcon(svg, c, line, false, s);
}

void RightArrowIcon(Svg& svg, Pt c, Color line, double s) {
  ArrowIcon(svg, c, line, true, s);
}

void CheckIcon(Svg& svg, Pt c, Color line, double s) {
  PathD d;
  d.M(c + Pt{-22, 2} * s).L(c + Pt{-6, 18} * s).L(c + Pt{24, -16} * s);
  IconStroke(svg, d, line, 13 * s);
}

void PlusIcon(Svg& svg, Pt c, Color line, double s) {
  PathD d;
  // Both bars belong to one path, so they are outlined as one shape; two separate IconStroke calls
  // would run the second bar's outline across the first.
  d.M(c + Pt{-20, 0} * s).L(c + Pt{20, 0} * s).M(c + Pt{0, -20} * s).L(c + Pt{0, 20} * s);
  IconStroke(svg, d, line, 12 * s);
}

void CrossIcon(Svg& svg, Pt c, Color line, double s) {
  PathD d;
  // An arm reaching 16 both ways is about 22.6 long on the diagonal, which keeps the cross close
  // in size to the plus with its arms of 20.
  d.M(c + Pt{-16, -16} * s).L(c + Pt{16, 16} * s).M(c + Pt{16, -16} * s).L(c + Pt{-16, 16} * s);
  IconStroke(svg, d, line, 12 * s);
}

void MinusIcon(Svg& svg, Pt c, Color line, double s) {
  IconStroke(svg, PathD().M(c + Pt{-18, 0} * s).L(c + Pt{18, 0} * s), line, 12 * s);
}

// The pencil is laid out upright with its point down, then turned 45 degrees clockwise about c, so
// the point ends at the lower left.
void PencilIcon(Svg& svg, Pt c, Color line, double s) {
  svg.Begin(Rotate(45, c));
  // w and len already include s, so offsets built from them must not be multiplied by s again.
  // Along the pencil the body runs from -24 to 16, the eraser from -32 to -20 and the point from
  // 16 to 34, all times s.
  const double w = 16 * s, len = 40 * s;
  svg.Path(RoundRectPath(c.x - w / 2, c.y - len / 2 - 4 * s, w, len, 4 * s),
           FillLine(kCream, line, 4 * s));
  svg.Path(RoundRectPath(c.x - w / 2, c.y - len / 2 - 12 * s, w, 12 * s, 4 * s),
           FillLine(kBlush, line, 4 * s));
  svg.Path(RoundPolygonPath({c + Pt{-w / 2, len / 2 - 4 * s}, c + Pt{w / 2, len / 2 - 4 * s},
                             c + Pt{0, len / 2 + 14 * s}},
                            3 * s),
           FillLine(kCream.Mix(kSunflower, 0.4), line, 4 * s));
  svg.Circle(c + Pt{0, len / 2 + 10 * s}, 3 * s, Fill(line));
  svg.End();
}

void TrashIcon(Svg& svg, Pt c, Color line, double s) {
  svg.Path(RoundPolygonPath(
               {c + Pt{-17, -10} * s, c + Pt{17, -10} * s, c + Pt{13, 24} * s, c + Pt{-13, 24} * s},
               5 * s),
           FillLine(kCream, line, 4.5 * s));
  for (double x : {-6.0, 6.0}) {
    // The lower end moves in by 0.85, from 6 to 5.1, so the ribs lean with the sides of the bin,
    // which narrow from 17 to 13.
    svg.Segment(c + Pt{x, -2} * s, c + Pt{x * 0.85, 16} * s, Line(line, 4 * s));
  }
  svg.Path(RoundRectPath(c.x - 23 * s, c.y - 20 * s, 46 * s, 9 * s, 4.5 * s),
           FillLine(kCream, line, 4.5 * s));
  svg.Path(RoundRectPath(c.x - 7 * s, c.y - 26 * s, 14 * s, 7 * s, 3 * s),
           FillLine(kCream, line, 4 * s));
}

void Hand(Svg& svg, Pt tip, double s, bool pressing, double angle) {
  const Color line = OutlineOf(kSkin.Mix(kCoral, 0.3));
  if (pressing) {
    for (int i = 0; i < 3; ++i) {
      // The rings are drawn before the group opens, so s is applied by hand. They grow outwards
      // with radii 18, 32 and 46 and fade with opacities 0.8, 0.58 and 0.36.
      svg.Circle(tip, (18 + i * 14) * s, Line(kWhite, 5 * s, 0.8 - i * 0.22));
    }
  }
  // Transforms apply from right to left: the hand is scaled, turned, then moved, so its own origin
  // lands exactly on tip. The finger below starts at y = -2 for that reason. A negative angle
  // swings the rest of the hand to the lower right.
  svg.Begin("translate(" + Num(tip.x) + " " + Num(tip.y) + ") rotate(" + Num(angle) + ") scale(" +
            Num(s) + ")");
  const Style skin = FillLine(kSkin, line, 5);
  // Folded fingers, palm, thumb, then the pointing finger over them.
  svg.Path(RoundRectPath(-18, 44, 66, 78, 28), skin);
  for (int i = 0; i < 3; ++i) svg.Path(RoundRectPath(12, 50.0 + i * 20, 44, 24, 12), skin);
  svg.Path(RoundRectPath(-38, 66, 40, 22, 11), skin);
  svg.Path(RoundRectPath(-14, -2, 28, 76, 14), skin);
  svg.Path(PathD().M({-6, 8}).Q({0, 4}, {6, 8}).Str(), Line(line, 3, 0.6));
  // The cuff comes last to cover the lower end of the palm, which stops at y = 122 inside it.
  svg.Path(RoundRectPath(-20, 112, 74, 30, 10), FillLine(kSky, OutlineOf(kSky), 5));
  Highlight(svg, {-4, 20}, 5, 12, 0, 0.6);
  svg.End();
}

void SwipeArrow(Svg& svg, Pt from, Pt to, Color c) {
  const Pt d = to - from;
  const double len = std::hypot(d.x, d.y);
  // u is the unit direction and n is u turned by a quarter, used for the head's width. The two
  // points must differ, since the length is a divisor.
  const Pt u = d * (1 / len), n{-u.y, u.x};
  for (int i = 0; i < 3; ++i) {
    const Pt a = Lerp(from, to, i * 0.16);
    svg.Circle(a, 5.0 + i * 2, Fill(c, 0.3 + i * 0.2));
  }
  // The shaft ends 8 before `to` and is hidden by the head, which runs from 14 behind `to` to 16
  // beyond it. The visible tip therefore overshoots `to` by 16.
  DoubleStroke(svg, PathD().M(Lerp(from, to, 0.45)).L(to - u * 8).Str(), c, OutlineOf(c), 12, 4);
  svg.Path(RoundPolygonPath({to + u * 16, to - u * 14 + n * 20, to - u * 14 - n * 20}, 5),
           FillLine(c, OutlineOf(c), 4));
}

void GameVignette(Svg& svg, const GameArt& game, Pt o, double w, double h) {
  // Width and height scale separately, so a window that is not 3:2 stretches the scene. At 150 x
  // 100 both factors are 0.5, and the border's 5 becomes 2.5.
  svg.Begin("translate(" + Num(o.x) + " " + Num(o.y) + ") scale(" + Num(w / kVW) + " " +
            Num(h / kVH) + ")");
  // A game without a vignette gets just the border. The border follows the scene so that it covers
  // the background's edge.
  if (game.vignette) game.vignette(svg);
  svg.Path(RoundRectPath(0, 0, kVW, kVH, 26), Line(OutlineOf(game.colour), 5));
  svg.End();
}

void Ribbon(Svg& svg, Pt o, double w, double h, Color fill) {
  const Color line = OutlineOf(fill), tail = fill.Mix(kInk, 0.25);
  // The tails hang t lower than the band, and the band is shortened by t, so together they fill h.
  // At h = 130, t is 36.4 and the band 93.6 tall.
  const double t = h * 0.28;
  for (double side : {-1.0, 1.0}) {
    const double x = side < 0 ? o.x : o.x + w;
    // k points inwards from either end, so one list of points serves both tails. Each is 70 long
    // and the band starts at 40, which tucks 30 of it underneath.
    const double k = -side;
    std::vector<Pt> end{{x + k * 70, o.y + t},
                        {x, o.y + t},
                        {x + k * 26, o.y + t + h * 0.5},
                        {x, o.y + h},
                        {x + k * 70, o.y + h}};
    svg.Path(RoundPolygonPath(end, 6), FillLine(tail, line, kOutline));
  }
  svg.Path(RoundRectPath(o.x + 40, o.y, w - 80, h - t, 18), FillLine(fill, line, kOutline));
  Highlight(svg, {o.x + 90, o.y + (h - t) * 0.25}, 40, 7, -4);
}

std::string TitleRibbon(Color fill) {
  return TitleRibbon(fill, 600, 150);
}

std::string TitleRibbon(Color fill, int w, int h) {
  // Keeps the proportions of the 600 x 150 ribbon: a height of 150 gives a ribbon of 130, centred
  // with 10 free above and below.
  const double band = h * 130.0 / 150.0;
  return Picture(w, h, [=](Svg& svg) { Ribbon(svg, {0, (h - band) / 2}, w, band, fill); });
}

void FieldFrame(Svg& svg, Pt o, double w, double h, bool focused) {
  // Strokes straddle their path, so the shape is inset by half an outline plus 1. That spare unit
  // also absorbs the thicker outline of the focused state.
  const double in = kOutline / 2 + 1;
  const Color rim = focused ? kSky : kCream.Mix(kInk, 0.3);
  svg.Path(RoundRectPath(o.x + in, o.y + in, w - 2 * in, h - 2 * in, h * 0.3),
           FillLine(kWhite, OutlineOf(rim), focused ? kOutline + 1 : kOutline - 1));
  svg.Path(
      PathD().M({o.x + in + h * 0.3, o.y + in + 7}).L({o.x + w - in - h * 0.3, o.y + in + 7}).Str(),
      Line(kCream.Mix(kInk, 0.12), 6));
  if (focused) {
    svg.Path(RoundRectPath(o.x + in + 5, o.y + in + 5, w - 2 * in - 10, h - 2 * in - 10, h * 0.25),
             Line(kSky.Lighter(0.5), 3));
  }
}

void Board(Svg& svg, Pt o, double w, double h, Color rim) {
  const double in = kOutline / 2 + 1;
  // The dark copy sits 8 lower than the face and shows only as a lip along the bottom. Both are 8
  // shorter than the space available, so the pair still fits h.
  svg.Path(RoundRectPath(o.x + in, o.y + in + 8, w - 2 * in, h - 2 * in - 8, 40),
           Fill(rim.Mix(kInk, 0.35)));
  svg.Path(RoundRectPath(o.x + in, o.y + in, w - 2 * in, h - 2 * in - 8, 40),
           FillLine(rim, OutlineOf(rim), kOutline));
  // The 48 is 20 above plus 28 below, the extra 8 being the lip, so the rim looks equally wide at
  // top and bottom.
  svg.Path(RoundRectPath(o.x + 20, o.y + 20, w - 40, h - 48, 28),
           FillLine(kPaper, OutlineOf(rim).Mix(rim, 0.5), 4));
  Highlight(svg, {o.x + 80, o.y + 14}, 40, 5, -2, 0.6);
}

}  // namespace artgen::pieces

namespace artgen::pieces {

void IconButton(Svg& svg, Pt o, ButtonBox box, Color fill, IconDraw icon, double iconSize,
                bool pressed) {
  const Pt c = LippedButtonAt(svg, o, box, fill, pressed);
  icon(svg, c, OutlineOf(fill), iconSize);
}

void GameCard(Svg& svg, Pt o, double w, double h, const GameArt& game, bool pressed) {
  const Color tint = game.colour;
  const Face f = LippedFace(svg, o, {w, h, 34, 12}, pressed ? kPaper.Mix(tint, 0.18) : kPaper,
                            tint.Mix(kInk, 0.3), OutlineOf(tint), pressed);
  const double in = f.x - o.x, faceW = f.w, faceH = f.h, top = f.top;
  const double pad = 14, band = faceH * 0.27;
  // Positions come from the returned face rather than from o, w and h. With a face 200 high the
  // band share is 54: the picture covers 14 to 132 and the name band 140.4 to 186, leaving the
  // same 14 at the bottom.
  GameVignette(svg, game, {o.x + in + pad, top + pad}, faceW - 2 * pad, faceH - 2 * pad - band);
  // The band for the game's name.
  svg.Path(RoundRectPath(o.x + in + pad, top + faceH - band - pad * 0.4, faceW - 2 * pad,
                         band - pad * 0.6, band * 0.4),
           Fill(tint.Lighter(0.78)));
  if (pressed) {
    for (Pt p : {Pt{o.x + w - 30, top + 24}, Pt{o.x + 28, top + faceH * 0.6}}) {
      Sparkle(svg, p, 14, kSunflower);
    }
  }
}

void NamePlate(Svg& svg, Pt o, double w, double h) {
  const double in = kOutline / 2 + 1;
  svg.Path(RoundRectPath(o.x + in, o.y + in + 6, w - 2 * in, h - 2 * in - 6, (h - 2 * in) / 2),
           Fill(kSunflower.Mix(kInk, 0.35)));
  svg.Path(RoundRectPath(o.x + in, o.y + in, w - 2 * in, h - 2 * in - 6, (h - 2 * in - 6) / 2),
           FillLine(kPaper, OutlineOf(kSunflower), kOutline));
  svg.Path(RoundRectPath(o.x + 18, o.y + 14, w - 36, h - 34, (h - 34) / 2),
           Line(kSunflower.Lighter(0.3), 3));
  for (double x : {o.x + 34, o.x + w - 34}) {
    // The 6 taken off h is the lip, so the sparkles centre on the face and not on the whole plate.
    Sparkle(svg, {x, o.y + (h - 6) / 2}, 12, kSunflower);
  }
  Highlight(svg, {o.x + w * 0.22, o.y + 16}, w * 0.1, 4, -3, 0.8);
}

void Stage(Svg& svg, Pt o, double w, double h) {
  const Color top = kLilac.Lighter(0.45), side = kLilac, line = OutlineOf(kLilac);
  const double rx = w / 2 - 6, ry = h * 0.3, cx = o.x + w / 2, cy = o.y + ry + 4;
  // Chosen so the podium fits h, with 4 free above and 6 below. At h = 100, ry is 30, the top's
  // centre is at 34, depth is 30 and the lowest point is 94. h must be above 25 for depth to stay
  // positive.
  const double depth = h - 2 * ry - 10;
  PathD body;
  body.M({cx - rx, cy}).L({cx - rx, cy + depth});
  // With the sweep flag off, the arc from left to right passes through the bottom, giving the
  // rounded front. The straight closing line at the top is hidden by the ellipse drawn next.
  body.A(rx, ry, 0, false, false, {cx + rx, cy + depth}).L({cx + rx, cy}).Z();
  svg.Path(body, FillLine(side, line, kOutline));
  svg.Ellipse({cx, cy}, rx, ry, FillLine(top, line, kOutline));
  svg.Ellipse({cx, cy}, rx * 0.72, ry * 0.62, Line(kWhite, 4, 0.7));
  for (int i = 0; i < 7; ++i) {
    // Angles run from 27 to 153 degrees, which keeps the studs away from the podium's sides; the
    // sine term bends their row along the same curve as the front edge.
    const double a = kPi * (0.15 + 0.7 * i / 6.0);
    Pt p{cx - rx * 0.96 * std::cos(a), cy + depth * 0.55 + ry * std::sin(a)};
    svg.Circle(p, 5, Fill(i % 2 ? kSunflower : kCream));
  }
  Highlight(svg, {cx - rx * 0.55, cy - ry * 0.45}, rx * 0.2, ry * 0.12, -8, 0.7);
}

void MascotFrame(Svg& svg, Pt o, double size) {
  const Pt c = o + Pt{size / 2, size / 2};
  const double r = size / 2 - kOutline;
  svg.Circle(c + Pt{0, 6}, r, Fill(kSunflower.Mix(kInk, 0.35)));
  svg.Circle(c, r, FillLine(kSunflower, OutlineOf(kSunflower), kOutline));
  svg.Circle(c, r - 18,
             FillLine(svg.Radial({{0, kWhite}, {1, kCream.Mix(kSky, 0.25)}}),
                      OutlineOf(kSunflower).Mix(kSunflower, 0.5), 4));
  for (int i = 0; i < 12; ++i) {
    // The beads sit at r - 9, the middle of the ring left between the outer disc and the inner one
    // at r - 18.
    Pt p = c + Pt{std::cos(i * kPi / 6), std::sin(i * kPi / 6)} * (r - 9);
    svg.Circle(p, 3.5, Fill(kCream));
  }
  Highlight(svg, c + Pt{-r * 0.55, -r * 0.6}, r * 0.22, r * 0.07, -40, 0.7);
}

void ListRow(Svg& svg, Pt o, double w, double h, Color tint, bool pressed) {
  const Face f = LippedFace(svg, o, {w, h, 28, 10}, pressed ? kCream.Mix(kBlush, 0.45) : kPaper,
                            kCream.Mix(kInk, 0.22), OutlineOf(kCream.Mix(kInk, 0.25)), pressed);
  const double in = f.x - o.x, faceH = f.h, top = f.top;
  // A little list card on the left: the row's icon.
  const Pt c{o.x + in + 46, top + faceH / 2};
  svg.Path(RoundRectPath(c.x - 24, c.y - 28, 48, 56, 10), FillLine(tint, OutlineOf(tint), 4));
  for (int i = 0; i < 3; ++i) {
    const double y = c.y - 14 + i * 14;
    svg.Circle({c.x - 11, y}, 3.5, Fill(kCream));
    svg.Segment({c.x - 2, y}, {c.x + 13, y}, Line(kCream, 5));
  }
  Highlight(svg, {o.x + in + 120, top + faceH * 0.22}, 40, 5, -2, 0.8);
}

void TextBars(Svg& svg, Pt o, double w, double h, Color c) {
  svg.Path(RoundRectPath(o.x, o.y, w, h, h / 2), Fill(c));
}

void SideBubble(Svg& svg, Pt o, double w, double h) {
  const double in = kOutline / 2 + 1, tail = 40;
  const double l = o.x + in + tail, r = o.x + w - in, t = o.y + in, b = o.y + h - in;
  const double my = o.y + h * 0.55;
  // Points go clockwise from the top left, with the tail cut into the left edge on the way back
  // up. The radii below pair with them by index, so a point added here needs one there. At h = 200
  // the tail's roots are at 128 and 96 and its tip at 136, so it points slightly downwards.
  std::vector<Pt> pts{{l, t},      {r, t}, {r, b}, {l, b}, {l, my + 18}, {o.x + in, my + 26},
                      {l, my - 14}};
  std::vector<double> radii{40, 40, 40, 40, 8, 5, 8};
  svg.Path(RoundPolygonPath(pts, radii), FillLine(kPaper, OutlineOf(kPaper), kOutline));
  Highlight(svg, {l + 60, t + 22}, 36, 7, -4, 0.9);
}

}  // namespace artgen::pieces
