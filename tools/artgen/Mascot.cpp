/*
 * Mascots are drawn here by combining a table of body proportions with a pose that gives arm
 * angles, eyes, mouth, lift, tilt and squash. DrawMascot first resolves both into a Rig of
 * shoulder and hand positions, then paints strictly from back to front, since later shapes hide
 * the loose ends of earlier ones. Nested groups apply the motion: tilt turns the whole figure
 * about the ground, while lift and squash act on the body group within it. The pose builders at
 * the end only fill in numbers, for a portrait and for the idle and talking loops, and draw
 * nothing.
 */
#include "Mascot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Palette.h"

namespace artgen {

using namespace palette;

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

// The mouth's inside and the tongue, shared by the whole cast.
constexpr Color kMouth = Color::Hex(0x7A3E57);

struct Cubic {
  Pt p0, p1, p2, p3;
  Pt At(double t) const {
    double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
  }
  // De Casteljau: the part before t and the part after it.
  std::array<Cubic, 2> Split(double t) const {
    Pt a = Lerp(p0, p1, t), b = Lerp(p1, p2, t), c = Lerp(p2, p3, t);
    Pt d = Lerp(a, b, t), e = Lerp(b, c, t), f = Lerp(d, e, t);
    return {Cubic{p0, a, d, f}, Cubic{f, e, c, p3}};
  }
  // t where y reaches `y` on a curve whose y only grows (or only shrinks).
  double TAtY(double y) const {
    double lo = 0, hi = 1;
    bool rising = p3.y > p0.y;
    for (int i = 0; i < 40; ++i) {
      double mid = (lo + hi) / 2;
      if ((At(mid).y < y) == rising) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
    return (lo + hi) / 2;
  }
};

// The chestnut's outline: a pointed tip on top of a round, heavy bottom.
std::array<Cubic, 4> ChestnutCurves(const Character& w) {
  const double cx = w.centre.x, cy = w.centre.y, rx = w.rx, ry = w.ry;
  Pt tip{cx, cy - ry - 30}, right{cx + rx, cy + 0.15 * ry}, bottom{cx, cy + ry},
      left{cx - rx, cy + 0.15 * ry};
  return {Cubic{tip, {cx + 0.22 * rx, cy - ry + 0.02 * ry}, {cx + rx, cy - 0.55 * ry}, right},
          Cubic{right, {cx + rx, cy + 0.72 * ry}, {cx + 0.6 * rx, cy + ry}, bottom},
          Cubic{bottom, {cx - 0.6 * rx, cy + ry}, {cx - rx, cy + 0.72 * ry}, left},
          Cubic{left, {cx - rx, cy - 0.55 * ry}, {cx - 0.22 * rx, cy - ry + 0.02 * ry}, tip}};
}

// An ellipse from four cubics; `bottomK` above 0.55 flattens the bottom a little so the
// body sits heavily on its feet.
PathD SoftEllipse(Pt c, double rx, double ry, double topK, double bottomK) {
  PathD d;
  d.M({c.x, c.y - ry});
  d.C({c.x + rx * topK, c.y - ry}, {c.x + rx, c.y - ry * topK}, {c.x + rx, c.y});
  d.C({c.x + rx, c.y + ry * bottomK}, {c.x + rx * bottomK, c.y + ry}, {c.x, c.y + ry});
  d.C({c.x - rx * bottomK, c.y + ry}, {c.x - rx, c.y + ry * bottomK}, {c.x - rx, c.y});
  d.C({c.x - rx, c.y - ry * topK}, {c.x - rx * topK, c.y - ry}, {c.x, c.y - ry});
  return d.Z();
}

// These are fixed canvas coordinates, so changing the character's centre or radii does not move
// this body. The corner radius of 30 in BodyPath, the band in Headband, the start of HeadbandTails
// and the {200, 150} in TopOf all depend on these points and have to change with them.
std::vector<Pt> SevenOutline() {
  return {{84, 150}, {316, 150}, {316, 238}, {222, 376}, {126, 376}, {210, 270}, {84, 270}};
}

PathD BodyPath(const Character& w) {
  switch (w.body) {
    case Body::Glow:
      return SoftEllipse(w.centre, w.rx, w.ry, 0.56, 0.62);
    case Body::Tangerine:
      return SoftEllipse(w.centre, w.rx, w.ry, 0.6, 0.64);
    case Body::Piggy:
      return SoftEllipse(w.centre, w.rx, w.ry, 0.58, 0.66);
    case Body::Chestnut: {
      auto c = ChestnutCurves(w);
      PathD d;
      d.M(c[0].p0);
      for (const Cubic& k : c) d.C(k.p1, k.p2, k.p3);
      return d.Z();
    }
    case Body::Seven:
      return RoundPolygonPath(SevenOutline(), 30);
  }
  return {};
}

// The point where things on the head are attached. It must agree with the shapes from BodyPath, or
// the antenna and leaf would float above the body or sink into it.
Pt TopOf(const Character& w) {
  if (w.body == Body::Chestnut) return {w.centre.x, w.centre.y - w.ry - 30};
  if (w.body == Body::Seven) return {200, 150};
  return {w.centre.x, w.centre.y - w.ry};
}

// Rotates about the highlight's own centre, so `angle` tips the ellipse without shifting it from
// `at`.
void Highlight(Svg& svg, Pt at, double rx, double ry, double angle) {
  svg.Begin("rotate(" + Num(angle) + " " + Num(at.x) + " " + Num(at.y) + ")");
  svg.Ellipse(at, rx, ry, Fill(kWhite, kHighlight));
  svg.End();
}

// --- parts drawn behind the body ---------------------------------------------------------

void Antenna(Svg& svg, const Character& w) {
  // The stalk starts 10 px below the top of the body. The body is painted later and covers that
  // end, so no gap shows at the root.
  Pt base = TopOf(w) + Pt{0, 10};
  Pt bulb = TopOf(w) + Pt{16, -44};
  PathD stalk;
  stalk.M(base).Q(base + Pt{2, -30}, bulb);
  DoubleStroke(svg, stalk.Str(), w.fill, OutlineOf(w.fill), 8, kOutline / 2 + 1);
  svg.Circle(bulb, 34, Style{svg.Radial({{0, w.accent, 0.9}, {1, w.fill, 0}}), "none", 0, 1});
  svg.Circle(bulb, 14, FillLine(w.accent, OutlineOf(w.fill), kOutline));
  svg.Circle(bulb + Pt{-4, -4}, 4.5, Fill(kWhite, 0.8));
}

void Leaf(Svg& svg, const Character& w) {
  Pt top = TopOf(w);
  svg.Path(RoundRectPath(top.x - 6, top.y - 20, 12, 30, 6),
           FillLine(kBrown, OutlineOf(kBrown), kOutline / 1.5));
  Pt p0 = top + Pt{4, -16};
  Pt p1 = p0 + Pt{70, -26};
  Pt mid = Lerp(p0, p1, 0.5);
  // The axis runs along {70, -26}, and {0.35, 0.94} is its unit normal; a different p1 needs a new
  // normal. A quadratic curve goes only half way to its control point, so an offset of 26 makes
  // each side bulge 13 px.
  Pt n{26 * 0.35, 26 * 0.94};  // normal of the leaf's axis, scaled to its half width
  PathD leaf;
  leaf.M(p0).Q(mid - n, p1).Q(mid + n, p0).Z();
  svg.Path(leaf, FillLine(w.accent, OutlineOf(w.accent), kOutline));
  PathD vein;
  vein.M(p0 + Pt{6, -2}).Q(mid + Pt{0, 2}, Lerp(p0, p1, 0.82));
  svg.Path(vein, Line(OutlineOf(w.accent), 3.5));
}

void PigEars(Svg& svg, const Character& w) {
  // `side` mirrors every x offset. The tip's -8 therefore leans each ear towards the middle of the
  // head, and the lower corners end up behind the body, which is painted afterwards.
  for (int side : {-1, 1}) {
    Pt base{w.centre.x + side * 80, w.centre.y - w.ry + 20};
    std::vector<Pt> ear{base + Pt{-side * 34.0, 8}, base + Pt{side * 32.0, -4},
                        base + Pt{side * -8.0, -62}};
    svg.Path(RoundPolygonPath(ear, 16), FillLine(w.fill, OutlineOf(w.fill), kOutline));
    std::vector<Pt> inner{base + Pt{-side * 18.0, 2}, base + Pt{side * 16.0, -6},
                          base + Pt{side * -7.0, -42}};
    svg.Path(RoundPolygonPath(inner, 8), Fill(w.fill.Mix(kCoral, 0.35)));
  }
}

void PigTail(Svg& svg, const Character& w) {
  Pt s{w.centre.x + w.rx - 8, w.centre.y + 6};
  PathD tail;
  tail.M(s).C(s + Pt{30, -6}, s + Pt{44, -38}, s + Pt{26, -44});
  tail.C(s + Pt{10, -48}, s + Pt{8, -22}, s + Pt{30, -24});
  DoubleStroke(svg, tail.Str(), w.fill, OutlineOf(w.fill), 8, kOutline / 2 + 1);
}

void HeadbandTails(Svg& svg, const Character& w) {
  Color band = w.accent;
  for (int i = 0; i < 2; ++i) {
    PathD t;
    Pt s{90, 164};
    double dy = i == 0 ? -4 : 14;
    t.M(s).Q(s + Pt{-28, dy - 10}, s + Pt{-52, dy + 6});
    DoubleStroke(svg, t.Str(), band, OutlineOf(band), 12, kOutline / 2 + 1);
  }
}

// Height is worked out from the ground up, so the front pair ends on kBaseline whatever the body's
// size. The back pair stands 96 px from the middle instead of 62, is tinted, and stops 8 px
// higher, which makes it look further away.
void PigLegs(Svg& svg, const Character& w, bool back) {
  const double xs[2] = {back ? 96.0 : 62.0, back ? 96.0 : 62.0};
  for (int side : {-1, 1}) {
    double x = w.centre.x + side * xs[side < 0 ? 0 : 1] - 21;
    Color c = back ? w.fill.Mix(kCoral, 0.12) : w.fill;
    double top = w.centre.y + w.ry - (back ? 30 : 16);
    double h = kBaseline - top - (back ? 8 : 0);
    svg.Path(RoundRectPath(x, top, 42, h, 16), FillLine(c, OutlineOf(c), kOutline));
    svg.Path(RoundRectPath(x + 5, top + h - 14, 32, 9, 4.5), Fill(OutlineOf(c), 0.55));
  }
}

// --- body details ------------------------------------------------------------------------

void ChestnutBase(Svg& svg, const Character& w) {
  auto c = ChestnutCurves(w);
  // Half a radius below the centre cuts both lower curves. With centre y 286 and ry 108 that is y
  // = 340, between the sides at about 302 and the bottom at 394, so TAtY finds a true crossing on
  // each.
  const double bandY = w.centre.y + 0.5 * w.ry;
  double t = c[1].TAtY(bandY);
  Cubic rightLow = c[1].Split(t)[1];
  double s = c[2].TAtY(bandY);
  Cubic leftLow = c[2].Split(s)[0];
  PathD band;
  // The path goes from the right cut down to the bottom and up to the left cut. The teeth then
  // have to run from left to right to bring it back to its start.
  band.M(rightLow.p0).C(rightLow.p1, rightLow.p2, rightLow.p3);
  band.C(leftLow.p1, leftLow.p2, leftLow.p3);
  // A soft zigzag along the top edge: the rough, pale seat of a chestnut.
  const int teeth = 7;
  Pt a = leftLow.p3, b = rightLow.p0;
  for (int i = 0; i < teeth; ++i) {
    Pt m = Lerp(a, b, (i + 0.5) / teeth) + Pt{0, -9};
    band.Q(m, Lerp(a, b, (i + 1.0) / teeth));
  }
  band.Z();
  svg.Path(band, Fill(w.accent));
  // The top edge is traced again as an open path, so that only the zigzag gets this line. The
  // curved part is covered by the body's outline later.
  PathD edge;
  edge.M(a);
  for (int i = 0; i < teeth; ++i) {
    Pt m = Lerp(a, b, (i + 0.5) / teeth) + Pt{0, -9};
    edge.Q(m, Lerp(a, b, (i + 1.0) / teeth));
  }
  svg.Path(edge, Line(OutlineOf(w.accent), 3.5));
  const Pt dots[] = {{-60, 24}, {-22, 34}, {18, 28}, {56, 36}, {-40, 50}, {36, 54}, {0, 58}};
  for (Pt d : dots) svg.Circle(Pt{w.centre.x, bandY} + d, 3, Fill(OutlineOf(w.accent), 0.5));
  // The pale little point at the tip.
  Pt tip = c[0].p0;
  svg.Path(PathD().M(tip).Q(tip + Pt{6, 10}, tip + Pt{12, 16}).Str(), Line(w.accent, 5, 0.9));
}

void TangerineSkin(Svg& svg, const Character& w) {
  const Pt pores[] = {{-92, -30}, {-78, 10}, {-100, 34}, {86, -36},  {98, 8},
                      {80, 40},   {-50, 66}, {52, 70},   {-20, -80}, {30, -74}};
  for (Pt p : pores) svg.Circle(w.centre + p, 3.2, Fill(OutlineOf(w.fill), 0.35));
}

void CoinSlot(Svg& svg, const Character& w, bool coin) {
  Pt slot{w.centre.x, w.centre.y - w.ry + 30};
  if (coin) {
    Color gold = w.accent;
    PathD c;
    // The arc sweeps over the top from left to right, giving the upper half of a disc of radius
    // 22. Its flat side lies at the slot's y, and the slot, painted next from 6 px above to 8 px
    // below, hides it so that the coin seems to be stuck inside.
    c.M(slot + Pt{-22, 0}).A(22, 22, 0, false, true, slot + Pt{22, 0}).Z();
    svg.Path(c, FillLine(gold, OutlineOf(gold), kOutline));
    svg.Path(PathD().M(slot + Pt{-9, -6}).Q(slot + Pt{-6, -14}, slot + Pt{2, -16}).Str(),
             Line(kWhite, 4, 0.7));
  }
  svg.Path(RoundRectPath(slot.x - 34, slot.y - 6, 68, 14, 7), Fill(OutlineOf(w.fill)));
}

void Snout(Svg& svg, const Character& w) {
  // The snout covers 14 to 74 px below the face point (44 plus or minus 30), so the mouth has to
  // drop further than that to stay clear of it.
  Pt s = w.centre + w.face + Pt{0, 44};
  Color c = w.fill.Mix(kCoral, 0.3);
  svg.Ellipse(s, 42, 30, FillLine(c, OutlineOf(w.fill), kOutline));
  for (int side : {-1, 1}) svg.Ellipse(s + Pt{side * 14.0, 2}, 7, 11, Fill(OutlineOf(c)));
  Highlight(svg, s + Pt{-20, -14}, 9, 5, -20);
}

// The top of the bar, down to where its rounded corners end: a band that fits the body.
void Headband(Svg& svg, const Character& w) {
  PathD band;
  band.M({84, 180}).Q({84, 150}, {114, 150}).L({286, 150}).Q({316, 150}, {316, 180}).Z();
  svg.Path(band, Fill(w.accent));
  svg.Segment({100, 172}, {300, 172}, Line(kWhite, 3, 0.55));
}

void Sneakers(Svg& svg, const Character& w) {
  for (Pt f : w.feet) {
    svg.Path(RoundRectPath(f.x - 30, f.y - 14, 60, 28, 14),
             FillLine(kWhite, OutlineOf(kWhite.Mix(kSky, 0.4)), kOutline));
    svg.Segment(f + Pt{-14, -4}, f + Pt{8, -4}, Line(w.accent, 6));
  }
}

// --- face ----------------------------------------------------------------------------------

void Eye(Svg& svg, Pt c, double size, Eyes eyes, Pt look) {
  const double w = size * 0.37;
  switch (eyes) {
    case Eyes::Open:
      svg.Ellipse(c + look, w, size / 2, Fill(kInk));
      svg.Circle(c + look + Pt{w * 0.3, -size * 0.2}, size * 0.17, Fill(kWhite));
      break;
    case Eyes::Closed:
      svg.Path(PathD().M(c + Pt{-w - 2, 0}).Q(c + Pt{0, size * 0.38}, c + Pt{w + 2, 0}).Str(),
               Line(kInk, 6));
      break;
    case Eyes::Happy:
      svg.Path(PathD().M(c + Pt{-w - 2, 5}).Q(c + Pt{0, -size * 0.45}, c + Pt{w + 2, 5}).Str(),
               Line(kInk, 6));
      break;
  }
}

void Mouth(Svg& svg, Pt m, double open) {
  // Below 0.12 the opening would be too slight to fill, so a single smile line stands in for it.
  if (open < 0.12) {
    svg.Path(PathD().M(m + Pt{-14, -3}).Q(m + Pt{0, 11}, m + Pt{14, -3}).Str(), Line(kInk, 6));
    return;
  }
  // Width and depth both grow with `open`: 0.45 gives a half width of 15.6 and a depth of 17, and
  // 1 gives 20 and 28. The controls sit at 1.33 h because a cubic with both controls at one depth
  // reaches three quarters of it, which comes to h. The tongue spans 0.5 h to 0.9 h and so stays
  // inside.
  const double mw = 12 + 8 * open, h = 8 + 20 * open, y0 = m.y - 4;
  PathD d;
  d.M({m.x - mw, y0}).Q({m.x, y0 + 4}, {m.x + mw, y0});
  d.C({m.x + mw, y0 + 1.33 * h}, {m.x - mw, y0 + 1.33 * h}, {m.x - mw, y0}).Z();
  svg.Path(d, FillLine(kMouth, kInk, 5));
  svg.Ellipse({m.x, y0 + 0.7 * h}, 0.5 * mw, 0.2 * h, Fill(kCoral));
}

void Face(Svg& svg, const Character& w, const Pose& pose) {
  Pt f = w.centre + w.face;
  Color blush = w.body == Body::Piggy ? kCoral : kBlush.Mix(kCoral, 0.2);
  for (int side : {-1, 1}) {
    Pt cheek = f + Pt{side * (w.eyeGap + w.eyeSize * 0.72), w.eyeSize * 0.62};
    svg.Ellipse(cheek, w.eyeSize * 0.5, w.eyeSize * 0.28, Fill(blush, 0.6));
  }
  for (int side : {-1, 1}) {
    Eye(svg, f + Pt{side * w.eyeGap, 0}, w.eyeSize, pose.eyes, pose.look);
  }
  // The mouth moves sideways by half of what the eyes do, so a glance seems to turn the face a
  // little.
  Mouth(svg, f + Pt{pose.look.x * 0.5, w.mouthDrop}, pose.mouthOpen);
}

// Arm angles are in degrees from hanging straight down: 0 points down, 90 straight out and 140 up
// and outwards. Index 0 is the left side on screen, and `side` mirrors it, so equal angles give a
// symmetrical pose. At 140 with an arm length of 48, the hand lands about 31 px out and 37 px
// above the shoulder. The positions leave out lift, squash and tilt, because the groups in
// DrawMascot apply those.
Rig MakeRig(const Character& w, const Pose& pose) {
  Rig r{w,  w.centre, w.rx, w.ry,   w.centre + w.face, TopOf(w),
        {}, {},       {},   w.fill, OutlineOf(w.fill)};
  for (int i = 0; i < 2; ++i) {
    const double side = i == 0 ? -1 : 1;
    const double a = pose.arms[i] * kDeg;
    r.shoulders[i] = w.centre + w.shoulders[i];
    r.armDirections[i] = {side * std::sin(a), std::cos(a)};
    r.hands[i] = r.shoulders[i] + r.armDirections[i] * w.armLength;
  }
  return r;
}

void Arms(Svg& svg, const Rig& r) {
  for (int i = 0; i < 2; ++i) {
    DoubleStroke(svg, PathD().M(r.shoulders[i]).L(r.hands[i]).Str(), r.fill, r.outline,
                 r.who.armWidth, kOutline);
  }
}

void Feet(Svg& svg, const Character& w) {
  switch (w.body) {
    case Body::Piggy:
      PigLegs(svg, w, false);
      return;
    case Body::Seven: {
      // Legs are drawn before the shoes, which cover their lower ends.
      for (Pt f : w.feet) {
        DoubleStroke(svg, PathD().M(f + Pt{0, -44}).L(f + Pt{0, -10}).Str(), w.fill,
                     OutlineOf(w.fill), 20, kOutline);
      }
      Sneakers(svg, w);
      return;
    }
    default: {
      Color c = w.body == Body::Chestnut ? w.accent : w.fill.Mix(kInk, 0.08);
      for (Pt f : w.feet) svg.Ellipse(f, 30, 15, FillLine(c, OutlineOf(c), kOutline));
    }
  }
}

// Joins the numbers with spaces, the form in which SVG transform arguments are written here.
std::string Fmt(std::initializer_list<double> v) {
  std::string s;
  for (double x : v) {
    if (!s.empty()) s += ' ';
    s += Num(x);
  }
  return s;
}

}  // namespace

// Entries are filled by position, so the values must keep the order of Character's fields. Centres
// and feet are canvas coordinates, while the face and shoulder offsets are added to the centre.
const std::vector<Character>& Characters() {
  // Built on first use; the cast never changes while the generator runs.
  static const std::vector<Character> cast = [] {
    std::vector<Character> c;
    c.push_back({"Lumo",
                 Body::Glow,
                 kSunflower,
                 Color::Hex(0xFFF3C4),
                 {200, 276},
                 118,
                 112,
                 {0, 10},
                 40,
                 34,
                 38,
                 {Pt{-106, 40}, Pt{106, 40}},
                 44,
                 26,
                 {Pt{160, 400}, Pt{240, 400}},
                 true,
                 22,
                 {0, 0}});
    c.push_back({"桔子",
                 Body::Tangerine,
                 kOrange,
                 kMint,
                 {200, 292},
                 134,
                 106,
                 {0, 6},
                 44,
                 34,
                 38,
                 {Pt{-124, 34}, Pt{124, 34}},
                 48,
                 26,
                 {Pt{150, 402}, Pt{250, 402}},
                 false,
                 20,
                 {0, 0}});
    c.push_back({"栗子",
                 Body::Chestnut,
                 kBrown,
                 Color::Hex(0xF3D8A8),
                 {200, 286},
                 120,
                 108,
                 {0, 0},
                 38,
                 30,
                 30,
                 {Pt{-110, 28}, Pt{110, 28}},
                 42,
                 24,
                 {Pt{156, 402}, Pt{244, 402}},
                 false,
                 12,
                 {-3, 4}});
    c.push_back({"撲滿豬",
                 Body::Piggy,
                 kBlush,
                 kSunflower,
                 {200, 286},
                 142,
                 102,
                 {0, -22},
                 54,
                 30,
                 84,
                 {Pt{-112, 34}, Pt{112, 34}},
                 32,
                 26,
                 {Pt{138, 402}, Pt{262, 402}},
                 false,
                 24,
                 {0, 0}});
    c.push_back({"小7",
                 Body::Seven,
                 kSky,
                 kCoral,
                 {200, 262},
                 116,
                 114,
                 {0, -58},
                 36,
                 30,
                 30,
                 {Pt{-104, -6}, Pt{90, 8}},
                 48,
                 22,
                 {Pt{150, 402}, Pt{214, 402}},
                 false,
                 24,
                 {0, 0}});
    return c;
  }();
  return cast;
}

void DrawMascot(Svg& svg, const Character& w, const Pose& pose) {
  const Rig rig = MakeRig(w, pose);
  const double bottom = w.centre.y + w.ry;
  const double lift = pose.lift;

  // The shadow stays on the ground, same height, and narrows as the body rises.
  const double shadowScale = 1 - std::max(0.0, lift) / 60;
  svg.Ellipse({w.centre.x, kBaseline - 4}, w.rx * 0.82 * shadowScale, 12, Fill(kInk, 0.16));

  // The pivot is on the ground under the centre, so a tilted mascot leans without sliding. The
  // shadow was drawn before this group and stays level.
  svg.Begin("rotate(" + Fmt({pose.tilt, w.centre.x, kBaseline}) + ")");

  // Back legs and glow never squash.
  if (w.body == Body::Piggy) PigLegs(svg, w, true);

  // Only a floating character takes its feet along when it rises. The others keep them planted
  // while the body bobs above.
  svg.Begin("translate(0 " + Num(w.floats ? -lift : 0) + ")");
  if (w.body != Body::Piggy) Feet(svg, w);
  svg.End();

  // Scaling is done about the bottom of the body, which is then raised by lift. With squash 0.02
  // the body becomes 2% wider and 2% lower while its lowest point stays put. Everything up to the
  // matching End moves this way, the halo and both pose callbacks included.
  svg.Begin("translate(" + Fmt({w.centre.x, bottom - lift}) + ") scale(" +
            Fmt({1 + pose.squash, 1 - pose.squash}) + ") translate(" + Fmt({-w.centre.x, -bottom}) +
            ")");
  if (w.body == Body::Glow) {
    svg.Circle(
        w.centre, 150,
        Style{svg.Radial({{0, w.fill, 0.55}, {0.7, w.fill, 0.22}, {1, w.fill, 0}}), "none", 0, 1});
  }
  // The callbacks get the unmoved rig but draw inside the body group, so a prop placed at a hand
  // follows it through lift, squash and tilt. This one goes behind the body, `front` over
  // everything else.
  if (pose.behind) pose.behind(svg, rig);

  if (pose.topper && w.body == Body::Glow) Antenna(svg, w);
  if (pose.topper && w.body == Body::Tangerine) Leaf(svg, w);
  if (w.body == Body::Piggy) {
    PigEars(svg, w);
    PigTail(svg, w);
  }
  if (w.body == Body::Seven) HeadbandTails(svg, w);
  // The arms come before the body fill, which hides their shoulder ends.
  Arms(svg, rig);

  const PathD body = BodyPath(w);
  const Color line = OutlineOf(w.fill);
  if (w.body == Body::Glow) {
    svg.Path(body,
             Style{svg.Radial({{0, w.accent}, {0.55, w.fill.Mix(w.accent, 0.35)}, {1, w.fill}}, 44,
                              40, 62),
                   "none", 0, 1});
  } else {
    svg.Path(body, Fill(w.fill));
  }
  if (w.body == Body::Chestnut) ChestnutBase(svg, w);
  if (w.body == Body::Seven) Headband(svg, w);
  if (w.body == Body::Tangerine) TangerineSkin(svg, w);
  // The outline goes over the details so that bands and seats end cleanly at the edge.
  svg.Path(body, Line(line, kOutline));

  switch (w.body) {
    case Body::Seven:
      Highlight(svg, {128, 188}, 26, 10, -12);
      break;
    case Body::Chestnut:
      Highlight(svg, w.centre + Pt{-w.rx * 0.52, -w.ry * 0.42}, w.rx * 0.2, w.ry * 0.1, -50);
      break;
    default:
      Highlight(svg, w.centre + Pt{-w.rx * 0.5, -w.ry * 0.52}, w.rx * 0.24, w.ry * 0.12, -35);
  }
  if (w.body == Body::Piggy) {
    CoinSlot(svg, w, pose.topper);
    Snout(svg, w);
  }
  Face(svg, w, pose);
  // The front legs go last among the body parts so that they overlap the belly. Being inside this
  // group, they lift and squash with the body, unlike the back pair.
  if (w.body == Body::Piggy) PigLegs(svg, w, false);
  if (pose.front) pose.front(svg, rig);
  svg.End();

  svg.End();
}

// Poses share one canvas size and one set of coordinates, so frames can be swapped without the
// figure jumping.
std::string MascotSvg(const Character& who, const Pose& pose) {
  Svg svg(kMascotWidth, kMascotHeight);
  DrawMascot(svg, who, pose);
  return svg.Finish();
}

Pose PortraitPose(const Character& who) {
  Pose p;
  p.look = who.restLook;
  if (who.body == Body::Chestnut) {
    // Shy: both hands held up close, a small smile, eyes aside.
    p.arms = {40, 40};
    p.tilt = -3;
    return p;
  }
  // The arm on the right of the picture is raised to 140 degrees in a wave, while the other one
  // rests.
  p.arms = {who.restArms, 140};
  p.mouthOpen = 0.45;
  p.eyes = Eyes::Open;
  return p;
}

// Six frames, 60 degrees of phase apart. A seventh would equal the first, so it is left out and
// the loop closes without a repeated frame. Lift runs from 0 to 10 px for a floating character and
// to 6 px for the rest, peaking at frame 3, where the body is also stretched the most.
std::vector<Pose> IdleLoop(const Character& who) {
  std::vector<Pose> loop;
  constexpr int kFrames = 6;
  for (int i = 0; i < kFrames; ++i) {
    const double phase = 2 * std::numbers::pi * i / kFrames;
    Pose p;
    p.look = who.restLook;
    p.lift = (who.floats ? 5 : 3) * (1 - std::cos(phase));
    p.squash = 0.02 * std::cos(phase) - (who.floats ? 0.01 : 0);
    // One angle grows as the other shrinks, and since MakeRig mirrors the sides, both hands sway
    // the same way.
    p.arms = {who.restArms + 8 * std::sin(phase), who.restArms - 8 * std::sin(phase)};
    // One blink a loop, at the top of the bob.
    if (i == kFrames / 2) p.eyes = Eyes::Closed;
    loop.push_back(p);
  }
  return loop;
}

// The four frames open and close the mouth once, starting shut with both arms at rest. Squash
// follows lift: 0.012 on the ground, 0 at 2 px and -0.012 at 4 px. One arm gestures along with the
// mouth, and the chestnut makes half the movement, 19 degrees at the peak instead of 38.
std::vector<Pose> TalkLoop(const Character& who) {
  const double mouth[] = {0, 0.6, 1, 0.55};
  const double lift[] = {0, 2, 4, 2};
  const double gesture[] = {0, 20, 38, 20};
  std::vector<Pose> loop;
  for (int i = 0; i < 4; ++i) {
    Pose p;
    p.look = who.restLook;
    p.mouthOpen = mouth[i];
    p.lift = lift[i];
    p.squash = 0.012 * (1 - lift[i] / 2);
    p.arms = {who.restArms, who.restArms + gesture[i] * (who.body == Body::Chestnut ? 0.5 : 1)};
    loop.push_back(p);
  }
  return loop;
}

}  // namespace artgen
