// The disc between candles: dark wood, candle flames in three frames, the smoke bubble,
// the charm costume.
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

constexpr const char* kPack = "Game05";

constexpr Color kNight = Color::Hex(0x2A1E26);
constexpr Color kWoodDark = Color::Hex(0x4A2F25);
constexpr Color kWood = Color::Hex(0x6B4432);
constexpr Color kWoodLight = Color::Hex(0x8A5C42);
constexpr Color kBrass = Color::Hex(0xE0A850);
constexpr Color kFlame = Color::Hex(0xFFB347);
constexpr Color kFlameCore = Color::Hex(0xFFF2B0);
constexpr Color kSmoke = Color::Hex(0xD9CCF2);

// Warm light as a soft disc of colour fading to nothing.
void Glow(Svg& svg, Pt c, double r, Color color, double strength) {
  svg.Circle(c, r,
             Style{svg.Radial({{0, color, strength}, {0.5, color, strength * 0.4}, {1, color, 0}}),
                   "none", 0, 1});
}

// --- candles: the same candle in three flicker frames -------------------------------------

struct CandleLook {
  Color wax;
  double height;  // of the wax above the holder
};

constexpr int kCandleW = 180, kCandleH = 440;
constexpr double kCandleGround = 428;

struct Flicker {
  double lean;  // px the tip leans sideways
  double tall;  // flame height factor
  double glow;  // glow strength
};
constexpr Flicker kFlicker[3] = {{0, 1, 0.55}, {-7, 1.18, 0.7}, {6, 0.9, 0.45}};

// Written at the size the page shows them: a copy at another size costs every frame.
constexpr double kCandleShown = 0.75;
std::string Candle(const CandleLook& look, const Flicker& f) {
  Svg svg(static_cast<int>(kCandleW * kCandleShown), static_cast<int>(kCandleH * kCandleShown));
  svg.Begin("scale(0.75)");
  const double cx = kCandleW / 2.0;
  const double top = kCandleGround - 56 - look.height;
  Glow(svg, {cx, top - 40}, 90 * (0.8 + 0.4 * f.glow), kFlame, f.glow);
  // Brass holder: a dish on a short foot.
  svg.Ellipse({cx, kCandleGround - 4}, 70, 10, Fill(kInk, 0.3));
  svg.Path(RoundRectPath(cx - 40, kCandleGround - 40, 80, 36, 14),
           FillLine(kBrass, OutlineOf(kBrass), kOutline));
  svg.Ellipse({cx, kCandleGround - 52}, 72, 16,
              FillLine(kBrass.Lighter(0.15), OutlineOf(kBrass), kOutline));
  Highlight(svg, {cx - 36, kCandleGround - 56}, 18, 4, -4, 0.6);
  // Wax with a drip or two, lit from the flame on top.
  const double w = 52;
  svg.Path(RoundRectPath(cx - w / 2, top, w, look.height + 10, 12),
           FillLine(svg.Linear(
                        {{0, look.wax.Lighter(0.35)}, {0.6, look.wax}, {1, look.wax.Darker(0.15)}},
                        0, 0, 100, 0),
                    OutlineOf(look.wax), kOutline));
  PathD drip;
  drip.M({cx - w / 2 + 4, top + 10}).Q({cx - 14, top + 16}, {cx - 12, top + 44});
  drip.Q({cx - 10, top + 54}, {cx - 6, top + 44}).Q({cx - 4, top + 18}, {cx + 8, top + 12}).Z();
  svg.Path(drip, Fill(look.wax.Lighter(0.3)));
  svg.Ellipse({cx, top + 4}, w / 2 - 3, 7, Fill(look.wax.Lighter(0.45)));
  Highlight(svg, {cx - 12, top + look.height * 0.45}, 5, look.height * 0.28, 0, 0.45);
  // The wick and the flame.
  svg.Segment({cx, top + 2}, {cx, top - 12}, Line(kInk, 4));
  const double h = 62 * f.tall;
  const Pt base{cx, top - 6}, tip{cx + f.lean, top - 6 - h};
  PathD flame;
  flame.M(base).C(base + Pt{-30, 0}, base + Pt{-22, -h * 0.55}, tip);
  flame.C(base + Pt{22, -h * 0.55}, base + Pt{30, 0}, base).Z();
  svg.Path(flame, FillLine(kFlame, kFlame.Mix(kCoral, 0.6), 4));
  PathD core;
  const Pt coreTip{cx + f.lean * 0.5, top - 6 - h * 0.55};
  core.M(base + Pt{0, -4}).C(base + Pt{-14, -4}, base + Pt{-10, -h * 0.3}, coreTip);
  core.C(base + Pt{10, -h * 0.3}, base + Pt{14, -4}, base + Pt{0, -4}).Z();
  svg.Path(core, Fill(kFlameCore));
  svg.End();
  return svg.Finish();
}

// --- the board, its slots, the disc --------------------------------------------------------

// The board moves slowly under the pointer, so its slots lie close together.
constexpr int kBoardW = 420, kBoardH = 340;
constexpr int kSlotW = 164, kSlotH = 36;

void Planks(Svg& svg, double x, double y, double w, double h, Color base, std::uint32_t seed) {
  artgen::Scatter rnd(seed);
  for (double px = x; px < x + w; px += 80) {
    const double pw = std::min(80.0, x + w - px);
    svg.Rect(px, y, pw, h, 0, Fill(base.Mix(kWoodLight, rnd.Range(0, 0.25))));
    svg.Segment({px, y}, {px, y + h}, Line(base.Darker(0.35), 3, 0.6));
    for (int k = 0; k < 3; ++k) {
      const double gx = px + rnd.Range(14, pw - 14), gy = y + rnd.Range(0, h - 120);
      svg.Path(PathD().M({gx, gy}).Q({gx + 8, gy + 60}, {gx - 2, gy + 120}).Str(),
               Line(base.Darker(0.2), 2.5, 0.5));
    }
  }
}

void Slot(Svg& svg, Pt c) {
  // Carved into the wood: dark inside, a lit lower lip.
  svg.Path(RoundRectPath(c.x - kSlotW / 2.0, c.y - kSlotH / 2.0 + 3, kSlotW, kSlotH, 14),
           Fill(kWoodLight.Lighter(0.15), 0.8));
  svg.Path(RoundRectPath(c.x - kSlotW / 2.0, c.y - kSlotH / 2.0, kSlotW, kSlotH, 14),
           FillLine(kNight.Mix(kWoodDark, 0.4), kWoodDark.Darker(0.3), 4));
  svg.Path(
      RoundRectPath(c.x - kSlotW / 2.0 + 6, c.y - kSlotH / 2.0 + 6, kSlotW - 12, kSlotH - 12, 9),
      Line(kBrass, 2.5, 0.55));
}

std::string SlotPicture() {
  Svg svg(kSlotW + 8, kSlotH + 10);
  Slot(svg, {(kSlotW + 8) / 2.0, (kSlotH + 6) / 2.0 + 1});
  return svg.Finish();
}

std::string Board() {
  Svg svg(kBoardW, kBoardH);
  svg.Path(RoundRectPath(4, 4, kBoardW - 8, kBoardH - 8, 40), Fill(kWood));
  Planks(svg, 20, 20, kBoardW - 40, kBoardH - 40, kWood, 5);
  svg.Path(RoundRectPath(4, 4, kBoardW - 8, kBoardH - 8, 40), Line(kWoodDark.Darker(0.3), 24));
  svg.Path(RoundRectPath(4, 4, kBoardW - 8, kBoardH - 8, 40), Line(kWoodDark, 14));
  svg.Path(RoundRectPath(22, 22, kBoardW - 44, kBoardH - 44, 28), Line(kBrass, 4, 0.8));
  for (Pt p : {Pt{34, 34}, Pt{kBoardW - 34.0, 34}, Pt{34, kBoardH - 34.0},
               Pt{kBoardW - 34.0, kBoardH - 34.0}}) {
    svg.Circle(p, 9, FillLine(kBrass, OutlineOf(kBrass), 3));
  }
  // Ten slots, two columns of five, close together so moves stay short.
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 2; ++col) {
      Slot(svg, {kBoardW / 2.0 + (col == 0 ? -86.0 : 86.0), 78.0 + row * 46});
    }
  }
  return svg.Finish();
}

std::string Disc() {
  Svg svg(300, 360);
  const Pt c{150, 210};
  svg.Ellipse(c + Pt{0, 134}, 110, 14, Fill(kInk, 0.3));
  // The pointer on top; its tip is the picture's top centre.
  svg.Path(RoundPolygonPath({{150, 8}, {196, 100}, {104, 100}}, 10),
           FillLine(kBrass, OutlineOf(kBrass), kOutline));
  svg.Circle(c, 134,
             FillLine(svg.Radial({{0, kWoodLight}, {1, kWoodDark}}, 45, 40, 60),
                      kWoodDark.Darker(0.35), kOutline));
  svg.Circle(c, 112, Line(kBrass, 5));
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * kPi * i / 12;
    svg.Circle(c + Pt{std::cos(a), std::sin(a)} * 122, 4.5, Fill(kBrass));
  }
  // A glowing touch pad in the middle.
  Glow(svg, c, 90, kFlame, 0.45);
  svg.Circle(c, 56, FillLine(kCream.Mix(kFlame, 0.25), OutlineOf(kBrass), 5));
  for (double r : {18.0, 30.0, 42.0}) svg.Circle(c, r, Line(kBrass.Mix(kCoral, 0.3), 3, 0.6));
  Highlight(svg, c + Pt{-66, -70}, 30, 10, -40, 0.35);
  return svg.Finish();
}

std::string Guide() {
  Svg svg(600, 150);
  svg.Path(RoundRectPath(5, 5, 590, 140, 40), FillLine(kNight, kBrass.Mix(kInk, 0.3), kOutline));
  svg.Path(RoundRectPath(18, 18, 564, 114, 30), Line(kBrass, 3, 0.7));
  for (double x : {44.0, 556.0}) {
    Glow(svg, {x, 75}, 24, kFlame, 0.6);
    svg.Circle({x, 75}, 6, Fill(kFlameCore));
  }
  Highlight(svg, {100, 28}, 50, 6, -3, 0.18);
  return svg.Finish();
}

// The room: dark planks lit from the two candle places.
std::string Room() {
  Svg svg(720, 1280);
  svg.Rect(0, 0, 720, 1280, 0, Fill(kNight));
  Planks(svg, 0, 0, 720, 1280, kWoodDark, 9);
  svg.Rect(
      0, 0, 720, 1280, 0,
      Style{svg.Linear({{0, kNight, 0.7}, {0.5, kNight, 0.1}, {1, kNight, 0.75}}, 0, 0, 0, 100),
            "none", 0, 1});
  Glow(svg, {110, 640}, 360, kFlame, 0.35);
  Glow(svg, {610, 640}, 360, kFlame, 0.35);
  // The table the candles stand on, its front edge catching the light.
  svg.Rect(0, 1020, 720, 260, 0,
           Style{svg.Linear({{0, kWoodLight}, {1, kWoodDark}}, 0, 0, 0, 100), "none", 0, 1});
  svg.Rect(0, 1012, 720, 16, 0, Fill(kBrass.Mix(kWoodLight, 0.5)));
  Glow(svg, {110, 1020}, 200, kFlame, 0.3);
  Glow(svg, {610, 1020}, 200, kFlame, 0.3);
  // Motes drifting in the candle light.
  artgen::Scatter rnd(23);
  for (int i = 0; i < 40; ++i) {
    svg.Circle({rnd.Range(20, 700), rnd.Range(220, 1000)}, rnd.Range(1.5, 4),
               Fill(kFlameCore, rnd.Range(0.15, 0.45)));
  }
  // A shelf line and a few hanging charms at the top.
  svg.Rect(0, 170, 720, 22, 0, Fill(kWood.Darker(0.2)));
  for (double x : {150.0, 360.0, 570.0}) {
    svg.Segment({x, 0}, {x, 90}, Line(kCoral.Mix(kInk, 0.3), 3));
    svg.Path(RoundRectPath(x - 20, 90, 40, 76, 6), FillLine(kSunflower, OutlineOf(kSunflower), 4));
    svg.Path(PathD().M({x - 8, 104}).L({x + 8, 116}).L({x - 8, 128}).L({x + 8, 140}).Str(),
             Line(kCoral, 3.5));
  }
  return svg.Finish();
}

// The pulse of darkness while the candles flicker: edges dark, centre clear.
std::string DarkMask() {
  Svg svg(720, 1280);
  svg.Rect(
      0, 0, 720, 1280, 0,
      Style{svg.Radial({{0, kNight, 0.25}, {0.6, kNight, 0.5}, {1, kNight, 0.85}}), "none", 0, 1});
  return svg.Finish();
}

// --- the smoke bubble: four frames from a puff to the full bubble -------------------------

constexpr int kSmokeW = 600, kSmokeH = 560;

void Puffs(Svg& svg, Pt c, double rx, double ry, int count, double puff, double opacity,
           std::uint32_t seed) {
  artgen::Scatter rnd(seed);
  const Color line = kSmoke.Mix(kLilac, 0.55);
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < count; ++i) {
      const double a = 2 * kPi * i / count;
      const double r = puff * (0.85 + 0.3 * rnd.Range(0, 1));
      const Pt p = c + Pt{std::cos(a) * rx, std::sin(a) * ry};
      svg.Circle(p, r + (pass == 0 ? 6 : 0), Fill(pass == 0 ? line : kSmoke, opacity));
    }
    svg.Ellipse(c, rx + (pass == 0 ? 6 : 0), ry + (pass == 0 ? 6 : 0),
                Fill(pass == 0 ? line : kSmoke, opacity));
  }
}

std::string Smoke(int frame) {
  Svg svg(kSmokeW, kSmokeH);
  const Pt c{kSmokeW / 2.0, kSmokeH / 2.0 + 10};
  // Wisps rise from the bottom first, then the bubble swells around the text.
  const double grow[4] = {0.25, 0.55, 0.85, 1};
  const double g = grow[frame];
  Puffs(svg, c + Pt{0, (1 - g) * 170}, 220 * g, 170 * g, 14, 30 + 40 * g, 0.6 + 0.3 * g,
        static_cast<std::uint32_t>(frame + 3));
  if (frame == 3) {
    svg.Ellipse(c, 200, 150, Fill(kCream, 0.55));
    for (Pt p : {Pt{120, 120}, Pt{480, 130}, Pt{500, 430}}) Sparkle(svg, p, 14, kFlameCore);
  }
  for (int i = 0; i < 3; ++i) {
    const double r = 14 + 8 * i;
    svg.Circle({c.x - 170 + i * 30.0, kSmokeH - 40 - i * 28.0 - g * 20}, r * (0.6 + 0.4 * g),
               FillLine(kSmoke, kSmoke.Mix(kLilac, 0.55), 4));
  }
  Highlight(svg, c + Pt{-120 * g, -120 * g}, 40 * g, 10 * g, -20, 0.5);
  return svg.Finish();
}

// --- the charm costume: the mascot holding up a paper charm in the candle light -----------

void PaperCharm(Svg& svg, Pt hand, double angle) {
  svg.Begin("rotate(" + Num(angle) + " " + Num(hand.x) + " " + Num(hand.y) + ")");
  const double w = 46, h = 104;
  svg.Path(RoundRectPath(hand.x - w / 2, hand.y - h + 10, w, h, 6),
           FillLine(kSunflower, OutlineOf(kSunflower), 4));
  PathD ink;
  ink.M(hand + Pt{-10, -h + 26}).L(hand + Pt{10, -h + 34}).L(hand + Pt{-10, -h + 46});
  ink.L(hand + Pt{10, -h + 58}).L(hand + Pt{-8, -h + 70}).L(hand + Pt{6, -h + 82});
  svg.Path(ink, Line(kCoral.Mix(kInk, 0.2), 4));
  svg.Circle(hand + Pt{0, -h + 20}, 6, Line(kCoral.Mix(kInk, 0.2), 3));
  svg.End();
}

// A night-blue shawl with little stars, over the shoulders and down the back; its hem
// swings with the charm.
void Shawl(Svg& svg, const Rig& rig, double swing) {
  const Color cloth = kLilac.Mix(kInk, 0.35);
  const Pt c = rig.centre;
  const double top = c.y - rig.ry * 0.35, hem = c.y + rig.ry * 0.85;
  PathD d;
  d.M({c.x - rig.rx * 0.7, top}).Q({c.x, top - 30}, {c.x + rig.rx * 0.7, top});
  d.Q({c.x + rig.rx + 24, c.y}, {c.x + rig.rx + 30 + swing, hem});
  d.Q({c.x, hem + 24}, {c.x - rig.rx - 30 + swing, hem});
  d.Q({c.x - rig.rx - 24, c.y}, {c.x - rig.rx * 0.7, top}).Z();
  svg.Path(d, FillLine(cloth, OutlineOf(cloth), kOutline));
  for (Pt p : {Pt{-rig.rx - 8, rig.ry * 0.3}, Pt{rig.rx + 10, rig.ry * 0.5},
               Pt{-rig.rx - 14, rig.ry * 0.7}, Pt{rig.rx + 18, rig.ry * 0.15}}) {
    Sparkle(svg, c + p, 7, kSunflower);
  }
}

std::vector<Pose> CharmLoop(const Character& who) {
  constexpr int kFrames = 4;
  std::vector<Pose> loop;
  for (int i = 0; i < kFrames; ++i) {
    const double phase = 2 * kPi * i / kFrames;
    Pose p;
    p.look = {0, -3};
    p.eyes = i == 2 ? Eyes::Happy : Eyes::Open;
    p.mouthOpen = 0.3 + 0.3 * std::sin(phase);
    p.lift = 3 * (1 - std::cos(phase));
    p.squash = 0.015 * std::cos(phase);
    p.arms = {who.restArms + 6 * std::sin(phase), 150};
    const double sway = 10 * std::sin(phase);
    p.behind = [sway](Svg& svg, const Rig& rig) {
      // Kept inside the canvas and above the ground line, so the frames stand where the
      // portrait stands.
      Glow(svg, rig.face, std::min(rig.rx * 1.6, 118.0), kFlame, 0.35);
      Shawl(svg, rig, sway * 0.4);
    };
    p.front = [sway](Svg& svg, const Rig& rig) {
      PaperCharm(svg, rig.hands[1], sway);
      svg.Circle(rig.hands[1], rig.who.armWidth * 0.42, FillLine(rig.fill, rig.outline, kOutline));
    };
    loop.push_back(p);
  }
  return loop;
}

}  // namespace

std::vector<Asset> Game05() {
  PackAssets pack(kPack);
  const CandleLook candles[2] = {{kCream, 230}, {kCoral.Mix(kBlush, 0.3), 170}};
  for (int c = 0; c < 2; ++c) {
    for (int f = 0; f < 3; ++f) {
      pack.Add("Soul_candle" + std::to_string(c + 1) + "-" + std::to_string(f + 1),
               Candle(candles[c], kFlicker[f]));
    }
  }
  for (int f = 0; f < 4; ++f) pack.Add("Soul_smoke (" + std::to_string(f + 1) + ")", Smoke(f));
  pack.Add("Soul_base", Room());
  pack.Add("Soul_mask", DarkMask());
  pack.Add("Soul_board", Board());
  pack.Add("Soul_slot", SlotPicture());
  pack.Add("Soul_disc", Disc());
  pack.Add("Soul_guide", Guide());
  for (const Character& who : Characters()) {
    const auto loop = CharmLoop(who);
    for (std::size_t i = 0; i < loop.size(); ++i) {
      pack.Add("Charm_" + who.key + "_" + std::to_string(i), MascotSvg(who, loop[i]));
    }
  }
  pack.Add(GameToolbar(
      {kSunflower.Mix(kOrange, 0.4), kWoodLight, kCoral, kWoodLight, kBrass, Ornament::Stars}));
  return pack.Take();
}

GameArt Game05Art() {
  return {"DISC", Game05, pieces::DiscScene, Color::Hex(0x6B4230).Lighter(0.2)};
}

}  // namespace artgen::packs
