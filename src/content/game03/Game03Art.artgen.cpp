// The magic lamp's pictures: a night of purple and gold, smoke in lilac.
#include <algorithm>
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

constexpr Color kNight = Color::Hex(0x2A1D57);
constexpr Color kDusk = Color::Hex(0x5B3F9E);
constexpr Color kPurple = Color::Hex(0x7E5BD6);
constexpr Color kGold = Color::Hex(0xF5B83D);
constexpr Color kSmoke = Color::Hex(0xD9CCFF);

// The wide, faint sparkle goes first so that the bright one lies on top of its own glow.
void Star(Svg& svg, Pt c, double r, Color colour) {
  kit::DrawSparkle(svg, c, r * 2.2, colour, 0.18);
  kit::DrawSparkle(svg, c, r, colour);
}

// Paints from back to front: sky, glow, stars, moon, palace, dunes. Later shapes hide the edges of
// earlier ones, so the order of the blocks matters.
std::string MagicBase() {
  Svg svg(720, 1280);
  svg.Rect(0, 0, 720, 1280, 0,
           Style{svg.Linear({{0, Color::Hex(0x1E1542)}, {0.6, kNight}, {1, kDusk}}, 0, 0, 0, 100),
                 "none", 0, 1});
  // The glow where the lamp stands.
  svg.Circle(
      {360, 760}, 420,
      Style{svg.Radial({{0, kLilac, 0.45}, {0.5, kLilac, 0.15}, {1, kLilac, 0}}), "none", 0, 1});
  // The constant seed keeps the sky the same from run to run.
  Scatter rnd(31);
  for (int i = 0; i < 46; ++i) {
    // Braces evaluate left to right, so x is drawn before y, and the radius follows. An extra draw
    // in this loop would move the stars after it.
    const Pt p{rnd.Range(16, 704), rnd.Range(16, 880)};
    const double r = rnd.Range(3, 9);
    // Large ones become sparkles, the rest plain dots: 8 gives a sparkle of 14.4, 5 gives a dot of
    // radius 3. Among the sparkles, those with an index divisible by 3 are golden.
    if (r > 6.5) {
      Star(svg, p, r * 1.8, i % 3 ? kCream : kSunflower);
    } else {
      svg.Circle(p, r * 0.6, Fill(kCream, 0.7));
    }
  }
  // Crescent moon.
  const Pt m{560, 210};
  svg.Circle(m, 140, Style{svg.Radial({{0, kSunflower, 0.35}, {1, kSunflower, 0}}), "none", 0, 1});
  PathD moon;
  // Two arcs that both bulge to the right: down along a circle of radius 80, then back up along a
  // flatter ellipse 26 wide. Between them stays a crescent 54 thick at its middle.
  moon.M(m + Pt{0, -80})
      .A(80, 80, 0, true, true, m + Pt{0, 80})
      .A(26, 80, 0, false, false, m + Pt{0, -80});
  // Turns about the moon's own centre. The highlight is inside the group, so it tilts along with
  // the crescent.
  svg.Begin("rotate(-20 " + Num(m.x) + " " + Num(m.y) + ")");
  svg.Path(moon.Z(), FillLine(kSunflower, OutlineOf(kSunflower), kOutline));
  svg.Ellipse(m + Pt{54, -22}, 8, 20, Fill(kWhite, kHighlight));
  svg.End();
  // Palace: domes and towers against the sky.
  const Color far = Color::Hex(0x3C2B78);
  // The walls rise to 0.45 of h, then two mirrored curves meet in a point at 1.15 of h, with a
  // gold ball just above. For the large dome, baseY 910 and h 150 put the tip at 737.5 and the
  // ball at 729.5.
  auto dome = [&](double x, double baseY, double w, double h, Color c) {
    PathD d;
    d.M({x - w / 2, baseY}).L({x - w / 2, baseY - h * 0.45});
    d.C({x - w / 2, baseY - h * 0.9}, {x, baseY - h * 0.85}, {x, baseY - h * 1.15});
    d.C({x, baseY - h * 0.85}, {x + w / 2, baseY - h * 0.9}, {x + w / 2, baseY - h * 0.45});
    d.L({x + w / 2, baseY}).Z();
    svg.Path(d, FillLine(c, c.Mix(kInk, 0.4), kOutline));
    svg.Circle({x, baseY - h * 1.15 - 8}, 7, Fill(kGold));
  };
  // Walls come before their domes, and each dome's base lies 10 below the wall's top, so it covers
  // that edge. The walls end at 1060 or lower, where the back dune hides them.
  svg.Path(RoundRectPath(150, 860, 80, 200, 8), FillLine(far, far.Mix(kInk, 0.4), kOutline));
  svg.Path(RoundRectPath(500, 840, 70, 220, 8), FillLine(far, far.Mix(kInk, 0.4), kOutline));
  dome(190, 870, 90, 90, far);
  dome(535, 850, 80, 90, far);
  svg.Path(RoundRectPath(250, 900, 220, 180, 10), FillLine(far, far.Mix(kInk, 0.4), kOutline));
  dome(360, 910, 200, 150, far);
  for (double x : {290.0, 360.0, 430.0}) {
    svg.Path(RoundRectPath(x - 14, 960, 28, 46, 14), Fill(kSunflower, 0.8));
  }
  // Dunes in front.
  PathD back;
  // Both dunes run down to the page's bottom edge, and the front one is painted over the back one.
  back.M({0, 1030}).C({200, 980}, {460, 1060}, {720, 1000}).L({720, 1280}).L({0, 1280}).Z();
  svg.Path(back, FillLine(kDusk, OutlineOf(kDusk), kOutline));
  PathD front;
  front.M({0, 1150}).C({260, 1090}, {480, 1160}, {720, 1110}).L({720, 1280}).L({0, 1280}).Z();
  svg.Path(front, FillLine(kPurple, OutlineOf(kPurple), kOutline));
  for (Pt p : {Pt{110, 1200}, Pt{620, 1170}, Pt{420, 1230}}) Star(svg, p, 10, kSunflower);
  return svg.Finish();
}

// The lamp's knob: the character in miniature, so each mascot has its own lamp.
void Knob(Svg& svg, const Character& who, Pt c) {
  const Color line = OutlineOf(who.fill);
  // Parts that stick out from behind the head: glow, leaf, ears or tip. They are drawn before the
  // round head below, which covers their roots.
  switch (who.body) {
    case Body::Glow:
      svg.Circle(c, 30, Style{svg.Radial({{0, who.fill, 0.8}, {1, who.fill, 0}}), "none", 0, 1});
      break;
    case Body::Tangerine: {
      PathD leaf;
      leaf.M(c + Pt{2, -18}).Q(c + Pt{14, -36}, c + Pt{30, -30}).Q(c + Pt{20, -14}, c + Pt{2, -18});
      svg.Path(leaf, FillLine(who.accent, OutlineOf(who.accent), 4));
      break;
    }
    case Body::Piggy:
      for (int side : {-1, 1}) {
        svg.Path(
            RoundPolygonPath(
                {c + Pt{side * 6.0, -14}, c + Pt{side * 20.0, -10}, c + Pt{side * 16.0, -28}}, 4),
            FillLine(who.fill, line, 4));
      }
      break;
    case Body::Seven:
      break;
    case Body::Chestnut:
      svg.Path(RoundPolygonPath({c + Pt{-12, -12}, c + Pt{0, -30}, c + Pt{12, -12}}, 4),
               FillLine(who.fill, line, 4));
      break;
  }
  // This body is a figure of its own, with a stripe instead of a face, so it returns before the
  // head is drawn.
  if (who.body == Body::Seven) {
    svg.Path(RoundPolygonPath({c + Pt{-18, -16}, c + Pt{18, -16}, c + Pt{2, 20}, c + Pt{-8, 20},
                               c + Pt{4, -6}, c + Pt{-18, -6}},
                              4),
             FillLine(who.fill, line, 4));
    svg.Rect(c.x - 16, c.y - 15, 32, 5, 2, Fill(who.accent));
    return;
  }
  svg.Circle(c, 18, FillLine(who.fill, line, 4));
  // Goes over the head but under the face, because the mouth overlaps this patch.
  if (who.body == Body::Chestnut) {
    svg.Path(PathD().M(c + Pt{-17, 6}).Q(c + Pt{0, 24}, c + Pt{17, 6}).Z().Str(), Fill(who.accent));
  }
  for (int side : {-1, 1}) svg.Circle(c + Pt{side * 6.0, -1}, 2.4, Fill(kInk));
  svg.Path(PathD().M(c + Pt{-4, 6}).Q(c + Pt{0, 9}, c + Pt{4, 6}).Str(), Line(kInk, 2));
  svg.Circle(c + Pt{-8, -8}, 3.5, Fill(kWhite, 0.7));
}

// The lamp and its rubbing are drawn on a 480 x 320 grid and written at 4/5, the size the page
// shows them at: a picture at its own size draws fastest.
std::string Lamp(const Character& who) {
  Svg svg(384, 256);
  // Everything up to the matching End is in grid units: 480 x 320 times 0.8 gives the 384 x 256
  // canvas.
  svg.Begin("scale(0.8)");
  const Color line = OutlineOf(kGold);
  // One gradient, shared by the spout, foot, bowl and lid.
  const std::string metal = svg.Linear(
      {{0, kSunflower.Lighter(0.35)}, {0.55, kGold}, {1, kGold.Darker(0.15)}}, 0, 0, 0, 100);
  svg.Ellipse({230, 298}, 150, 14, Fill(kInk, 0.25));
  // Handle behind the body.
  PathD handle;
  // Both ends lie inside the bowl's outline, so the bowl drawn later hides them.
  handle.M({124, 180}).C({40, 150}, {34, 262}, {122, 238});
  DoubleStroke(svg, handle.Str(), kGold, line, 16, kOutline);
  // Spout.
  PathD spout;
  spout.M({318, 186}).Q({404, 196}, {446, 120}).L({468, 118}).Q({440, 226}, {330, 242}).Z();
  svg.Path(spout, FillLine(metal, line, kOutline));
  // Foot.
  svg.Path(RoundPolygonPath({{196, 250}, {264, 250}, {290, 290}, {170, 290}}, 10),
           FillLine(metal, line, kOutline));
  // Bowl.
  PathD bowl;
  bowl.M({98, 180}).C({98, 250}, {168, 268}, {230, 268}).C({300, 268}, {352, 240}, {352, 180});
  bowl.Q({230, 160}, {98, 180}).Z();
  svg.Path(bowl, FillLine(metal, line, kOutline));
  PathD swirl;
  swirl.M({128, 214}).Q({170, 240}, {214, 222}).M({248, 222}).Q({292, 240}, {330, 212});
  svg.Path(swirl, Line(line, 4, 0.6));
  // Lid and knob.
  svg.Path(RoundRectPath(136, 158, 188, 24, 12), FillLine(metal, line, kOutline));
  PathD lid;
  lid.M({160, 162}).C({160, 112}, {300, 112}, {300, 162}).Z();
  svg.Path(lid, FillLine(metal, line, kOutline));
  // Read from right to left: move the knob's centre to the origin, enlarge it, set it down at
  // {230, 112}. The head's radius of 18 becomes 24.3 on the grid, enough to overlap the lid, which
  // is drawn before it.
  svg.Begin("translate(230 112) scale(1.35) translate(-230 -104)");
  Knob(svg, who, {230, 104});
  svg.End();
  // The gem in the character's colour.
  svg.Path(RoundPolygonPath({{230, 196}, {256, 216}, {230, 240}, {204, 216}}, 6),
           FillLine(who.fill, OutlineOf(who.fill), 4));
  svg.Circle({222, 210}, 4, Fill(kWhite, 0.8));
  kit::DrawHighlight(svg, {150, 196}, 26, 8, -20);
  kit::DrawHighlight(svg, {200, 134}, 16, 5, -20);
  svg.End();
  return svg.Finish();
}

// A hand that points at the lamp, with the to-and-fro of rubbing under it.
std::string Prompt() {
  Svg svg(240, 220);
  const Color skin = kCream, line = OutlineOf(kGold);
  svg.Circle({120, 100}, 100, Style{svg.Radial({{0, kLilac, 0.5}, {1, kLilac, 0}}), "none", 0, 1});
  svg.Path(RoundRectPath(106, 58, 30, 84, 15), FillLine(skin, line, kOutline));
  svg.Path(RoundRectPath(78, 18, 84, 70, 30), FillLine(skin, line, kOutline));
  // The finger again, without an outline: it wipes out the fist's edge where that crosses the
  // finger, so the two read as one hand.
  svg.Path(RoundRectPath(106, 58, 30, 84, 15), Fill(skin));
  svg.Ellipse({74, 62}, 14, 22, FillLine(skin, line, kOutline));
  for (double x : {132.0, 148.0}) svg.Segment({x, 30}, {x, 60}, Line(line, 3, 0.5));
  svg.Ellipse({98, 34}, 12, 5, Fill(kWhite, 0.8));
  PathD arrows;
  arrows.M({50, 188}).Q({120, 206}, {190, 188});
  DoubleStroke(svg, arrows.Str(), kSunflower, line, 10, 4);
  for (int side : {-1, 1}) {
    // side mirrors the arrowhead, so the left one points left and the right one right, with their
    // points at x 26 and 214.
    const Pt tip{120 + side * 84.0, 186};
    svg.Path(
        RoundPolygonPath(
            {tip + Pt{side * 10.0, 0}, tip + Pt{-side * 12.0, -16}, tip + Pt{-side * 8.0, 14}}, 3),
        FillLine(kSunflower, line, 4));
  }
  return svg.Finish();
}

// The rubbing over the lamp (the same grid and size): a hand going to and fro in a shower of
// sparkles.
std::string Rub(int frame) {
  Svg svg(384, 256);
  svg.Begin("scale(0.8)");
  // One offset per frame, so frame must be 0 to 3. The middle comes twice, on the way there and
  // back, which lets the loop close without a jump.
  const double dx[] = {-40, 0, 40, 0};
  const Color line = OutlineOf(kGold);
  // Seeded anew in each call, so the sparkles keep their places from frame to frame and only their
  // size changes.
  Scatter rnd(5);
  for (int i = 0; i < 12; ++i) {
    const Pt p{rnd.Range(60, 440), rnd.Range(30, 270)};
    // Each frame moves a sparkle on in a cycle of four sizes. For i = 0 the phases are 0, 3, 2, 1
    // and the radii 16, 11, 6, 11; its neighbours start elsewhere, so they don't pulse together.
    const double phase = (i + frame * 3) % 4;
    const double r = 6 + 5 * std::abs(2 - phase);
    kit::DrawSparkle(svg, p, r + 3, line, 0.5);
    kit::DrawSparkle(svg, p, r, i % 3 ? kSunflower : kCream);
  }
  // A flat hand seen from above, fingers to the right.
  const Pt h{232 + dx[frame], 196};
  for (int side : {-1, 1}) {
    PathD swish;
    swish.M(h + Pt{side * 96.0, -22}).Q(h + Pt{side * 114.0, 0}, h + Pt{side * 96.0, 22});
    // Stronger on the odd frames, when the hand passes the middle.
    svg.Path(swish, Line(kCream, 6, frame % 2 ? 0.9 : 0.45));
  }
  for (int i = 0; i < 4; ++i) {
    const double y = -27 + i * 18;
    // The two middle fingers are 69 long and the outer ones 59. At 17 high and 18 apart they
    // nearly touch.
    svg.Path(RoundRectPath(h.x + 10, h.y + y - 8, 74 - std::abs(i - 1.5) * 10, 17, 8.5),
             FillLine(kCream, line, 5));
  }
  svg.Path(RoundRectPath(h.x - 70, h.y - 40, 100, 80, 34), FillLine(kCream, line, kOutline));
  // The fingers' roots once more, fill only: they reach from 10 to 50 right of the hand's centre
  // and so paint over the palm's edge at 30.
  for (int i = 0; i < 4; ++i) {
    const double y = -27 + i * 18;
    svg.Path(RoundRectPath(h.x + 10, h.y + y - 8, 40, 17, 8.5), Fill(kCream));
  }
  svg.Ellipse(h + Pt{-16, 44}, 30, 14, FillLine(kCream, line, 5));
  svg.Ellipse(h + Pt{-40, -24}, 18, 6, Fill(kWhite, 0.85));
  svg.End();
  return svg.Finish();
}

// The burst on the same 600 x 760 canvas at every step, so each frame draws at its own size:
// grown about the spout's end by scale; clearing, its puffs shrink to nothing where they are
// (a solid cloud: translucent puffs would show every overlap).
std::string Smoke(double scale = 1, double puffs = 1) {
  Svg svg(600, 760);
  // The spout's end, {300, 724}, stays fixed at every scale. At 0.35 the largest puff moves from y
  // 300 to 575.6 and its radius shrinks from 170 to 59.5.
  svg.Begin("translate(300 724) scale(" + Num(scale) + ") translate(-300 -724)");
  const std::vector<Puff> plume{
      {{300, 724}, 26},  {{286, 668}, 40},  {{318, 604}, 54},  {{284, 530}, 70},  {{300, 300}, 170},
      {{170, 350}, 110}, {{430, 350}, 110}, {{210, 190}, 110}, {{390, 190}, 110}, {{300, 120}, 100},
      {{130, 450}, 70},  {{470, 450}, 70},  {{300, 440}, 120}};
  std::vector<Puff> cloud = plume;
  // Only the radii shrink; the centres stay, so gaps open between the puffs as the cloud clears.
  for (Puff& p : cloud) p.r *= puffs;
  // The outline keeps its full width down to puffs = 0.5 and thins below that: at 0.38 it is 0.76
  // of kOutline.
  PuffCloud(svg, cloud, kSmoke, OutlineOf(kLilac), kOutline * std::min(1.0, puffs * 2));
  // A clearing cloud gets no light patches or sparkles, as these have fixed places and sizes and
  // would hang in the gaps. The group still has to be closed first.
  if (puffs < 1) {
    svg.End();
    return svg.Finish();
  }
  const std::vector<Puff> light{
      {{250, 170}, 70}, {{190, 260}, 60}, {{330, 130}, 54}, {{280, 520}, 40}, {{130, 420}, 36}};
  for (const Puff& p : light) svg.Circle(p.at, p.r, Fill(kWhite, 0.35));
  kit::DrawHighlight(svg, {230, 120}, 50, 14, -25);
  // The first entry names std::pair, which sets the type for the plain braces after it.
  for (auto [p, r] : {std::pair{Pt{80, 200}, 18.0},
                      {Pt{520, 260}, 22.0},
                      {Pt{470, 90}, 14.0},
                      {Pt{110, 560}, 14.0},
                      {Pt{480, 580}, 18.0},
                      {Pt{300, 300}, 24.0}}) {
    // A darker sparkle 5 larger underneath serves as the outline.
    kit::DrawSparkle(svg, p, r + 5, OutlineOf(kSunflower));
    kit::DrawSparkle(svg, p, r, kSunflower);
  }
  svg.End();
  return svg.Finish();
}

// The genie's costume: a turban with a jewel, gold cuffs, and a swirl of smoke for feet.
void Turban(Svg& svg, Pt top) {
  const Color line = OutlineOf(kPurple);
  svg.Ellipse(top + Pt{0, -40}, 48, 44, FillLine(kPurple.Lighter(0.15), line, kOutline));
  svg.Path(PathD().M(top + Pt{-40, -50}).Q(top + Pt{0, -20}, top + Pt{40, -58}).Str(),
           Line(line, 4, 0.6));
  svg.Ellipse(top + Pt{0, -6}, 62, 26, FillLine(kPurple, line, kOutline));
  svg.Path(PathD().M(top + Pt{-54, -4}).Q(top + Pt{0, 20}, top + Pt{54, -8}).Str(),
           Line(line, 4, 0.6));
  PathD plume;
  plume.M(top + Pt{0, -14}).C(top + Pt{-6, -60}, top + Pt{20, -80}, top + Pt{30, -96});
  plume.C(top + Pt{34, -64}, top + Pt{14, -40}, top + Pt{0, -14}).Z();
  svg.Path(plume, FillLine(kBlush, OutlineOf(kBlush), 4));
  svg.Circle(top + Pt{0, -12}, 14, FillLine(kGold, OutlineOf(kGold), 4));
  svg.Circle(top + Pt{0, -12}, 7, Fill(kMint));
  svg.Ellipse(top + Pt{-24, -58}, 12, 6, Fill(kWhite, kHighlight));
}

// Over the feet and clear of the ground shadow, so the genie floats on it.
void SmokeFeet(Svg& svg, const Rig& rig) {
  // 40 above the baseline; the puffs spread 112 to either side of the body's centre.
  const Pt b{rig.centre.x, kBaseline - 40};
  const std::vector<Puff> puffs{
      {b + Pt{-112, -16}, 24}, {b + Pt{-70, -6}, 30},  {b + Pt{-24, 4}, 34}, {b + Pt{28, 2}, 34},
      {b + Pt{74, -8}, 28},    {b + Pt{112, -18}, 22}, {b + Pt{0, -14}, 30}};
  PuffCloud(svg, puffs, kSmoke, OutlineOf(kLilac), kOutline);
  svg.Circle(b + Pt{-30, -6}, 14, Fill(kWhite, 0.4));
}

// Dresses a pose as the genie. It works on its own copy and touches only the topper and the two
// drawing hooks, so arms, eyes and mouth stay as the caller set them.
Pose Genie(Pose p) {
  p.topper = false;
  p.behind = SmokeFeet;
  p.front = [](Svg& svg, const Rig& rig) {
    for (Pt h : rig.hands) {
      // A gold disc with a smaller one in the rig's fill colour on top leaves a ring, the cuff.
      // With an arm width of 40 the radii are 20 and 12, so the ring is 8 wide.
      svg.Circle(h, rig.who.armWidth * 0.5, FillLine(kGold, OutlineOf(kGold), 4));
      svg.Circle(h, rig.who.armWidth * 0.3, Fill(rig.fill));
    }
    Turban(svg, rig.top);
  };
  return p;
}

// The portrait pose changed to both arms at the same angle, happy eyes and an open mouth, then put
// in costume.
Pose GenieEntrance(const Character& who) {
  Pose p = PortraitPose(who);
  p.arms = {145, 145};
  p.eyes = Eyes::Happy;
  p.mouthOpen = 0.7;
  p.look = {0, 0};
  return Genie(p);
}

}  // namespace

// Collects the whole pack: first the pictures that all characters share, then a set for each
// character. The names are built from a prefix, the character's key and a frame number.
std::vector<Asset> Game03() {
  std::vector<Asset> out;
  auto add = [&out](const std::string& name, std::string svg) {
    AddSprite(out, "Game03", name, std::move(svg));
  };
  add("Magic _base", MagicBase());
  add("對話框", SpeechFrame(Color::Hex(0xF7F2FF), OutlineOf(kPurple), kGold));
  add("Lamp_prompt", Prompt());
  // Four frames, as many as Rub has offsets.
  for (int i = 0; i < 4; ++i) add("Lamp_rub_" + std::to_string(i), Rub(i));
  add("Lamp_smoke", Smoke());
  // Steps below the full size; "Lamp_smoke" above is the same cloud at scale 1.
  const double grow[] = {0.35, 0.6, 0.8};
  for (int i = 0; i < 3; ++i) add("Lamp_smoke_grow_" + std::to_string(i), Smoke(grow[i]));
  // Passed as the second argument, with the scale held at 1. The largest puff goes from 170 to
  // 136, 108.8, 85 and 64.6.
  const double clear[] = {0.8, 0.64, 0.5, 0.38};
  for (int i = 0; i < 4; ++i) add("Lamp_smoke_clear_" + std::to_string(i), Smoke(1, clear[i]));
  // Taken by non-const reference so that the drawing can be moved out instead of copied.
  for (kit::Sprite& s : GameButtons({kGold, kPurple, kLilac, kGold, kCream, Ornament::Stars}))
    add(s.name, std::move(s.svg));
  for (const Character& who : Characters()) {
    add("MagicLamp_" + who.key, Lamp(who));
    add("LampGenie_" + who.key, MascotSvg(who, GenieEntrance(who)));
    const auto talk = TalkLoop(who);
    for (std::size_t i = 0; i < talk.size(); ++i) {
      // Each talking pose gets the same costume as the entrance, so the genie looks alike in both.
      add("LampGenieTalk_" + who.key + "_" + std::to_string(i), MascotSvg(who, Genie(talk[i])));
    }
  }
  return out;
}

// Hands over Game03 as a function; nothing is drawn until it is called.
GameArt Game03Art() {
  return {"MAGIC_LAMP", Game03, pieces::LampScene, kLilac};
}

}  // namespace artgen::packs
