// The horse race: turf track pieces, ten horses, the announcer costume, the ranking board.
#include <algorithm>
#include <cmath>
#include <cstdio>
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

constexpr const char* kPack = "Game06";
constexpr double kDeg = std::numbers::pi / 180.0;

constexpr Color kTurf = Color::Hex(0x5CBF6A);
constexpr Color kTurfDark = Color::Hex(0x4AAE5C);
constexpr Color kRail = Color::Hex(0xFFFFFF);
constexpr Color kSaddle = Color::Hex(0x8A5A3C);

// --- digits for the number cloths and lane numbers: strokes on a cap-100 grid ---

struct Digit {
  double advance;
  const char* strokes[2];
};

const Digit& DigitOf(char c) {
  static const Digit digits[10] = {
      {56, {"M0 -50 C0 -116 56 -116 56 -50 C56 16 0 16 0 -50 Z", nullptr}},
      {30, {"M4 -76 L30 -100 V0", nullptr}},
      {56, {"M2 -74 C2 -108 56 -108 54 -72 C52 -44 0 -30 0 0 H58", nullptr}},
      {56,
       {"M2 -88 C16 -108 56 -102 52 -76 C50 -58 34 -54 22 -54 C58 -54 60 -18 46 -8 C32 4 8 2 0 -12",
        nullptr}},
      {58, {"M42 0 V-100 L0 -30 H60", nullptr}},
      {56, {"M52 -100 H10 L4 -56 C24 -68 58 -62 56 -32 C54 4 10 6 0 -12", nullptr}},
      {56,
       {"M48 -98 C12 -94 0 -60 0 -34 C0 -8 14 0 28 0 C46 0 56 -14 56 -32 C56 -52 42 -62 28 -62 "
        "C14 -62 4 -52 0 -40",
        nullptr}},
      {56, {"M0 -100 H56 L18 0", nullptr}},
      {56,
       {"M28 -56 C-2 -56 -2 -100 28 -100 C58 -100 58 -56 28 -56 Z",
        "M28 0 C-6 0 -6 -56 28 -56 C62 -56 62 0 28 0 Z"}},
      {56,
       {"M8 -2 C44 -6 56 -40 56 -66 C56 -92 42 -100 28 -100 C10 -100 0 -86 0 -68 C0 -48 14 -38 "
        "28 -38 C42 -38 52 -48 56 -60",
        nullptr}},
  };
  return digits[c - '0'];
}

// A number centred on `c`, outline pass under fill pass so two digits merge.
void Number(Svg& svg, const std::string& text, Pt c, double cap, double weight, Color fill,
            Color outline, double outlineWidth) {
  const double k = cap / 100, gap = 18;
  double width = 0;
  for (char ch : text) width += DigitOf(ch).advance + gap;
  width -= gap;
  for (int pass = 0; pass < 2; ++pass) {
    double x = c.x - width * k / 2;
    for (char ch : text) {
      const Digit& d = DigitOf(ch);
      svg.Begin("translate(" + Num(x) + " " + Num(c.y + cap / 2) + ") scale(" + Num(k) + ")");
      for (const char* s : d.strokes) {
        if (s == nullptr) continue;
        svg.Path(
            s, pass == 0 ? Line(outline, (weight + 2 * outlineWidth) / k) : Line(fill, weight / k));
      }
      svg.End();
      x += (d.advance + gap) * k;
    }
  }
}

// --- horses -------------------------------------------------------------------------------

struct HorseLook {
  Color body;
  Color cloth;
  Color number;
  Color saddle;
  bool stripe;  // the second five wear a striped cloth
};

HorseLook LookOf(int i) {
  const Color bodies[5] = {kCoral, kSunflower, kMint, kSky, kLilac};
  const Color body = bodies[i % 5];
  if (i < 5) return {body, kPaper, kInk, kSaddle, false};
  return {body, kInk, kCream, kSunflower, true};
}

// Drawn on a 150 x 108 grid and scaled down so a horse fits its 60 px lane.
constexpr int kHorseW = 150, kHorseH = 108;
constexpr double kHorseScale = 0.74;
constexpr double kHorseGround = 100;

// Legs as angles from straight down (positive swings forward), for front pair and back pair.
struct Gait {
  double lift;
  double front[2];
  double back[2];
  double tail;  // degrees the tail lifts
  double head;  // degrees the head nods
};

void Leg(Svg& svg, Pt hip, double length, double angle, Color c) {
  const Pt knee = hip + Pt{std::sin(angle * kDeg), std::cos(angle * kDeg)} * (length * 0.55);
  // The lower leg folds back a little when the leg swings forward.
  const double lower = angle - (angle > 0 ? angle * 0.9 : 0);
  const Pt hoof = knee + Pt{std::sin(lower * kDeg), std::cos(lower * kDeg)} * (length * 0.45);
  DoubleStroke(svg, PathD().M(hip).L(knee).L(hoof).Str(), c, OutlineOf(c), 11, kOutline / 2 + 0.5);
  svg.Circle(hoof, 6, FillLine(kInk.Mix(c, 0.35), OutlineOf(c), 3));
}

std::string Horse(int index, const Gait& g) {
  const HorseLook look = LookOf(index);
  Svg svg(static_cast<int>(kHorseW * kHorseScale), static_cast<int>(kHorseH * kHorseScale));
  svg.Begin("scale(" + Num(kHorseScale) + ")");
  const Color line = OutlineOf(look.body);
  const Color far = look.body.Mix(kInk, 0.14);
  const Color mane = look.body.Mix(kInk, 0.38);
  // The shadow stays put so a gallop never jumps off the lane.
  svg.Ellipse({74, kHorseGround}, 50, 8, Fill(kInk, 0.16));
  const Pt body{70, 60 - g.lift};
  const double legLen = kHorseGround - 6 - body.y - 8;
  // Far legs first, darker, then tail, body, near legs, head.
  Leg(svg, body + Pt{26, 12}, legLen, g.front[1], far);
  Leg(svg, body + Pt{-26, 12}, legLen, g.back[1], far);
  svg.Begin("rotate(" + Num(-g.tail) + " " + Num(body.x - 36) + " " + Num(body.y - 10) + ")");
  PathD tail;
  tail.M(body + Pt{-36, -10}).C(body + Pt{-58, -14}, body + Pt{-64, 4}, body + Pt{-60, 22});
  DoubleStroke(svg, tail.Str(), mane, OutlineOf(mane), 12, kOutline / 2 + 0.5);
  svg.End();
  svg.Ellipse(body, 42, 22, FillLine(look.body, line, kOutline / 1.5));
  // Neck and head, nodding about the withers.
  svg.Begin("rotate(" + Num(g.head) + " " + Num(body.x + 30) + " " + Num(body.y - 8) + ")");
  std::vector<Pt> neck{body + Pt{22, -14}, body + Pt{40, -44}, body + Pt{54, -40},
                       body + Pt{42, 4}};
  svg.Path(RoundPolygonPath(neck, 8), FillLine(look.body, line, kOutline / 1.5));
  const Pt head = body + Pt{56, -38};
  svg.Begin("rotate(28 " + Num(head.x) + " " + Num(head.y) + ")");
  svg.Ellipse(head, 20, 12, FillLine(look.body, line, kOutline / 1.5));
  svg.Ellipse(head + Pt{14, 1}, 9, 9, FillLine(look.body.Mix(kBlush, 0.4), line, 3));
  svg.End();
  std::vector<Pt> ear{head + Pt{-10, -8}, head + Pt{-4, -24}, head + Pt{2, -9}};
  svg.Path(RoundPolygonPath(ear, 3), FillLine(look.body, line, 3));
  // Mane along the neck.
  PathD m;
  m.M(head + Pt{-8, -8}).Q(body + Pt{30, -40}, body + Pt{20, -14});
  DoubleStroke(svg, m.Str(), mane, OutlineOf(mane), 9, 2.5);
  svg.Circle(head + Pt{-2, -2}, 3.4, Fill(kInk));
  svg.Circle(head + Pt{-1, -3.4}, 1.2, Fill(kWhite));
  svg.Ellipse(head + Pt{2, 7}, 4, 2.4, Fill(kBlush.Mix(kCoral, 0.3), 0.8));
  svg.End();
  // Saddle cloth with the number, saddle on top.
  const double cx = body.x - 4, cy = body.y - 2;
  svg.Path(RoundRectPath(cx - 20, cy - 16, 40, 34, 8),
           FillLine(look.cloth, OutlineOf(look.cloth), 3));
  if (look.stripe) {
    svg.Path(RoundRectPath(cx - 20, cy + 10, 40, 6, 3), Fill(look.saddle));
  }
  Number(svg, std::to_string(index + 1), {cx, cy + 2}, 19, 4.2, look.number,
         look.cloth.Mix(look.number, 0.2), 0);
  PathD seat;
  seat.M({cx - 18, cy - 14}).Q({cx, cy - 24}, {cx + 18, cy - 14}).Z();
  svg.Path(seat, FillLine(look.saddle, OutlineOf(look.saddle), 3));
  Leg(svg, body + Pt{30, 12}, legLen, g.front[0], look.body);
  Leg(svg, body + Pt{-22, 12}, legLen, g.back[0], look.body);
  Highlight(svg, body + Pt{-16, -12}, 14, 5, -10);
  svg.End();
  return svg.Finish();
}

// Standing, then the two gallop frames that alternate.
constexpr Gait kGaits[3] = {
    {0, {0, 4}, {0, -4}, 0, 0},
    {4, {42, 20}, {-38, -24}, 18, -4},
    {0, {-14, 6}, {26, 14}, 6, 4},
};

// --- announcer: the mascot in a jockey cap with a microphone ------------------------------

void JockeyCap(Svg& svg, Pt top, Color a, Color b) {
  PathD dome;
  dome.M(top + Pt{-46, 14}).C(top + Pt{-46, -44}, top + Pt{46, -44}, top + Pt{46, 14}).Z();
  svg.Path(dome, Fill(a));
  // Quarters of a racing cap.
  PathD quarter;
  quarter.M(top + Pt{0, -29}).C(top + Pt{24, -28}, top + Pt{46, -14}, top + Pt{46, 14});
  quarter.L(top + Pt{0, 14}).Z();
  svg.Path(quarter, Fill(b));
  svg.Path(dome, Line(OutlineOf(a), kOutline));
  PathD brim;
  brim.M(top + Pt{20, 8})
      .Q(top + Pt{64, 2}, top + Pt{78, 18})
      .Q(top + Pt{50, 24}, top + Pt{20, 20})
      .Z();
  svg.Path(brim, FillLine(b, OutlineOf(b), kOutline / 1.5));
  svg.Circle(top + Pt{0, -29}, 7, FillLine(b, OutlineOf(b), 3));
  Highlight(svg, top + Pt{-22, -14}, 12, 5, -30);
}

void Microphone(Svg& svg, Pt hand, Pt toward) {
  const Pt d = toward - hand;
  const double len = std::hypot(d.x, d.y);
  const Pt u = d * (1 / len);
  const Pt head = hand + u * 36;
  DoubleStroke(svg, PathD().M(hand - u * 8).L(head).Str(), kInk.Lighter(0.25), OutlineOf(kInk), 10,
               3);
  svg.Circle(head, 15, FillLine(Color::Hex(0xC9D1DE), OutlineOf(Color::Hex(0xA9B4C8)), 4));
  for (double k : {-6.0, 0.0, 6.0}) {
    svg.Segment(head + Pt{-10, k}, head + Pt{10, k}, Line(Color::Hex(0x8D97AA), 2));
  }
  svg.Circle(head + Pt{-5, -6}, 3.5, Fill(kWhite, 0.8));
}

std::vector<Pose> AnnouncerLoop(const Character& who) {
  constexpr int kFrames = 5;
  const double mouth[kFrames] = {0.2, 0.8, 0.4, 1, 0.5};
  std::vector<Pose> loop;
  for (int i = 0; i < kFrames; ++i) {
    const double phase = 2 * std::numbers::pi * i / kFrames;
    Pose p;
    p.look = {3, -1};
    p.mouthOpen = mouth[i];
    p.eyes = i == 3 ? Eyes::Happy : Eyes::Open;
    p.lift = 2.5 * (1 - std::cos(phase));
    p.squash = 0.012 * std::cos(phase);
    p.topper = false;
    // Microphone hand held at the mouth, the other arm waves the race on.
    p.arms = {who.restArms + 110 + 30 * std::sin(phase), 150};
    p.front = [](Svg& svg, const Rig& rig) {
      Microphone(svg, rig.hands[1], rig.face + Pt{18, rig.who.mouthDrop});
      svg.Circle(rig.hands[1], rig.who.armWidth * 0.42, FillLine(rig.fill, rig.outline, kOutline));
      // Wide heads get a bigger cap.
      const double k = std::clamp(rig.rx / 112, 1.0, 1.3);
      svg.Begin("translate(" + Num(rig.top.x) + " " + Num(rig.top.y) + ") scale(" + Num(k) + ")");
      JockeyCap(svg, {0, 0}, kCoral, kSunflower);
      svg.End();
    };
    loop.push_back(p);
  }
  return loop;
}

// First announcer frame number per mascot, in cast order.
int AnnouncerFirst(std::size_t castIndex) {
  constexpr int first[5] = {16, 6, 11, 21, 1};  // Lumo, 桔子, 栗子, 撲滿豬, 小7
  return first[castIndex];
}

std::string TwoDigits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// --- track pieces: 10 lanes of 60 px between two rails, tiling sideways -------------------

constexpr int kTrackW = 720, kTrackH = 680;
constexpr double kRailH = 40, kLaneH = 60;
constexpr int kLanes = 10;

void Turf(Svg& svg) {
  svg.Rect(0, 0, kTrackW, kTrackH, 0, Fill(kTurf));
  // Mown stripes: a period of 180 px divides the tile width, so tiles join unseen.
  for (int x = 0; x < kTrackW; x += 180)
    svg.Rect(x, kRailH, 90, kTrackH - 2 * kRailH, 0, Fill(kTurfDark));
  for (int k = 0; k <= kLanes; ++k) {
    const double y = kRailH + k * kLaneH;
    svg.Rect(0, y - 2, kTrackW, 4, 0, Fill(kWhite, 0.85));
  }
  // Rails: a white fence on top, a hedge at the bottom.
  for (double y : {0.0, kTrackH - kRailH}) {
    svg.Rect(0, y, kTrackW, kRailH, 0, Fill(Color::Hex(0x3E9A55)));
  }
  for (int x = 45; x < kTrackW; x += 90) {
    svg.Path(RoundRectPath(x - 5, 6, 10, 30, 4),
             FillLine(kRail, OutlineOf(kWhite.Mix(kMint, 0.4)), 3));
  }
  svg.Rect(0, 12, kTrackW, 8, 0, Fill(kRail));
  svg.Rect(0, 12, kTrackW, 2, 0, Fill(OutlineOf(kWhite.Mix(kMint, 0.4))));
  for (int x = 30; x < kTrackW + 60; x += 60) {
    svg.Circle({static_cast<double>(x), kTrackH - kRailH + 20}, 26, Fill(Color::Hex(0x3A8F4E)));
  }
  for (int x = 0; x < kTrackW + 60; x += 60) {
    svg.Circle({static_cast<double>(x), kTrackH - kRailH + 26}, 22, Fill(Color::Hex(0x4FA862)));
    svg.Circle({static_cast<double>(x) - 6, kTrackH - kRailH + 18}, 5, Fill(kWhite, 0.25));
  }
}

std::string Track() {
  Svg svg(kTrackW, kTrackH);
  Turf(svg);
  return svg.Finish();
}

std::string TrackStart() {
  Svg svg(kTrackW, kTrackH);
  Turf(svg);
  // Starting stalls behind the line, a lane number on each.
  for (int k = 0; k < kLanes; ++k) {
    const double top = kRailH + k * kLaneH;  // lane 0 is the highest, as the horses stand
    svg.Path(RoundRectPath(24, top + 6, 96, kLaneH - 12, 12),
             FillLine(k < 5 ? kPaper : kInk.Lighter(0.15), OutlineOf(kWhite.Mix(kInk, 0.3)), 3));
    Number(svg, std::to_string(k + 1), {72, top + kLaneH / 2}, 26, 6, LookOf(k).body,
           OutlineOf(LookOf(k).body), 2.5);
  }
  svg.Rect(176, kRailH, 10, kTrackH - 2 * kRailH, 0, Fill(kWhite));
  return svg.Finish();
}

std::string TrackGoal() {
  Svg svg(kTrackW, kTrackH);
  Turf(svg);
  // Checkered finish line and the winning post.
  const double x0 = 340, sq = 20;
  for (int row = 0; row * sq < kTrackH - 2 * kRailH; ++row) {
    for (int col = 0; col < 2; ++col) {
      svg.Rect(x0 + col * sq, kRailH + row * sq, sq, sq, 0,
               Fill((row + col) % 2 == 0 ? kWhite : kInk));
    }
  }
  svg.Path(RoundRectPath(x0 + 10, -4, 20, 60, 6), FillLine(kCoral, OutlineOf(kCoral), 4));
  svg.Circle({x0 + 20, 12}, 16, FillLine(kSunflower, OutlineOf(kSunflower), 4));
  return svg.Finish();
}

// The page behind the track: sky, the stand and its crowd.
std::string RaceBase() {
  Svg svg(720, 1280);
  svg.Rect(0, 0, 720, 1280, 0,
           Style{svg.Linear({{0, kSky.Lighter(0.2)}, {0.55, kSky.Lighter(0.7)}, {1, kCream}}, 0, 0,
                            0, 100),
                 "none", 0, 1});
  artgen::Scatter rnd(61);
  // The stand: a long roof and rows of crowd.
  svg.Path(RoundRectPath(-20, 300, 760, 280, 24),
           FillLine(kCream.Mix(kSunflower, 0.2), OutlineOf(kSunflower), kOutline));
  const Color crowd[] = {kCoral, kSunflower, kMint, kSky, kLilac, kBlush, kOrange};
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 19; ++col) {
      Pt p{20.0 + col * 38 + (row % 2) * 19, 340.0 + row * 46};
      Color c = crowd[static_cast<int>(rnd.Range(0, 7))];
      svg.Circle(p + Pt{0, 16}, 16, FillLine(c, OutlineOf(c), 3));
      svg.Circle(p - Pt{0, 6}, 11, FillLine(kCream.Mix(kOrange, 0.15), OutlineOf(kOrange), 3));
    }
  }
  PathD roof;
  roof.M({-20, 310}).L({60, 230}).L({660, 230}).L({740, 310}).Z();
  svg.Path(roof, FillLine(kCoral, OutlineOf(kCoral), kOutline));
  for (int i = 0; i < 8; ++i) {
    svg.Polygon({{80.0 + i * 76, 236}, {118.0 + i * 76, 236}, {99.0 + i * 76, 300}},
                Fill(kWhite, 0.35));
  }
  // Bunting across the top.
  PathD string;
  string.M({0, 120}).Q({360, 200}, {720, 120});
  svg.Path(string, Line(OutlineOf(kCream), 4));
  for (int i = 0; i < 12; ++i) {
    const double t = (i + 0.5) / 12, x = 720 * t, y = 120 + 160 * t * (1 - t);
    Color c = crowd[i % 6];
    svg.Path(RoundPolygonPath({{x - 20, y}, {x + 20, y}, {x, y + 40}}, 4),
             FillLine(c, OutlineOf(c), 3));
  }
  // Grass below the stand, where the track sits.
  svg.Rect(0, 560, 720, 720, 0, Fill(kTurf));
  for (int x = 0; x < 720; x += 180) svg.Rect(x, 560, 90, 720, 0, Fill(kTurfDark));
  svg.Rect(0, 556, 720, 10, 0, Fill(kWhite));
  return svg.Finish();
}

// The board for n horses: a medal row a horse, 34 apart from 16 below the top (the page's
// layout puts the labels on these rows).
std::string Ranking(int n) {
  const int h = 32 + 34 * n;
  Svg svg(320, h);
  svg.Path(RoundRectPath(4, 4, 312, h - 8, 26),
           FillLine(Color::Hex(0x2F7D4A), Color::Hex(0x1F5A35), kOutline));
  svg.Path(RoundRectPath(12, 12, 296, h - 24, 18), Line(kSunflower, 3));
  const Color podium[3] = {kSunflower, Color::Hex(0xD6DCE6), Color::Hex(0xE0A46E)};
  for (int k = 0; k < n; ++k) {
    const double y = 16 + 34 * (k + 0.5);
    const Color medal = k < 3 ? podium[k] : (k % 2 == 1 ? kMint.Lighter(0.3) : kSky.Lighter(0.3));
    svg.Path(RoundRectPath(24, y - 14, 272, 28, 14), Fill(kWhite, 0.12));
    svg.Circle({46, y}, 14, FillLine(medal, OutlineOf(medal), 3));
    Number(svg, std::to_string(k + 1), {46, y}, k + 1 < 10 ? 15 : 12, 3.5, OutlineOf(medal), medal,
           0);
  }
  Highlight(svg, {70, 20}, 40, 6, -4, 0.25);
  return svg.Finish();
}

// Drawn at the size it is shown, so a lane's label is copied, never scaled.
std::string LaneLabel() {
  Svg svg(104, 46);
  svg.Path(RoundRectPath(3, 3, 98, 40, 20), FillLine(kPaper, OutlineOf(kMint), 4));
  Highlight(svg, {26, 12}, 14, 3, -4, 0.8);
  return svg.Finish();
}

std::string StartButton(bool pressed) {
  Svg svg(300, 124);
  const Pt c = LippedButton(svg, {300, 124, 44, 12}, kCoral, pressed);
  // A starting flag and a go arrow.
  const Color line = OutlineOf(kCoral);
  svg.Path(RoundPolygonPath({c + Pt{-10, -26}, c + Pt{36, 0}, c + Pt{-10, 26}}, 8),
           FillLine(kCream, line, 5));
  DoubleStroke(svg, PathD().M(c + Pt{-84, 30}).L(c + Pt{-84, -30}).Str(), kCream, line, 8, 4);
  for (int r = 0; r < 2; ++r) {
    for (int q = 0; q < 3; ++q) {
      svg.Rect(c.x - 80 + q * 12, c.y - 30 + r * 12, 12, 12, 0,
               Fill((r + q) % 2 == 0 ? kInk : kCream));
    }
  }
  svg.Path(RoundRectPath(c.x - 80, c.y - 30, 36, 24, 3), Line(line, 3));
  return svg.Finish();
}

// The result frame: a rosette board, the text sits above the ribbon at the bottom.
std::string ResultFrame() {
  Svg svg(560, 360);
  svg.Path(RoundRectPath(6, 6, 548, 300, 40), FillLine(kPaper, OutlineOf(kMint), kOutline));
  svg.Path(RoundRectPath(20, 20, 520, 272, 30), Line(kMint, 5));
  svg.Path(RoundPolygonPath({{60, 280}, {500, 280}, {500, 352}, {60, 352}}, 10),
           FillLine(kCoral, OutlineOf(kCoral), kOutline));
  for (double x : {40.0, 520.0}) {
    svg.Path(
        RoundPolygonPath({{x - 26, 296}, {x + 26, 296}, {x + 26, 350}, {x, 336}, {x - 26, 350}}, 4),
        FillLine(kCoral.Mix(kInk, 0.15), OutlineOf(kCoral), 4));
  }
  // A winner's rosette in one corner, a lucky horseshoe in the other.
  const Pt r{52, 52};
  for (int i = 0; i < 10; ++i) {
    const double a = 2 * std::numbers::pi * i / 10;
    svg.Circle(r + Pt{std::cos(a), std::sin(a)} * 26, 13,
               FillLine(kSunflower, OutlineOf(kSunflower), 3));
  }
  svg.Circle(r, 24, FillLine(kCoral, OutlineOf(kCoral), 4));
  Number(svg, "1", r, 24, 5, kCream, OutlineOf(kCoral), 0);
  PathD shoe;
  shoe.M({490, 70}).L({490, 50}).C({490, 18}, {538, 18}, {538, 50}).L({538, 70});
  DoubleStroke(svg, shoe.Str(), Color::Hex(0xC9D1DE), OutlineOf(Color::Hex(0xA9B4C8)), 12, 4);
  for (Pt p : {Pt{494, 56}, Pt{534, 56}, Pt{500, 34}, Pt{528, 34}}) svg.Circle(p, 2, Fill(kInk));
  Highlight(svg, {210, 34}, 60, 10, -4, 0.8);
  return svg.Finish();
}

}  // namespace

std::vector<Asset> Game06() {
  PackAssets pack(kPack);
  for (int h = 0; h < 10; ++h) {
    for (int f = 0; f < 3; ++f) pack.Add("賽馬-" + TwoDigits(3 * h + f + 1), Horse(h, kGaits[f]));
  }
  const auto& cast = Characters();
  for (std::size_t c = 0; c < cast.size(); ++c) {
    const auto loop = AnnouncerLoop(cast[c]);
    for (std::size_t f = 0; f < loop.size(); ++f) {
      pack.Add("賽馬主播-" + TwoDigits(AnnouncerFirst(c) + static_cast<int>(f)),
               MascotSvg(cast[c], loop[f]));
    }
  }
  pack.Add("Horse_result", ResultFrame());
  pack.Add("Race_base", RaceBase());
  pack.Add("Race_track", Track());
  pack.Add("Race_track_start", TrackStart());
  pack.Add("Race_track_goal", TrackGoal());
  for (int n = 2; n <= 10; ++n) pack.Add("Race_ranking_" + std::to_string(n), Ranking(n));
  pack.Add("Race_label", LaneLabel());
  pack.Add("Race_start", StartButton(false));
  pack.Add("Race_start_light", StartButton(true));
  pack.Add(
      GameToolbar({kSunflower, kMint.Mix(kInk, 0.15), kCoral, kMint, kCream, Ornament::Confetti}));
  return pack.Take();
}

GameArt Game06Art() {
  return {"HORSE", Game06, pieces::HorseScene, Color::Hex(0x5DBB63)};
}

}  // namespace artgen::packs
