// The paper reels: temple ground, rice-paper reels, the two-faced token, the god costume.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "GameKit.h"
#include "Packs.h"
#include "Palette.h"
#include "Pieces.h"
#include "Shapes.h"

namespace artgen::packs {

using namespace palette;

namespace {

// Draws the pictures of the pack "Game04" as SVG text, each function building one canvas and
// returning it finished. Small pieces such as the hat, halo, blocks, lantern and cloud curl draw
// into a canvas handed to them, and the picture functions combine them from back to front, since
// later shapes cover earlier ones. The costume travels as a pose: its back and front layers are
// stored functions that run only when the mascot is drawn. Game04 gives each picture its name, and
// Game04Art hands that function on with the game's title, scene and colour.
constexpr const char* kPack = "Game04";

// Outlines are mostly derived from these fills through OutlineOf, so changing a colour here
// changes its edges too.
constexpr Color kTemple = Color::Hex(0xC8423A);
constexpr Color kTempleDeep = Color::Hex(0x8E2A2E);
constexpr Color kGold = Color::Hex(0xF2B544);
constexpr Color kRice = Color::Hex(0xFBF1DC);
constexpr Color kWood = Color::Hex(0x7A4A34);
constexpr Color kHat = Color::Hex(0x5A4866);

// --- the god costume: an official's winged hat, a halo, a cloud under the feet -------------

void OfficialHat(Svg& svg, Pt top) {
  const Color line = OutlineOf(kHat);
  // Paddle wings first, so the crown covers their roots.
  for (int side : {-1, 1}) {
    // Each wing turns about its own centre, by +12 degrees on the left and -12 on the right, which
    // lifts both outer tips. It starts 38 px from the middle, under a crown about 50 px wide on
    // each side, so no gap shows at the root.
    const Pt c = top + Pt{side * 78.0, -22};
    svg.Begin("rotate(" + Num(side * -12.0) + " " + Num(c.x) + " " + Num(c.y) + ")");
    svg.Path(RoundRectPath(c.x - 40, c.y - 11, 80, 22, 11), FillLine(kHat, line, 5));
    svg.Ellipse(c + Pt{side * 14.0, -4}, 12, 3.5, Fill(kWhite, 0.3));
    svg.End();
  }
  PathD crown;
  crown.M(top + Pt{-56, 14})
      .L(top + Pt{-50, -24})
      .C(top + Pt{-46, -66}, top + Pt{46, -66}, top + Pt{50, -24});
  crown.L(top + Pt{56, 14}).Z();
  svg.Path(crown, FillLine(kHat, line, kOutline));
  // The gold band spans 6 px above to 16 px below the anchor, so it hides the crown's lower edge
  // at 14.
  svg.Path(RoundRectPath(top.x - 58, top.y - 6, 116, 22, 10), FillLine(kGold, OutlineOf(kGold), 4));
  svg.Circle(top + Pt{0, 5}, 9, FillLine(kTemple, OutlineOf(kTemple), 3));
  Highlight(svg, top + Pt{-24, -38}, 15, 6, -20, 0.3);
}

// The glow reaches 15% beyond the ring and fades to nothing there, so it has no hard rim. The glow
// factor scales only its opacity: 1.6 gives 0.8 at the centre and leaves the ring as it is.
void Halo(Svg& svg, Pt at, double r, double glow) {
  svg.Circle(at, r * 1.15,
             Style{svg.Radial({{0, kGold, 0.5 * glow}, {0.7, kGold, 0.2 * glow}, {1, kGold, 0}}),
                   "none", 0, 1});
  svg.Circle(at, r, Line(kGold, 8, 0.8));
}

// Stands at fixed places on the mascot canvas, so it does not follow the pose.
void FootCloud(Svg& svg) {
  const Color fill = kRice, line = OutlineOf(kRice.Mix(kTemple, 0.3));
  const Pt puffs[] = {{130, 404}, {170, 396}, {215, 400}, {258, 398}, {290, 406}};
  // The whole shape is laid down in the line colour first, then again 5 px smaller in the puffs
  // and 4 px smaller in the bar. Outlining each puff by itself would leave lines where they
  // overlap; this way only the cloud's outer edge shows.
  for (int pass = 0; pass < 2; ++pass) {
    for (Pt p : puffs) svg.Circle(p, pass == 0 ? 25 : 20, Fill(pass == 0 ? line : fill));
    svg.Path(RoundRectPath(pass == 0 ? 104 : 108, pass == 0 ? 396 : 400, pass == 0 ? 212 : 204,
                           pass == 0 ? 32 : 24, 12),
             Fill(pass == 0 ? line : fill));
  }
  for (double x : {150.0, 240.0}) {
    svg.Path(PathD().M({x, 404}).Q({x + 12, 396}, {x + 24, 404}).Str(), Line(line, 3, 0.6));
  }
}

// The token: a pair of crescent blocks. Each shows its flat face or its round back.
void Block(Svg& svg, Pt c, double angle, bool flatUp, double scale = 1) {
  // SVG applies these from right to left: scale, then rotate, then move. The angle therefore turns
  // the block about its own origin, and the scale shrinks the strokes as well.
  svg.Begin("translate(" + Num(c.x) + " " + Num(c.y) + ") rotate(" + Num(angle) + ") scale(" +
            Num(scale) + ")");
  PathD moon;
  // The origin lies by the hollow edge, not in the middle: the arc rises to about y = -44 while
  // the lower edge stays between -5 and 4. A turn therefore swings the body round that edge.
  moon.M({-48, 4}).C({-50, -60}, {50, -60}, {48, 4}).C({30, -8}, {-30, -8}, {-48, 4}).Z();
  if (flatUp) {
    const Color face = Color::Hex(0xF4C7A1);
    svg.Path(moon, FillLine(face, OutlineOf(kTemple), 5));
    PathD inner;
    inner.M({-32, -6}).C({-30, -40}, {30, -40}, {32, -6});
    svg.Path(inner, Line(face.Mix(kTemple, 0.35), 3));
  } else {
    svg.Path(moon, FillLine(svg.Linear({{0, kCoral}, {1, kTemple}}, 0, 0, 0, 100),
                            OutlineOf(kTemple), 5));
    Highlight(svg, {-14, -30}, 16, 6, -15, 0.55);
  }
  svg.End();
}

// How the pair lies: Yes is one flat and one round, while the other two thrown results show the
// same face twice.
enum class Token { Held, Yes, BothFlat, BothRound };

std::string TokenPicture(Token t) {
  Svg svg(220, 160);
  // The shadow comes first so that the blocks lie over it.
  svg.Ellipse({110, 138}, 86, 12, Fill(kInk, 0.16));
  switch (t) {
    case Token::Held:
      // The pair held up back to back, ready to throw, in a glow.
      svg.Circle(
          {110, 76}, 70,
          Style{svg.Radial({{0, kGold, 0.6}, {0.7, kGold, 0.2}, {1, kGold, 0}}), "none", 0, 1});
      // Turned by -90 and 90 degrees, the arcs point outward and the hollow edges face each other
      // across the gap from x = 88 to 132.
      Block(svg, {88, 76}, -90, false, 1.1);
      Block(svg, {132, 76}, 90, true, 1.1);
      Sparkle(svg, {180, 28}, 12, kGold);
      Sparkle(svg, {40, 34}, 8, kGold);
      break;
    case Token::Yes:
      Block(svg, {60, 112}, -14, true, 1.05);
      Block(svg, {162, 102}, 12, false, 1.05);
      Sparkle(svg, {110, 30}, 16, kGold);
      Sparkle(svg, {30, 44}, 9, kGold);
      Sparkle(svg, {194, 40}, 10, kGold);
      break;
    case Token::BothFlat:
      Block(svg, {60, 110}, 10, true, 1.05);
      Block(svg, {162, 106}, -18, true, 1.05);
      break;
    case Token::BothRound:
      Block(svg, {58, 106}, -20, false, 1.05);
      Block(svg, {160, 112}, 16, false, 1.05);
      break;
  }
  return svg.Finish();
}

// Works on a copy, so the base pose stays usable. Both layers are replaced outright: whatever the
// base had in them is dropped.
Pose GodPose(const Pose& base, bool raised) {
  Pose p = base;
  p.topper = false;
  if (raised) p.arms = {150, 150};
  // The flag is captured by value because the layer runs after this function has returned.
  p.behind = [raised](Svg& svg, const Rig& rig) {
    // Kept small enough that its glow never reaches the ground line.
    Halo(svg, rig.face + Pt{0, -20}, std::min(rig.rx * 0.95, 100.0), raised ? 1.6 : 1);
  };
  p.front = [raised](Svg& svg, const Rig& rig) {
    if (raised) {
      // Raised hands are drawn again in the front layer, and before the hat, so the hat still
      // covers them where they meet.
      for (int i = 0; i < 2; ++i) {
        svg.Circle(rig.hands[i], rig.who.armWidth * 0.42,
                   FillLine(rig.fill, rig.outline, kOutline));
      }
    }
    OfficialHat(svg, rig.top);
  };
  return p;
}

// Idle: the character's own bob and blink, in costume.
std::vector<Pose> GodIdle(const Character& who) {
  std::vector<Pose> loop;
  const auto idle = IdleLoop(who);
  for (const Pose& frame : idle) loop.push_back(GodPose(frame, false));
  return loop;
}

std::string GodSvg(const Character& who, const Pose& p) {
  Svg svg(kMascotWidth, kMascotHeight);
  DrawMascot(svg, who, p);
  // Comes after the mascot so that the cloud covers the feet.
  FootCloud(svg);
  return svg.Finish();
}

// The announcement figure: the god beaming, holding the "yes" pair up.
Pose GodOk(const Character& who) {
  Pose p = GodPose(PortraitPose(who), false);
  p.eyes = Eyes::Happy;
  p.mouthOpen = 0.7;
  p.arms = {who.restArms + 10, 140};
  // The costume's front layer is copied out before it is replaced, and the new layer calls the
  // copy last. Without that the hat would be lost.
  Layer hat = p.front;
  p.front = [hat](Svg& svg, const Rig& rig) {
    Block(svg, rig.hands[1] + Pt{-6, -26}, -20, true, 0.55);
    Block(svg, rig.hands[1] + Pt{20, -18}, 20, false, 0.55);
    // The hand is drawn again over the blocks, so they look gripped rather than pasted on top of
    // it.
    svg.Circle(rig.hands[1], rig.who.armWidth * 0.42, FillLine(rig.fill, rig.outline, kOutline));
    hat(svg, rig);
  };
  return p;
}

// The ending figure: both arms up in a burst of light.
Pose GodEnd(const Character& who) {
  Pose p = GodPose(PortraitPose(who), true);
  p.eyes = Eyes::Happy;
  p.mouthOpen = 1;
  p.lift = 6;
  Layer halo = p.behind;
  p.behind = [halo](Svg& svg, const Rig& rig) {
    const Pt c = rig.face + Pt{0, -20};
    // Taking every second twelfth gives six rays of 30 degrees with equal gaps: 0 to 30, 60 to 90
    // and so on. The saved halo is drawn after them and lies on top.
    for (int i = 0; i < 12; i += 2) {
      const double a0 = 2 * kPi * i / 12, a1 = 2 * kPi * (i + 1) / 12;
      svg.Polygon(
          {c, c + Pt{std::cos(a0), std::sin(a0)} * 200, c + Pt{std::cos(a1), std::sin(a1)} * 200},
          Fill(kGold, 0.22));
    }
    halo(svg, rig);
  };
  return p;
}

// --- reels ---------------------------------------------------------------------------------

// A scroll of rice paper between two wooden rollers; `w` x `h` the whole picture.
std::string Reel(int w, int h, bool open) {
  Svg svg(w, h);
  // All measures scale with the height, so strokes and rollers keep their proportions: a reel 139
  // px high has k of about 0.51 and rollers about 15 px wide instead of 30.
  const double k = h / 275.0;  // the big reel is the reference
  const double rollerW = 30 * k, knob = 14 * k;
  const double paperTop = 26 * k, paperBottom = h - 26 * k;
  const Color paperLine = OutlineOf(kRice.Mix(kTemple, 0.25));
  auto roller = [&](double x) {
    svg.Path(RoundRectPath(x - rollerW / 2, knob, rollerW, h - 2 * knob, rollerW / 2),
             FillLine(svg.Linear({{0, kWood.Lighter(0.25)}, {0.5, kWood}, {1, kWood.Darker(0.2)}},
                                 0, 0, 100, 0),
                      OutlineOf(kWood), 5 * k));
    for (double y : {knob, h - knob}) {
      svg.Ellipse({x, y}, rollerW * 0.62, knob * 0.9, FillLine(kGold, OutlineOf(kGold), 4 * k));
    }
    svg.Segment({x - rollerW * 0.18, knob * 2.4}, {x - rollerW * 0.18, h - knob * 2.4},
                Line(kWhite, 3 * k, 0.35));
  };
  if (open) {
    // The paper begins where a roller's width ends. The rollers sit 2k further in and are drawn
    // later, so they overlap its side edges: at 668 x 275 the left one covers x = 2 to 32 and the
    // paper starts at 30.
    const double left = rollerW, right = w - rollerW;
    svg.Rect(left, paperTop, right - left, paperBottom - paperTop, 0, Fill(kRice));
    svg.Rect(left, paperTop, right - left, paperBottom - paperTop, 0, Line(paperLine, 4 * k));
    // Red ink border and a few fibres in the paper.
    svg.Rect(left + 18 * k, paperTop + 16 * k, right - left - 36 * k,
             paperBottom - paperTop - 32 * k, 0, Line(kTemple, 4 * k, 0.8));
    svg.Rect(left + 26 * k, paperTop + 24 * k, right - left - 52 * k,
             paperBottom - paperTop - 48 * k, 0, Line(kTemple, 1.5 * k, 0.6));
    // The seed comes from the size, so a reel of given size keeps its fibres from run to run,
    // while the two open reels get different ones.
    artgen::Scatter rnd(static_cast<std::uint32_t>(w * 7 + h));
    for (int i = 0; i < 14; ++i) {
      // Braces fix the order of the two draws, x before y. The margins leave room for the fibre's
      // 22k length, so it ends inside the inner border.
      Pt p{rnd.Range(left + 40 * k, right - 60 * k),
           rnd.Range(paperTop + 36 * k, paperBottom - 40 * k)};
      svg.Path(PathD().M(p).Q(p + Pt{10 * k, -4 * k}, p + Pt{22 * k, 2 * k}).Str(),
               Line(kRice.Mix(kWood, 0.18), 2 * k));
    }
    roller(rollerW / 2 + 2 * k);
    roller(w - rollerW / 2 - 2 * k);
  } else {
    // Rolled up: paper wound round the two rollers side by side.
    const double cx = w / 2.0;
    // At 140 x 275 the paper runs from x = 37 to 103 and the rollers reach in to 41.5 and 98.5, so
    // they must be drawn last to cover its sides and the ends of the red band.
    svg.Path(RoundRectPath(cx - rollerW * 1.1, paperTop - 4 * k, rollerW * 2.2,
                           paperBottom - paperTop + 8 * k, rollerW * 0.9),
             FillLine(kRice, paperLine, 4 * k));
    for (double dx : {-0.5, 0.5}) {
      svg.Segment({cx + dx * rollerW, paperTop + 6 * k}, {cx + dx * rollerW, paperBottom - 6 * k},
                  Line(paperLine, 2 * k, 0.7));
    }
    svg.Rect(cx - rollerW * 1.1, h / 2.0 - 10 * k, rollerW * 2.2, 20 * k, 0, Fill(kTemple));
    roller(cx - rollerW * 1.45);
    roller(cx + rollerW * 1.45);
  }
  return svg.Finish();
}

// --- the page and its pieces -------------------------------------------------------------

void Lantern(Svg& svg, Pt top, double s) {
  svg.Segment(top, top + Pt{0, 40 * s}, Line(OutlineOf(kGold), 4));
  // The body's centre hangs 90 px below the top at scale 1. Positions and sizes follow the scale,
  // but line widths do not.
  const Pt c = top + Pt{0, 40 * s + 50 * s};
  svg.Path(RoundRectPath(c.x - 22 * s, c.y - 58 * s, 44 * s, 14 * s, 5 * s),
           FillLine(kGold, OutlineOf(kGold), 4));
  svg.Ellipse(c, 52 * s, 46 * s,
              FillLine(svg.Radial({{0, Color::Hex(0xFF8A5C)}, {1, kTemple}}, 40, 40, 60),
                       OutlineOf(kTemple), kOutline));
  // The ribs give the body its roundness: the middle one is straight, while the outer ones start
  // 24 px from the centre and bulge to 30 halfway down.
  for (double dx : {-24.0, 0.0, 24.0}) {
    svg.Path(
        PathD().M(c + Pt{dx * s, -44 * s}).Q(c + Pt{dx * 1.5 * s, 0}, c + Pt{dx * s, 44 * s}).Str(),
        Line(OutlineOf(kTemple), 3, 0.6));
  }
  svg.Path(RoundRectPath(c.x - 22 * s, c.y + 40 * s, 44 * s, 14 * s, 5 * s),
           FillLine(kGold, OutlineOf(kGold), 4));
  for (double dx : {-10.0, 0.0, 10.0}) {
    svg.Segment(c + Pt{dx * s, 56 * s}, c + Pt{dx * s, 90 * s}, Line(kGold, 4));
  }
  Highlight(svg, c + Pt{-22 * s, -20 * s}, 12 * s, 7 * s, -30, 0.5);
}

// A curl of the cloud pattern carved into the wall.
void CloudCurl(Svg& svg, Pt c, double s, Color line) {
  // Two strokes in one path: the second starts at (-6, 0), where the first arc ended before
  // curling back, so the curls look joined.
  PathD d;
  d.M(c + Pt{-40 * s, 10 * s})
      .C(c + Pt{-40 * s, -20 * s}, c + Pt{-6 * s, -22 * s}, c + Pt{-6 * s, 0});
  d.C(c + Pt{-6 * s, 12 * s}, c + Pt{-22 * s, 12 * s}, c + Pt{-22 * s, 2 * s});
  d.M(c + Pt{-6 * s, 0}).C(c + Pt{-6 * s, -30 * s}, c + Pt{36 * s, -30 * s}, c + Pt{36 * s, 0});
  d.C(c + Pt{36 * s, 10 * s}, c + Pt{24 * s, 14 * s}, c + Pt{18 * s, 6 * s});
  svg.Path(d, Line(line, 5));
}

std::string TempleBase() {
  Svg svg(720, 1280);
  svg.Rect(0, 0, 720, 1280, 0,
           Style{svg.Linear({{0, kTempleDeep}, {0.45, kTemple}, {1, kTempleDeep}}, 0, 0, 0, 100),
                 "none", 0, 1});
  artgen::Scatter rnd(44);
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 4; ++col) {
      // Odd rows shift by 90, half a column, so the curls interlock like bricks. The last one of
      // such a row is centred near x = 720 and is cut by the picture's edge.
      Pt p{90.0 + col * 180 + (row % 2) * 90, 240.0 + row * 120};
      CloudCurl(svg, p + Pt{rnd.Range(-10, 10), 0}, 0.9, kTemple.Lighter(0.12));
    }
  }
  // Warm light from the altar.
  svg.Circle({360, 760}, 520,
             Style{svg.Radial({{0, kGold, 0.35}, {0.6, kGold, 0.1}, {1, kGold, 0}}), "none", 0, 1});
  // Pillars at both sides.
  for (double x : {0.0, 640.0}) {
    svg.Path(
        RoundRectPath(x - 6, 120, 86, 1180, 10),
        FillLine(svg.Linear(
                     {{0, kTempleDeep.Lighter(0.1)}, {0.5, kTemple.Darker(0.1)}, {1, kTempleDeep}},
                     0, 0, 100, 0),
                 OutlineOf(kTempleDeep), kOutline));
    for (double y : {220.0, 980.0}) {
      svg.Path(RoundRectPath(x - 10, y, 94, 22, 8), FillLine(kGold, OutlineOf(kGold), 4));
    }
  }
  // The eave: tiles, a gold beam, upturned corners.
  PathD roof;
  // The roof runs 20 px past both sides, which keeps its side outlines off the picture.
  roof.M({-20, 0})
      .L({740, 0})
      .L({740, 110})
      .Q({700, 92}, {650, 130})
      .L({70, 130})
      .Q({20, 92}, {-20, 110})
      .Z();
  svg.Path(roof, FillLine(Color::Hex(0x3F6E5A), OutlineOf(Color::Hex(0x3F6E5A)), kOutline));
  for (int i = 0; i < 13; ++i) {
    svg.Path(RoundRectPath(10.0 + i * 54, 10, 40, 92, 18), Fill(Color::Hex(0x4E8670)));
  }
  svg.Path(RoundRectPath(50, 122, 620, 40, 14), FillLine(kGold, OutlineOf(kGold), kOutline));
  for (int i = 0; i < 9; ++i) svg.Circle({90.0 + i * 67.5, 142}, 8, Fill(kTemple));
  // Both lanterns hang from y = 162, the lower edge of the gold beam.
  Lantern(svg, {150, 162}, 1);
  Lantern(svg, {570, 162}, 1);
  // Altar table with the incense burner and its smoke.
  svg.Path(RoundRectPath(60, 1100, 600, 52, 16), FillLine(kWood, OutlineOf(kWood), kOutline));
  svg.Path(RoundRectPath(90, 1146, 540, 150, 10),
           FillLine(kWood.Darker(0.15), OutlineOf(kWood), kOutline));
  svg.Path(RoundRectPath(130, 1170, 460, 80, 14), Line(kGold, 4, 0.8));
  svg.Path(RoundRectPath(300, 1050, 120, 56, 22), FillLine(kGold, OutlineOf(kGold), kOutline));
  svg.Path(RoundRectPath(290, 1040, 140, 18, 9), FillLine(kGold.Lighter(0.2), OutlineOf(kGold), 4));
  for (double x : {336.0, 360.0, 384.0}) {
    svg.Segment({x, 1044}, {x, 990}, Line(kTempleDeep, 4));
    svg.Circle({x, 990}, 4, Fill(Color::Hex(0xFF8A5C)));
  }
  for (int i = 0; i < 3; ++i) {
    PathD smoke;
    // Each wisp uses the x of one incense stick (336, 360, 384) and starts just above its ember,
    // so the two lists must change together.
    const double x = 336.0 + i * 24;
    smoke.M({x, 984})
        .C({x - 30, 940}, {x + 30, 900}, {x, 860})
        .C({x - 24, 830}, {x + 20, 800}, {x + 4, 770});
    svg.Path(smoke, Line(kRice, 6, 0.35));
  }
  return svg.Finish();
}

// A verdict seal: a round stamp with a big mark.
std::string Verdict(bool yes) {
  Svg svg(280, 280);
  const Color c = yes ? kTemple : kInk.Lighter(0.2);
  const Pt m{140, 140};
  if (yes) {
    // Eight rays of 22.5 degrees reach the picture's edge at 140. The disc of radius 110 drawn
    // next hides their middle, leaving the outer 30 px.
    for (int i = 0; i < 16; i += 2) {
      const double a0 = 2 * kPi * i / 16, a1 = 2 * kPi * (i + 1) / 16;
      svg.Polygon(
          {m, m + Pt{std::cos(a0), std::sin(a0)} * 140, m + Pt{std::cos(a1), std::sin(a1)} * 140},
          Fill(kGold, 0.45));
    }
  }
  svg.Circle(m, 110, FillLine(c, OutlineOf(c), kOutline));
  svg.Circle(m, 94, Line(yes ? kGold : kCream, 5));
  if (yes) {
    // A 34 px dark ring under a 24 px cream one leaves a 5 px outline on both sides of the mark.
    svg.Circle(m, 52, Line(OutlineOf(c), 34));
    svg.Circle(m, 52, Line(kCream, 24));
  } else {
    for (double a : {45.0, -45.0}) {
      const Pt u{std::cos(a * kPi / 180), std::sin(a * kPi / 180)};
      DoubleStroke(svg, PathD().M(m - u * 50).L(m + u * 50).Str(), kCream, OutlineOf(c), 26, 5);
    }
  }
  Highlight(svg, m + Pt{-50, -62}, 26, 9, -35, 0.35);
  return svg.Finish();
}

// The announcement bubble: a hanging scroll, the header band above the text.
std::string ResultScroll() {
  Svg svg(600, 560);
  const Color line = OutlineOf(kRice.Mix(kTemple, 0.3));
  svg.Path(RoundRectPath(30, 40, 540, 500, 18), FillLine(kRice, line, kOutline));
  svg.Path(RoundRectPath(30, 40, 540, 146, 18), FillLine(kTemple, OutlineOf(kTemple), kOutline));
  for (int i = 0; i < 6; ++i) CloudCurl(svg, {100.0 + i * 84, 118}, 0.7, kTemple.Lighter(0.2));
  svg.Path(RoundRectPath(50, 204, 500, 310, 10), Line(kTemple, 3, 0.7));
  // Rollers above and below.
  for (double y : {22.0, 530.0}) {
    // The rollers overlap the paper's ends at y = 40 and 540, so they are drawn after it.
    svg.Path(RoundRectPath(20, y, 560, 26, 13), FillLine(kWood, OutlineOf(kWood), 5));
    for (double x : {20.0, 580.0})
      svg.Circle({x, y + 13}, 14, FillLine(kGold, OutlineOf(kGold), 4));
  }
  Sparkle(svg, {300, 112}, 30, kGold);
  Sparkle(svg, {230, 98}, 14, kGold);
  Sparkle(svg, {370, 98}, 14, kGold);
  Highlight(svg, {110, 62}, 50, 8, -3, 0.35);
  return svg.Finish();
}

std::string RollButton(bool pressed) {
  Svg svg(320, 124);
  // The emblem is placed from the point returned here, so it stays with the button's face in both
  // states.
  const Pt c = LippedButton(svg, {320, 124, 44, 12}, kTemple, pressed);
  Block(svg, c + Pt{-40, 18}, -10, true, 0.85);
  Block(svg, c + Pt{42, 14}, 14, false, 0.85);
  Sparkle(svg, c + Pt{0, -20}, 12, kGold);
  return svg.Finish();
}

}  // namespace

std::vector<Asset> Game04() {
  PackAssets pack(kPack);
  pack.Add("God_base", TempleBase());
  pack.Add("God_ok", Verdict(true));
  pack.Add("God_no", Verdict(false));
  pack.Add("Custom_Result", ResultScroll());
  pack.Add("Random_button", RollButton(false));
  pack.Add("Random_button_light", RollButton(true));
  pack.Add("Roll_default", TokenPicture(Token::Held));
  pack.Add("Roll_ok", TokenPicture(Token::Yes));
  pack.Add("Roll_random01", TokenPicture(Token::BothFlat));
  pack.Add("Roll_random02", TokenPicture(Token::BothRound));
  pack.Add("Reel_open", Reel(668, 275, true));
  pack.Add("Reel_closed", Reel(140, 275, false));
  // The option reels are the same drawing at about half size, not a scaled copy of the big ones.
  pack.Add("Reel_option_open", Reel(338, 139, true));
  pack.Add("Reel_option_closed", Reel(72, 139, false));
  for (const Character& who : Characters()) {
    // The names join the key in different ways: for a key X they are God_X, God_idleX_0, God_OKX
    // and God_EndX.
    pack.Add("God_" + who.key, GodSvg(who, GodPose(PortraitPose(who), false)));
    const auto idle = GodIdle(who);
    for (std::size_t i = 0; i < idle.size(); ++i) {
      pack.Add("God_idle" + who.key + "_" + std::to_string(i), GodSvg(who, idle[i]));
    }
    pack.Add("God_OK" + who.key, GodSvg(who, GodOk(who)));
    pack.Add("God_End" + who.key, GodSvg(who, GodEnd(who)));
  }
  pack.Add(GameToolbar({kGold, kTemple, kCoral, kTemple, kGold, Ornament::Stars}));
  return pack.Take();
}

GameArt Game04Art() {
  // Game04 is passed on without being called, so no picture is drawn here. The colour repeats the
  // value of kTemple and does not follow a change to it.
  return {"ROLLING", Game04, pieces::ReelsScene, Color::Hex(0xC8423A)};
}

}  // namespace artgen::packs
