// The dart wheel's pictures: fairground red and yellow under a striped tent.
#include <cmath>
#include <numbers>

#include "Costumes.h"
#include "GameKit.h"
#include "Mascot.h"
#include "Packs.h"
#include "Palette.h"
#include "Pieces.h"

namespace artgen::packs {

using namespace palette;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Color kRed = Color::Hex(0xE8484A);
constexpr Color kDeepRed = Color::Hex(0xB8323F);
constexpr Color kGold = kSunflower;
constexpr Color kSteel = Color::Hex(0xA9B4C8);

// SVG's y axis points down, so angles run clockwise on screen: 0 is right, 90 is below and -90 is
// above. Polar(c, 298, -90) is the point 298 above c.
Pt Polar(Pt c, double r, double deg) {
  const double a = deg * kPi / 180;
  return c + Pt{r * std::cos(a), r * std::sin(a)};
}

// A lit bulb first gets a halo of 2.2 radii that fades to nothing; the glass goes over its middle,
// so only the part outside the glass glows. An unlit bulb has no halo and a yellower glass.
void Bulb(Svg& svg, Pt c, double r, bool lit) {
  if (lit) {
    svg.Circle(c, r * 2.2, Style{svg.Radial({{0, kGold, 0.7}, {1, kGold, 0}}), "none", 0, 1});
  }
  const Color glass = lit ? kCream : kGold.Mix(kCream, 0.5);
  svg.Circle(c, r, FillLine(glass, OutlineOf(kGold), 3));
  svg.Circle(c + Pt{-r * 0.35, -r * 0.35}, r * 0.3, Fill(kWhite, 0.8));
}

std::string ShootBase() {
  Svg svg(720, 1280);
  // Tent cloth: stripes that flare towards the floor.
  for (int i = 0; i < 10; ++i) {
    // Ten bands of 80 start at -40, so they overrun both sides of the 720 page.
    const double x0 = i * 80 - 40, x1 = x0 + 80;
    const Color c = i % 2 == 0 ? kRed : Color::Hex(0xFFE3C4);
    // The shift grows by 10 per band and the 5s widen each foot by the same 10, so neighbours
    // still meet on the floor. Band 0 ends at 40 - 45 + 5 = 0 and band 1 starts at 40 - 35 - 5 =
    // 0.
    const double s = (i - 4.5) * 10;
    std::vector<Pt> band{{x0, 0}, {x1, 0}, {x1 + s + 5, 1280}, {x0 + s - 5, 1280}};
    svg.Polygon(band, Fill(c));
  }
  // The light on the wheel, and a shade towards the corners.
  svg.Rect(
      0, 0, 720, 1280, 0,
      Style{svg.Radial({{0, kCream, 0.75}, {0.45, kCream, 0.25}, {1, kDeepRed, 0.45}}, 50, 36, 70),
            "none", 0, 1});
  // Bunting across the top.
  PathD rope;
  // The flags below repeat these three control points by hand; change them in both places or the
  // flags leave the rope.
  rope.M({-10, 176}).Q({360, 260}, {730, 176});
  svg.Path(rope, Line(OutlineOf(kGold), 5));
  const Color flags[] = {kSky, kGold, kMint, kCoral, kLilac, kBlush};
  for (int i = 0; i < 11; ++i) {
    const double t = (i + 0.5) / 11;
    const double u = 1 - t;
    // The rope's quadratic worked out at t, which hangs each flag on the curve. The middle flag (i
    // = 5, t = 0.5) lands at x 360, y 218.
    const Pt top{u * u * -10 + 2 * u * t * 360 + t * t * 730,
                 u * u * 176 + 2 * u * t * 260 + t * t * 176};
    const Color c = flags[i % 6];
    svg.Path(RoundPolygonPath({top + Pt{-24, -2}, top + Pt{24, -2}, top + Pt{0, 46}}, 5),
             FillLine(c, OutlineOf(c), 4));
  }
  // Valance: a gold band with red scallops hanging from it, bulbs along it.
  for (int i = 0; i < 10; ++i) {
    // Whole circles centred on y 96, which is also the lower edge of the band drawn next. The band
    // hides their upper halves and leaves the scallops.
    const Pt c{36.0 + i * 72, 96};
    const Color col = i % 2 == 0 ? kRed : kGold;
    svg.Circle(c, 40, FillLine(col, OutlineOf(col), kOutline));
  }
  svg.Rect(-10, -10, 740, 106, 0, FillLine(kGold, OutlineOf(kGold), kOutline));
  svg.Rect(0, 8, 720, 16, 0, Fill(kWhite, 0.35));
  for (int i = 0; i < 12; ++i) Bulb(svg, {30.0 + i * 60, 56}, 11, i % 2 == 0);
  // The booth counter at the bottom.
  svg.Path(RoundRectPath(-20, 1036, 760, 300, 30), FillLine(kRed, OutlineOf(kRed), kOutline));
  svg.Path(RoundRectPath(-20, 1010, 760, 54, 24), FillLine(kGold, OutlineOf(kGold), kOutline));
  svg.Rect(0, 1018, 720, 10, 0, Fill(kWhite, 0.4));
  for (int i = 0; i < 4; ++i) {
    const Pt c{90.0 + i * 180, 1170};
    svg.Path(RoundRectPath(c.x - 70, c.y - 70, 140, 140, 28), Line(OutlineOf(kRed), 5));
    // A larger sparkle in the outline colour lies under the gold one, and its visible margin
    // serves as the outline.
    kit::DrawSparkle(svg, c, 36, OutlineOf(kGold));
    kit::DrawSparkle(svg, c, 30, kGold);
  }
  // Odd bulbs are lit here and even ones on the valance, so the two rows alternate. They sit at y
  // 1037, the middle of the counter top (1010 to 1064).
  for (int i = 0; i < 12; ++i) Bulb(svg, {30.0 + i * 60, 1037}, 9, i % 2 == 1);
  return svg.Finish();
}

// The wheel's rim and hub; the sectors show through the middle.
std::string RouletteFrame() {
  Svg svg(640, 640);
  const Pt c{320, 320};
  // The widest stroke covers radii 278 to 318, just inside the 320 half width of the canvas. The
  // red stroke on it covers 284 to 312, leaving 6 of outline on either side.
  svg.Circle(c, 298, Line(OutlineOf(kDeepRed), 40));
  svg.Circle(c, 298, Line(kRed, 28));
  svg.Circle(c, 287, Line(OutlineOf(kGold), 8));
  svg.Circle(c, 310, Line(kGold, 5));
  // An even number of bulbs keeps lit and unlit alternating across the join at the top, where the
  // first one stands.
  for (int i = 0; i < 20; ++i) Bulb(svg, Polar(c, 298, i * 18 - 90), 9, i % 2 == 0);
  PathD shine;
  // The arc's radius must equal the one given to Polar for both ends. It sweeps clockwise over the
  // upper left, from 200 to 235 degrees.
  shine.M(Polar(c, 300, 200)).A(300, 300, 0, false, true, Polar(c, 300, 235));
  svg.Path(shine, Line(kWhite, 7, kHighlight));
  // Hub.
  svg.Circle(c, 40, FillLine(kGold, OutlineOf(kGold), kOutline));
  svg.Circle(c, 22, FillLine(kRed, OutlineOf(kRed), 4));
  svg.Circle(c + Pt{-14, -16}, 7, Fill(kWhite, 0.7));
  return svg.Finish();
}

// One round sector picture, white so that each sector's colour tints it; the rim darkens.
std::string RouletteSector() {
  Svg svg(576, 576);
  svg.Circle(
      {288, 288}, 287,
      Style{svg.Radial({{0, kWhite}, {0.86, kWhite}, {1, Color::Hex(0xD9D2DE)}}), "none", 0, 1});
  // A stroke of 8 at radius 283 reaches 287, exactly the edge of the disc, so the ring does not
  // stick out.
  svg.Circle({288, 288}, 283, Line(Color::Hex(0xC9C0D0), 8));
  return svg.Finish();
}

// A dart whose point is where it sticks: near the top, a third from the left.
void DartProp(Svg& svg, Pt tip, Pt tail, Color flight, Color shaft) {
  // Everything is measured along u, from tail to tip, and across it on n, so the dart can point
  // anywhere. Tip and tail must differ, as the length is a divisor.
  const double len = std::hypot(tip.x - tail.x, tip.y - tail.y);
  const Pt u = (tip - tail) * (1 / len);
  const Pt n{-u.y, u.x};
  for (double side : {-1.0, 1.0}) {
    const Color c = side < 0 ? flight : flight.Mix(kWhite, 0.25);
    std::vector<Pt> wing{tail + u * 84, tail + n * (side * 46) + u * 4,
                         tail + n * (side * 40) - u * 20, tail};
    svg.Path(RoundPolygonPath(wing, 8), FillLine(c, OutlineOf(flight), kOutline));
  }
  // Painted from back to front: flights, shaft, barrel, point. The shaft runs to 0.55 of the
  // length and the barrel starts at 0.5, so the overlap hides the joint; the point starts at 0.8,
  // where the barrel ends.
  DoubleStroke(svg, PathD().M(tail).L(tail + u * (len * 0.55)).Str(), shaft, OutlineOf(shaft), 10,
               kOutline / 2);
  const Pt b0 = tail + u * (len * 0.5), b1 = tail + u * (len * 0.8);
  DoubleStroke(svg, PathD().M(b0).L(b1).Str(), kSteel, OutlineOf(kSteel), 26, kOutline / 2);
  for (double t : {0.58, 0.66, 0.74}) {
    const Pt g = tail + u * (len * t);
    svg.Segment(g + n * 12, g - n * 12, Line(OutlineOf(kSteel), 3));
  }
  svg.Segment(b0 + n * 7 + u * 6, b1 + n * 7 - u * 6, Line(kWhite, 4, 0.7));
  const Pt p0 = tail + u * (len * 0.8);
  svg.Path(RoundPolygonPath({p0 + n * 7, tip, p0 - n * 7}, 2),
           FillLine(kSteel.Lighter(0.4), OutlineOf(kSteel), 4));
}

std::string DartOf(const Character& who) {
  Svg svg(160, 320);
  // The tip is 56/160 = 0.35 across and 22/320, about 0.07, down from the top. The game's art list
  // records the point as a fraction of the picture, so moving the tip affects that too.
  DartProp(svg, {56, 22}, {98, 262}, who.fill, who.accent);
  return svg.Finish();
}

// The dart holder's announcing pose: the dart held high like a prize, hat on, cheering.
Pose DartCheer(const Character& who) {
  // Starts from the holding pose and overrides only what cheering changes; fields not set here
  // keep the holder's values.
  Pose p = costume::DartHolder(who);
  p.arms = {150, 150};
  p.eyes = Eyes::Happy;
  p.look = {0, 0};
  p.mouthOpen = 0.85;
  p.lift = who.floats ? 6 : 0;
  p.behind = [](Svg& svg, const Rig& rig) {
    const Color bits[] = {kCoral, kSky, kMint, kGold, kLilac};
    for (int i = 0; i < 10; ++i) {
      // Ten bits of confetti on an arc over the mascot, from -170 to -12.5 degrees, with radii
      // cycling through 170, 182 and 194 so that they do not form a clean line.
      const Pt at = Polar(rig.centre + Pt{0, -40}, 170 + (i % 3) * 12, -170 + i * 17.5);
      const Color c = bits[i % 5];
      svg.Begin("rotate(" + Num(i * 37) + " " + Num(at.x) + " " + Num(at.y) + ")");
      svg.Path(RoundRectPath(at.x - 10, at.y - 5, 20, 10, 5), FillLine(c, OutlineOf(c), 3));
      svg.End();
    }
  };
  p.front = [](Svg& svg, const Rig& rig) {
    // The thumb follows the dart so that it lies over the shaft and the hand seems to grip it.
    costume::Dart(svg, rig.hands[1], -70);
    costume::Thumb(svg, rig, 1);
    costume::ConeHat(svg, rig.top, kCoral, kSunflower);
  };
  return p;
}

void Target(Svg& svg, Pt c, double r) {
  const Color rings[] = {kCream, kRed, kCream, kGold};
  // Largest disc first, each covering the middle of the one before. With r = 38 the radii are 38,
  // 28.9, 19.8 and 10.6.
  for (int i = 0; i < 4; ++i) {
    svg.Circle(c, r * (1 - i * 0.24), FillLine(rings[i], OutlineOf(kRed), 4));
  }
}

std::string ShootButton(bool pressed) {
  Svg svg(280, 124);
  // The target and sparkles are placed from the returned point instead of the canvas centre, so
  // they go with the button's face in both states.
  const Pt c = kit::DrawLipped(svg, 280, 124, 44, 12, kRed, pressed);
  Target(svg, c, 38);
  for (int side : {-1, 1}) kit::DrawSparkle(svg, c + Pt{side * 92.0, -2}, 14, kGold);
  return svg.Finish();
}

}  // namespace

// The names must match kSprites in the game's art list: six pictures here, the eight shared
// buttons, and three for each of five characters make its 29.
std::vector<Asset> Game01() {
  std::vector<Asset> out;
  auto add = [&out](const std::string& name, std::string svg) {
    AddSprite(out, "Game01", name, std::move(svg));
  };
  add("Shoot_base", ShootBase());
  add("對話框", SpeechFrame(kCream, OutlineOf(kRed), kGold));
  add("Roulette_frame", RouletteFrame());
  add("Roulette_sector", RouletteSector());
  add("Shoot_button", ShootButton(false));
  add("Shoot_button_light", ShootButton(true));
  for (kit::Sprite& s :
       GameButtons({kGold, kRed, Color::Hex(0xFF8A3D), kRed, kGold.Lighter(0.4), Ornament::Bulbs}))
    add(s.name, std::move(s.svg));
  for (const Character& who : Characters()) {
    add("DartHolder_" + who.key, MascotSvg(who, costume::DartHolder(who)));
    add("Dart_" + who.key, DartOf(who));
    add("DartCheer_" + who.key, MascotSvg(who, DartCheer(who)));
  }
  return out;
}

GameArt Game01Art() {
  return {"DART", Game01, pieces::DartScene, kCoral};
}

}  // namespace artgen::packs
