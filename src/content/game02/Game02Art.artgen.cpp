// The lottery machine's pictures: a bright carnival stage, a glass drum of numbered balls.
#include <cmath>
#include <numbers>

#include "GameKit.h"
#include "Mascot.h"
#include "Packs.h"
#include "Palette.h"
#include "Pieces.h"

namespace artgen::packs {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Color kMagenta = Color::Hex(0xF0568C);
constexpr Color kPurple = Color::Hex(0x8E6CEF);
constexpr Color kGold = kSunflower;
constexpr Color kGlass = Color::Hex(0xCFEAFF);

// The machine's canvas: drum centre and radius, and where a shot ball leaves it.
constexpr int kMachineW = 480, kMachineH = 640;
constexpr Pt kDrum{240, 250};
constexpr double kDrumR = 180;
constexpr double kBallR = 24;

// Angles run clockwise on screen because SVG's y axis points down: 0 is right, 90 is below.
Pt Polar(Pt c, double r, double deg) {
  const double a = deg * kPi / 180;
  return c + Pt{r * std::cos(a), r * std::sin(a)};
}

// Turns p about c and keeps its distance from c; positive angles go clockwise on screen.
Pt Rotate(Pt p, Pt c, double deg) {
  const double a = deg * kPi / 180;
  const Pt d = p - c;
  return c + Pt{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
}

const Color kBallColours[] = {kCoral, kSky, kMint, kLilac, kGold, kBlush, kOrange, kMagenta};

// Only radii above 40 get the heavy outlines. The machine's balls (24) and the panel's (20) take
// the thin ones, which would otherwise swallow them.
void Ball(Svg& svg, Pt c, double r, Color fill) {
  svg.Circle(c, r, FillLine(fill, OutlineOf(fill), r > 40 ? kOutline : 4));
  svg.Circle(c + Pt{r * 0.08, r * 0.1}, r * 0.5, FillLine(kWhite, OutlineOf(fill), r > 40 ? 4 : 2));
  // The pivot is the highlight's own centre, so the rotation tilts the ellipse without moving it.
  // Change both positions together.
  svg.Begin("rotate(-35 " + Num(c.x - r * 0.5) + " " + Num(c.y - r * 0.55) + ")");
  svg.Ellipse(c + Pt{-r * 0.5, -r * 0.55}, r * 0.28, r * 0.14, Fill(kWhite, 0.7));
  svg.End();
}

// Balls at rest, relative to the drum centre: a heap on the bottom of the glass.
const Pt kHeap[] = {{-104, 104}, {-54, 128}, {0, 134}, {54, 128}, {104, 104}, {-80, 62},
                    {-28, 84},   {26, 86},   {78, 64}, {-50, 34}, {4, 40},    {52, 22}};

// Where the drawn ball is after the fraction t of its way: 0 is just inside the glass at the lower
// right, about (356, 379), and 1 is the cup at (396, 556).
Pt ChuteAt(double t) {
  // A quadratic from the drum's lower right to the cup.
  const Pt a = Polar(kDrum, kDrumR - 6, 48), b{452, 430}, c{396, 556};
  const double u = 1 - t;
  return a * (u * u) + b * (2 * u * t) + c * (t * t);
}

// One picture of the machine. `churn` turns the paddle and tumbles the balls (a 4-step
// cycle); `shot` is how far the drawn ball has travelled down the chute (< 0: no ball).
std::string Machine(double churn, double shot, bool churning) {
  // Painted strictly from back to front: stand, back of the glass, paddle, balls, chute, cup,
  // drawn ball, then the rim and shine. Moving a step changes what seems to be inside the glass.
  Svg svg(kMachineW, kMachineH);
  // One cycle is churn from 0 to 1. All movement is built on whole turns or symmetric steps, so
  // churn 1 would look like churn 0.
  const double phase = 2 * kPi * churn;
  // Stand: a neck under the drum and a stage base with bulbs.
  svg.Ellipse({240, 622}, 200, 14, Fill(kInk, 0.16));
  svg.Path(RoundPolygonPath({{196, 420}, {284, 420}, {316, 560}, {164, 560}}, 14),
           FillLine(kPurple, OutlineOf(kPurple), kOutline));
  svg.Path(RoundRectPath(56, 540, 368, 78, 30), FillLine(kMagenta, OutlineOf(kMagenta), kOutline));
  svg.Path(RoundRectPath(56, 540, 368, 24, 12), FillLine(kGold, OutlineOf(kGold), 4));
  for (int i = 0; i < 7; ++i) {
    const Pt b{96.0 + i * 48, 592};
    // Adding 0.5 before the cast rounds churn * 4 to the nearest step. Each step swaps the lit and
    // unlit bulbs, and four steps bring them back.
    const bool lit = (i + static_cast<int>(churn * 4 + 0.5)) % 2 == 0;
    svg.Circle(b, 9, FillLine(lit ? kCream : kGold, OutlineOf(kGold), 3));
  }
  kit::DrawHighlight(svg, {110, 552}, 30, 5, -4);

  // The back of the glass.
  svg.Circle(kDrum, kDrumR, Fill(kGlass, 0.55));
  svg.Circle(kDrum, kDrumR - 30, Fill(kWhite, 0.25));
  // Paddle: four arms, so a quarter turn looks the same and the loop closes.
  const double paddle = 90 * churn;
  for (int i = 0; i < 4; ++i) {
    // The arms rest on the diagonals, and a quarter of a cycle turns them by 22.5 degrees. They
    // stop 20 short of the glass.
    const Pt tip = Polar(kDrum, kDrumR - 20, paddle + 90 * i + 45);
    DoubleStroke(svg, PathD().M(kDrum).L(tip).Str(), kWhite, kGlass.Mix(kInk, 0.35), 8, 3);
  }
  // Balls: settled in the heap, or tumbling around it while the drum turns.
  int skipped = shot >= 0 ? 11 : -1;  // the drawn ball leaves the heap
  // The count must equal the number of entries in kHeap. There are only eight colours, so ball 8
  // starts again with the first.
  for (int i = 0; i < 12; ++i) {
    if (i == skipped) continue;
    Pt p = kDrum + kHeap[i];
    if (churning) {
      // The swing is 18, 24, 30 or 36 degrees depending on the ball, and the i * 0.9 offset keeps
      // neighbours out of step. Turning about the drum's centre keeps each distance: the farthest
      // ball is 147 out, and with its radius of 24 reaches 171 of 180.
      const double swing = 18 + 6 * (i % 4);
      p = Rotate(p, kDrum, swing * std::sin(phase + i * 0.9));
      // Clamping the sine at zero means a ball only hops up, by at most 34, and is never pushed
      // down from its swung position.
      p = p + Pt{0, -34 * std::max(0.0, std::sin(phase + i * 1.7))};
    }
    Ball(svg, p, kBallR, kBallColours[i % 8]);
  }
  if (churning) {
    // Three balls in the air, carried once round per cycle.
    for (int i = 0; i < 3; ++i) {
      // The three are 120 degrees apart. They reach at most 10 + 96 + 24 = 130 from the drum's
      // centre, well inside the glass. At churn 0.25 the first has gone from the top to the right.
      const Pt p = Polar(kDrum + Pt{0, 10}, 96, -90 + 120 * i + 360 * churn);
      Ball(svg, p, kBallR, kBallColours[(i * 3 + 1) % 8]);
    }
  }
  // The chute, glass like the drum; the drawn ball rides in it.
  PathD chute;
  // Draws the curve that ChuteAt computes, with its control point repeated here. If the two
  // differ, the ball runs off the chute.
  chute.M(ChuteAt(0)).Q({452, 430}, ChuteAt(1));
  // The darker line is 12 wider than the glass line over it, which leaves an edge of 6 on either
  // side.
  svg.Path(chute, Line(kGlass.Mix(kInk, 0.45), 58));
  svg.Path(chute, Line(kGlass, 46));
  svg.Path(chute, Line(kWhite, 10, 0.6));
  // The cup at the foot of the chute.
  svg.Path(RoundPolygonPath({{340, 540}, {452, 540}, {436, 590}, {356, 590}}, 12),
           FillLine(kGold, OutlineOf(kGold), kOutline));
  // Drawn after the chute and the cup, so it stays visible in front of both. At 1 it rests 8 above
  // the chute's end, at (396, 548).
  if (shot >= 0) Ball(svg, shot < 1 ? ChuteAt(shot) : ChuteAt(1) + Pt{0, -8}, kBallR, kGold);
  // Front of the glass: rim, hub, shine.
  svg.Circle(kDrum, kDrumR, Line(kGlass.Mix(kInk, 0.5), 10));
  // The ring's middle is 12 outside the glass. The gold line is 10 narrower than this one, leaving
  // 5 of outline on either side.
  svg.Circle(kDrum, kDrumR + 12, Line(OutlineOf(kGold), 22));
  svg.Circle(kDrum, kDrumR + 12, Line(kGold, 12));
  for (int i = 0; i < 12; ++i) {
    // Same rounding as for the base's bulbs, so both sets blink together. Twelve is even, so the
    // pattern also closes around the ring.
    const bool lit = (i + static_cast<int>(churn * 4 + 0.5)) % 2 == 0;
    svg.Circle(Polar(kDrum, kDrumR + 12, i * 30), 7, Fill(lit ? kWhite : kMagenta));
  }
  svg.Circle(kDrum, 15, FillLine(kGold, OutlineOf(kGold), 5));
  svg.Circle(kDrum + Pt{-4, -5}, 4, Fill(kWhite, 0.7));
  PathD shine;
  shine.M(Polar(kDrum, kDrumR - 26, 200))
      .A(kDrumR - 26, kDrumR - 26, 0, false, true, Polar(kDrum, kDrumR - 26, 250));
  svg.Path(shine, Line(kWhite, 14, 0.7));
  // A star on top of the drum.
  const Pt star = kDrum + Pt{0, -kDrumR - 30};
  // The star's centre is at 250 - 180 - 30 = 40, close under the top of the canvas. A larger or
  // higher drum would push it out of the picture.
  kit::DrawSparkle(svg, star, 40, OutlineOf(kGold));
  kit::DrawSparkle(svg, star, 32, kGold);
  return svg.Finish();
}

std::string LotteryBase() {
  Svg svg(720, 1280);
  svg.Rect(0, 0, 720, 1280, 0,
           Style{svg.Linear({{0, kSky.Lighter(0.25)}, {0.6, kLilac.Lighter(0.35)}, {1, kBlush}}, 0,
                            0, 0, 100),
                 "none", 0, 1});
  const Pt sun{360, 520};
  // Stepping by two fills every other slice of 15 degrees: twelve rays with equal gaps. The length
  // of 1500 carries them past the farthest corner, about 841 from the sun.
  for (int i = 0; i < 24; i += 2) {
    const double a0 = 360.0 * i / 24, a1 = 360.0 * (i + 1) / 24;
    svg.Polygon({sun, Polar(sun, 1500, a0), Polar(sun, 1500, a1)}, Fill(kWhite, 0.2));
  }
  Scatter rnd(23);
  for (int i = 0; i < 30; ++i) {
    // Braces guarantee that x is drawn before y; as function arguments the order would be open,
    // and the pattern could vary between compilers.
    const Pt p{rnd.Range(20, 700), rnd.Range(240, 1000)};
    const Color c = kBallColours[i % 8];
    // The turn is drawn for dots too, though it does not show on a circle. Skipping it there would
    // shift the random sequence and move all later confetti.
    svg.Begin("rotate(" + Num(rnd.Range(-70, 70)) + " " + Num(p.x) + " " + Num(p.y) + ")");
    if (i % 3 == 0) {
      svg.Circle(p, 8, FillLine(c, OutlineOf(c), 3));
    } else {
      svg.Path(RoundRectPath(p.x - 12, p.y - 5, 24, 10, 5), FillLine(c, OutlineOf(c), 3));
    }
    svg.End();
  }
  // Canopy: scallops in two colours with a gold band and lights.
  for (int i = 0; i < 9; ++i) {
    const Color c = i % 2 == 0 ? kMagenta : kCream;
    PathD sc;
    const double x = i * 80;
    // Nine scallops of 80 fill the 720 width exactly. The control point at 190 pulls the curve
    // down only halfway, so the lowest point is y 160.
    sc.M({x, 0}).L({x + 80, 0}).L({x + 80, 130}).Q({x + 40, 190}, {x, 130}).Z();
    svg.Path(sc, FillLine(c, OutlineOf(kMagenta), kOutline));
  }
  svg.Rect(-10, -10, 740, 70, 0, FillLine(kGold, OutlineOf(kGold), kOutline));
  for (int i = 0; i < 12; ++i) {
    svg.Circle({30.0 + i * 60, 28}, 10, FillLine(i % 2 ? kCream : kWhite, OutlineOf(kGold), 3));
  }
  // Zigzag string lights.
  std::vector<Pt> wire;
  for (int i = 0; i <= 8; ++i) wire.push_back({i * 90.0, i % 2 ? 250.0 : 210.0});
  svg.Polyline(wire, Line(kInk.Lighter(0.3), 4));
  // One bulb per stretch of wire, so one fewer than the nine points; wire[i + 1] would otherwise
  // run past the end. Each hangs 14 below the middle of its stretch, at y 244.
  for (int i = 0; i < 8; ++i) {
    const Pt p = Lerp(wire[i], wire[i + 1], 0.5) + Pt{0, 14};
    const Color c = kBallColours[(i * 3) % 8];
    svg.Circle(p, 24, Style{svg.Radial({{0, c, 0.6}, {1, c, 0}}), "none", 0, 1});
    svg.Ellipse(p, 10, 13, FillLine(c, OutlineOf(c), 3));
  }
  // The stage.
  PathD stage;
  // The edge rises to y 1010 in the middle, halfway between its ends and the control point. The
  // lip below repeats the same upper curve to cover it, so change both together.
  stage.M({0, 1040}).Q({360, 980}, {720, 1040}).L({720, 1280}).L({0, 1280}).Z();
  svg.Path(stage, FillLine(kPurple, OutlineOf(kPurple), kOutline));
  PathD lip;
  lip.M({0, 1040}).Q({360, 980}, {720, 1040}).L({720, 1076}).Q({360, 1016}, {0, 1076}).Z();
  svg.Path(lip, FillLine(kGold, OutlineOf(kGold), kOutline));
  for (int i = 0; i < 8; ++i) {
    const double x = 45.0 + i * 90;
    // A parabola bows the row of pennants the same way as the stage: about y 1111 for the two in
    // the middle and 1157 for the outermost.
    const double y = 1110 + 0.00047 * (x - 360) * (x - 360);
    svg.Path(RoundPolygonPath({{x - 30, y}, {x + 30, y}, {x, y + 80}}, 6),
             Fill(i % 2 ? kMagenta : kSky, 0.8));
  }
  return svg.Finish();
}

std::string BigBall() {
  Svg svg(200, 200);
  // Radius 92 in a canvas of 200 leaves 8 on every side for the outer half of the outline.
  Ball(svg, {100, 100}, 92, kCoral);
  return svg.Finish();
}

// A row of the lists; white so that the rows' two colours tint it.
std::string Row() {
  Svg svg(600, 88);
  svg.Path(RoundRectPath(4, 4, 592, 80, 40), FillLine(kWhite, Color::Hex(0xC9C0D0), kOutline));
  kit::DrawHighlight(svg, {110, 20}, 60, 6, -2);
  return svg.Finish();
}

std::string Bubble() {
  Svg svg(440, 240);
  std::vector<Pt> pts{{8, 8}, {432, 8}, {432, 180}, {160, 180}, {92, 232}, {104, 180}, {8, 180}};
  // One radius for each point, in the same order. The three small ones belong to the tail, which
  // would lose its shape with the 56 of the corners.
  std::vector<double> radii{56, 56, 56, 10, 6, 10, 56};
  svg.Path(RoundPolygonPath(pts, radii), FillLine(kWhite, OutlineOf(kMagenta), kOutline));
  svg.Path(RoundRectPath(22, 22, 396, 144, 42), Line(kMagenta, 3, 0.5));
  kit::DrawHighlight(svg, {80, 36}, 36, 8, -6);
  return svg.Finish();
}

std::string Panel(int w, int h, Color header, bool scalloped) {
  Svg svg(w, h);
  // A stroke straddles its path, so the path is set in by half the outline plus 1 to keep the line
  // from being cut off at the canvas edge.
  const double in = kOutline / 2 + 1;
  // The body starts 40 lower, leaving room for the header ribbon to stand out above it.
  svg.Path(RoundRectPath(in, in + 40, w - 2 * in, h - 2 * in - 40, 44),
           FillLine(kCream, OutlineOf(header), kOutline));
  // Whole-number division: a width of 640 gives 14 dots, from x 60 to 580, with the same margin on
  // both sides.
  for (int i = 0; i < (w - 80) / 40; ++i) {
    svg.Circle({60.0 + i * 40, h - 24.0}, 6, Fill(header, 0.35));
  }
  // The header ribbon with folded ends.
  for (int side : {-1, 1}) {
    // Multiplying by side mirrors the tail. For a width of 640 the notches are at x 30 and 610,
    // the points at 6 and 634, and the inner ends lie hidden under the ribbon drawn next.
    const double x = w / 2.0 + side * (w / 2.0 - 30);
    std::vector<Pt> tail{{x - side * 60.0, 30},
                         {x + side * 24.0, 30},
                         {x, 62},
                         {x + side * 24.0, 94},
                         {x - side * 60.0, 94}};
    svg.Path(RoundPolygonPath(tail, 6), FillLine(header.Darker(0.15), OutlineOf(header), kOutline));
  }
  svg.Path(RoundRectPath(60, 10, w - 120, 96, 30), FillLine(header, OutlineOf(header), kOutline));
  kit::DrawHighlight(svg, {120, 30}, 50, 8, -3);
  // The flag only picks the header's ornament: five sparkles with a larger one in the middle, or
  // three balls. The panel's outline is the same in both cases.
  if (scalloped) {
    for (int i = 0; i < 5; ++i) {
      const Pt p{w / 2.0 - 100 + i * 50, 58};
      kit::DrawSparkle(svg, p, i == 2 ? 24 : 14, kGold);
    }
  } else {
    for (int i = 0; i < 3; ++i) Ball(svg, {w / 2.0 - 60 + i * 60, 58}, 20, kBallColours[i * 2]);
  }
  return svg.Finish();
}

std::string Warning() {
  Svg svg(560, 360);
  const double in = kOutline / 2 + 1;
  svg.Path(RoundRectPath(in, in, 560 - 2 * in, 360 - 2 * in, 44),
           FillLine(kCream, OutlineOf(kCoral), kOutline));
  svg.Path(RoundRectPath(22, 22, 516, 316, 32), Line(kCoral, 4, 0.5));
  // The "!" badge on the left.
  svg.Circle({96, 110}, 52, FillLine(kCoral, OutlineOf(kCoral), kOutline));
  DoubleStroke(svg, PathD().M({96, 82}).L({96, 118}).Str(), kCream, OutlineOf(kCoral), 14, 4);
  svg.Circle({96, 142}, 9, FillLine(kCream, OutlineOf(kCoral), 4));
  kit::DrawHighlight(svg, {70, 76}, 14, 6, -30);
  kit::DrawHighlight(svg, {130, 32}, 56, 8, -3);
  return svg.Finish();
}

std::string IconButton(int w, int h, Color fill, int icon, bool pressed) {
  Svg svg(w, h);
  // The rounding value follows the shorter side, 32 for 100 x 100 and 38.4 for 320 x 120. The
  // icons are placed from the returned point so that they go with the face when pressed.
  const Pt c = kit::DrawLipped(svg, w, h, std::min(w, h) * 0.32, 10, fill, pressed);
  const Color line = OutlineOf(fill);
  if (icon == 0) {  // close: a cross
    PathD x;
    x.M(c + Pt{-16, -16}).L(c + Pt{16, 16}).M(c + Pt{16, -16}).L(c + Pt{-16, 16});
    DoubleStroke(svg, x.Str(), kCream, line, 11, 4);
  } else if (icon == 1) {  // start: play with sparkles
    svg.Path(RoundPolygonPath({c + Pt{-18, -28}, c + Pt{30, 0}, c + Pt{-18, 28}}, 8),
             FillLine(kCream, line, 5));
    // These lie 100 to either side of the centre, so this icon needs a wide button such as the 320
    // it is used with.
    for (int side : {-1, 1}) kit::DrawSparkle(svg, c + Pt{side * 100.0, -2}, 15, kGold);
  } else {  // skip: two arrow heads and a bar
    for (double dx : {-34.0, 0.0}) {
      svg.Path(RoundPolygonPath({c + Pt{dx, -22}, c + Pt{dx + 32, 0}, c + Pt{dx, 22}}, 6),
               FillLine(kCream, line, 4));
    }
    svg.Path(RoundRectPath(c.x + 34, c.y - 22, 10, 44, 5), FillLine(kCream, line, 4));
  }
  return svg.Finish();
}

std::string Input() {
  Svg svg(320, 104);
  svg.Path(RoundRectPath(4, 4, 312, 96, 30), FillLine(kWhite, OutlineOf(kSky), kOutline));
  svg.Path(RoundRectPath(14, 12, 292, 16, 8), Fill(kSky, 0.18));
  return svg.Finish();
}

// The hint beside the count field: an arrow nudging towards it, a twinkle that comes and goes.
std::string Hint(int frame) {
  Svg svg(160, 120);
  // The frame indexes both tables unchecked and must be 0 to 3. The offsets go out to -14 and come
  // back through -8, so frame 3 leads smoothly into frame 0.
  const double nudge[] = {0, -8, -14, -8};
  const Pt c = Pt{92 + nudge[frame], 60};
  std::vector<Pt> arrow{c + Pt{-48, 0}, c + Pt{-8, -36}, c + Pt{-8, -16}, c + Pt{50, -16},
                        c + Pt{50, 16}, c + Pt{-8, 16},  c + Pt{-8, 36}};
  svg.Path(RoundPolygonPath(arrow, 8), FillLine(kGold, OutlineOf(kGold), kOutline));
  kit::DrawHighlight(svg, c + Pt{18, -8}, 20, 4, 0);
  const double twinkle[] = {0.4, 1, 0.4, 0};
  // Frame 3 has no twinkle at all; the others draw it at size 12.4, 16 and 12.4, its opacity value
  // changing along with the size.
  if (twinkle[frame] > 0) {
    kit::DrawSparkle(svg, {138, 22}, 10 + 6 * twinkle[frame], kMagenta, twinkle[frame]);
  }
  kit::DrawSparkle(svg, {26, 98}, 8, kSky);
  return svg.Finish();
}

// Top hat and microphone: the carnival host.
void TopHat(Svg& svg, Pt top) {
  // Transforms apply from right to left: the anchor moves to the origin, the hat grows by 1.3 and
  // the anchor moves back. It therefore grows around the head's top instead of drifting away from
  // it.
  svg.Begin("translate(" + Num(top.x) + " " + Num(top.y) + ") scale(1.3) translate(" + Num(-top.x) +
            " " + Num(-top.y) + ")");
  const Pt b = top + Pt{4, 8};
  svg.Path(RoundRectPath(b.x - 48, b.y - 12, 96, 20, 10),
           FillLine(kPurple, OutlineOf(kPurple), kOutline));
  svg.Path(
      RoundPolygonPath({b + Pt{-30, -6}, b + Pt{30, -6}, b + Pt{26, -74}, b + Pt{-26, -74}}, 10),
      FillLine(kPurple, OutlineOf(kPurple), kOutline));
  svg.Rect(b.x - 29, b.y - 30, 58, 14, 0, Fill(kMagenta));
  kit::DrawSparkle(svg, b + Pt{16, -23}, 10, kGold);
  svg.Ellipse(b + Pt{-14, -56}, 6, 12, Fill(kWhite, kHighlight));
  svg.End();
}

// Held with its head tipped towards the mouth.
void Microphone(Svg& svg, Pt hand, Pt mouth) {
  constexpr Color kMetal = Color::Hex(0xC8CEDC);
  Pt u = mouth - hand;
  // Makes u a unit vector, so the lengths below are in pixels. Hand and mouth must be different
  // points, as their distance is a divisor.
  u = u * (1 / std::hypot(u.x, u.y));
  const Pt n{-u.y, u.x};
  DoubleStroke(svg, PathD().M(hand - u * 14).L(hand + u * 36).Str(), kInk.Lighter(0.3), kInk, 12,
               3);
  // The head's centre is 52 from the hand with a radius of 17, so it begins at 35 and covers the
  // handle's end at 36.
  const Pt head = hand + u * 52;
  svg.Circle(head, 17, FillLine(kMetal, OutlineOf(kMetal), 5));
  for (double k : {-5.0, 5.0}) {
    svg.Segment(head + u * k - n * 11, head + u * k + n * 11, Line(OutlineOf(kMetal), 2.5));
  }
  svg.Circle(head + Pt{-6, -6}, 4, Fill(kWhite, 0.8));
}

std::vector<Pose> HostLoop(const Character& who) {
  std::vector<Pose> loop = TalkLoop(who);
  // One arm angle per pose, indexed by the loop below, so TalkLoop may return at most four poses.
  // The angles go up and come back down, which lets the wave repeat without a jump.
  const double wave[] = {130, 142, 152, 142};
  for (std::size_t i = 0; i < loop.size(); ++i) {
    Pose& p = loop[i];
    p.topper = false;
    p.arms = {wave[i], 64};
    p.eyes = i == 2 ? Eyes::Happy : Eyes::Open;
    // Captures nothing and takes all it needs from the rig, so the pose can be drawn after this
    // function has returned.
    p.front = [](Svg& svg, const Rig& rig) {
      Microphone(svg, rig.hands[1], rig.face + Pt{0, rig.who.mouthDrop});
      // A disc in the body's colour over the handle puts the hand in front of the microphone, so
      // it must come after it.
      svg.Circle(rig.hands[1], rig.who.armWidth * 0.42, FillLine(rig.fill, rig.outline, kOutline));
      TopHat(svg, rig.top);
    };
  }
  return loop;
}

}  // namespace

std::vector<Asset> Game02() {
  std::vector<Asset> out;
  auto add = [&out](const std::string& name, std::string svg) {
    AddSprite(out, "Game02", name, std::move(svg));
  };
  add("Lottery_base", LotteryBase());
  // Shooting: frame 0 is the machine at rest, then the drawn ball runs down the chute.
  const double shots[] = {-1, 0.05, 0.4, 0.75, 1};
  for (int i = 0; i < 5; ++i) {
    add("Lottery_shoot_" + std::to_string(i), Machine(0, shots[i], false));
  }
  for (int i = 0; i < 4; ++i) {
    // Dividing by 4.0 gives 0, 0.25, 0.5 and 0.75. It stops short of 1, which would repeat frame 0
    // and make the loop stutter; an integer 4 would make every frame 0.
    add("Lottery_churn_" + std::to_string(i), Machine(i / 4.0, -1, true));
  }
  add("Lottery_ball", BigBall());
  add("Lottery_row", Row());
  add("Lottery_bubble", Bubble());
  add("Lottery_list", Panel(640, 900, kMagenta, false));
  add("Lottery_result", Panel(640, 900, kPurple, true));
  add("Lottery_input", Input());
  for (int i = 0; i < 4; ++i) add("Lottery_hint_" + std::to_string(i), Hint(i));
  add("Lottery_warning", Warning());
  add("Lottery_close", IconButton(100, 100, kCoral, 0, false));
  add("Lottery_close_light", IconButton(100, 100, kCoral, 0, true));
  add("Lottery_start", IconButton(320, 120, kMint, 1, false));
  add("Lottery_start_light", IconButton(320, 120, kMint, 1, true));
  add("Lottery_skip", IconButton(240, 104, kSky, 2, false));
  add("Lottery_skip_light", IconButton(240, 104, kSky, 2, true));
  for (kit::Sprite& s : GameButtons({kMint, kMagenta, kSky, kMagenta, kGold, Ornament::Confetti}))
    add(s.name, std::move(s.svg));
  for (const Character& who : Characters()) {
    const auto loop = HostLoop(who);
    for (std::size_t i = 0; i < loop.size(); ++i) {
      // Frames are numbered from 0 after the character's key, in loop order, so playing them by
      // number gives the wave.
      add("LotteryHost_" + who.key + "_" + std::to_string(i), MascotSvg(who, loop[i]));
    }
  }
  return out;
}

GameArt Game02Art() {
  return {"LOTTERY", Game02, pieces::LotteryScene, kSky};
}

}  // namespace artgen::packs
