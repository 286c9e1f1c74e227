/*
 * Draws the shared interface pictures as SVG text. Each picture function opens its own Svg at a
 * fixed size, paints from back to front and returns Finish(), so the order of the calls decides
 * what covers what. PublicKit() runs these functions and pairs each result with its sprite name,
 * while Icon() draws the app icon at a size the caller picks. The Draw functions at the end let
 * other code paint the same buttons, icons and mascots into a drawing of its own. Nothing is
 * shared between pictures: where positions are scattered, each picture starts its own Scatter with
 * its own seed.
 */
#include "Kit.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "Lettering.h"
#include "Mascot.h"
#include "Palette.h"
#include "Shapes.h"

namespace artgen::kit {

using namespace palette;

namespace {

using IconFn = void (*)(Svg&, Pt, Color);

// Drawn around c. The roof goes over the walls and reaches 10 further out on each side (29 against
// 19), so its stroke hides the open tops of the walls. The door runs from 6 to 24 and so stands on
// the floor line.
void HomeIcon(Svg& svg, Pt c, Color line) {
  PathD walls;
  walls.M(c + Pt{-19, -6}).L(c + Pt{-19, 24}).L(c + Pt{19, 24}).L(c + Pt{19, -6});
  IconStroke(svg, walls, line);
  PathD roof;
  roof.M(c + Pt{-29, 0}).L(c + Pt{0, -26}).L(c + Pt{29, 0});
  IconStroke(svg, roof, line);
  svg.Path(RoundRectPath(c.x - 7, c.y + 6, 14, 18, 5), Fill(line));
}

// SVG's y axis points down, so growing angles run clockwise. The arc goes from -50 degrees, upper
// right, to 220, upper left: 270 degrees, which is why it needs the large-arc flag, with a 90
// degree gap at the top.
void AgainIcon(Svg& svg, Pt c, Color line) {
  const double r = 22, a0 = -50 * kPi / 180, a1 = 220 * kPi / 180;
  Pt p0 = c + Pt{r * std::cos(a0), r * std::sin(a0)};
  Pt p1 = c + Pt{r * std::cos(a1), r * std::sin(a1)};
  PathD arc;
  arc.M(p0).A(r, r, 0, true, true, p1);
  IconStroke(svg, arc, line);
  // Arrow head at the start, pointing against the sweep.
  Pt t{std::sin(a0), -std::cos(a0)};
  // t is the tangent against the sweep and n points out from the centre. The head's tip lies 14
  // along t, and its base 4 behind the arc's start and 13 to each side, so it covers the blunt end
  // of the stroke.
  Pt n{std::cos(a0), std::sin(a0)};
  std::vector<Pt> head{p0 + t * 14, p0 + n * 13 - t * 4, p0 - n * 13 - t * 4};
  svg.Path(RoundPolygonPath(head, 3), FillLine(kCream, line, 4));
}

void ShareIcon(Svg& svg, Pt c, Color line) {
  const Pt a = c + Pt{-20, 0}, b = c + Pt{18, -20}, d = c + Pt{18, 20};
  PathD links;
  // One path through the left dot makes both links. The dots are painted afterwards to cover the
  // line's ends and its corner.
  links.M(b).L(a).L(d);
  DoubleStroke(svg, links.Str(), kCream, line, 7, 4);
  for (Pt p : {a, b, d}) svg.Circle(p, 11, FillLine(kCream, line, 4));
}

std::string ToolbarButton(Color fill, IconFn icon, bool pressed) {
  Svg svg(120, 120);
  // LippedButton returns the centre of the face, which moves when pressed, so the icon must be
  // placed from c and not from the middle of the canvas.
  Pt c = LippedButton(svg, {120, 120, 36, 10}, fill, pressed);
  icon(svg, c, OutlineOf(fill));
  return svg.Finish();
}

// --- single pictures ---

std::string Cover() {
  Svg svg(720, 1280);
  svg.Rect(0, 0, 720, 1280, 0,
           Style{svg.Radial({{0, kCream},
                             {0.6, kCream.Mix(kSunflower, 0.35)},
                             {1, kSunflower.Mix(kCoral, 0.35)}},
                            50, 36, 75),
                 "none", 0, 1});
  // Sun rays behind the title.
  const Pt sun{360, 470};
  // The circle is cut into 18 sectors of 20 degrees, and the step of 2 paints every other one. At
  // 1500 the rays pass the farthest page corner, about 890 from the sun, so their ends stay out of
  // sight.
  for (int i = 0; i < 18; i += 2) {
    double a0 = 2 * kPi * i / 18, a1 = 2 * kPi * (i + 1) / 18;
    svg.Polygon({sun, sun + Pt{std::cos(a0), std::sin(a0)} * 1500,
                 sun + Pt{std::cos(a1), std::sin(a1)} * 1500},
                Fill(kWhite, 0.22));
  }
  Scatter rnd(7);
  const Color confetti[] = {kCoral, kMint, kSky, kLilac, kBlush, kSunflower};
  for (int i = 0; i < 26; ++i) {
    // Braces evaluate from left to right, so x is drawn from rnd before y. Changing the order or
    // number of draws moves the confetti that follows.
    Pt p{rnd.Range(30, 690), rnd.Range(40, 860)};
    if (std::abs(p.y - 400) < 140 && std::abs(p.x - 360) < 270) continue;  // keep the title clear
    Color c = confetti[i % 6];
    double angle = rnd.Range(-60, 60);
    // Turns the piece about its own centre; without the point, the rotation would swing it around
    // the page's corner. The matching End() closes the group.
    svg.Begin("rotate(" + Num(angle) + " " + Num(p.x) + " " + Num(p.y) + ")");
    if (i % 3 == 0) {
      svg.Circle(p, 9, FillLine(c, OutlineOf(c), 4));
    } else {
      svg.Path(RoundRectPath(p.x - 14, p.y - 6, 28, 12, 6), FillLine(c, OutlineOf(c), 4));
    }
    svg.End();
  }
  // The title plate and the name.
  svg.Path(RoundRectPath(76, 290, 568, 230, 80), FillLine(kPaper, OutlineOf(kSunflower), 8));
  Highlight(svg, {170, 326}, 60, 12, -6);
  LetterStyle title{144, 40, kCoral, OutlineOf(kCoral), 9, 8};
  // Measured with the same style the word is drawn in, so that starting at 360 - w / 2 centres it
  // on the 720 wide page.
  const double w = LetteringWidth("Dilly", title);
  Lettering(svg, "Dilly", {360 - w / 2, 462}, title);
  for (auto [p, r] : {std::pair{Pt{92, 286}, 26.0}, {Pt{630, 516}, 22.0}, {Pt{640, 290}, 14.0}}) {
    // A slightly larger star in the outline colour goes under each yellow one and shows as a rim 5
    // wide at the points.
    Sparkle(svg, p, r + 5, OutlineOf(kSunflower));
    Sparkle(svg, p, r, kSunflower);
  }
  // Ground: two rolling hills of turf.
  PathD back;
  // The curve is the hilltop; the path then runs down to the page's bottom corners and closes. The
  // front hill is painted second, so it overlaps this one.
  back.M({0, 930}).C({180, 860}, {420, 900}, {720, 880}).L({720, 1280}).L({0, 1280}).Z();
  svg.Path(back, FillLine(kMint.Lighter(0.3), OutlineOf(kMint), kOutline));
  PathD front;
  front.M({0, 1070}).C({240, 1010}, {470, 1050}, {720, 1010}).L({720, 1280}).L({0, 1280}).Z();
  svg.Path(front, FillLine(kMint, OutlineOf(kMint), kOutline));
  // The cast: two at the back, two at the front, the light spirit in the middle.
  const auto& cast = Characters();
  // wave is a switch: above 0 the arms are raised, otherwise they stay as PortraitPose set them.
  // Its size has no effect.
  auto pose = [](const Character& who, double wave) {
    Pose p = PortraitPose(who);
    p.eyes = Eyes::Happy;
    if (wave > 0) p.arms = {who.restArms + 30, 150};
    p.mouthOpen = 0.5;
    return p;
  };
  // The order gives the depth: the back pair, then the front pair, then cast[0] over them all. The
  // indexes go up to 4, so there must be at least five characters.
  PlaceMascot(svg, cast[1], pose(cast[1], 1), {178, 948}, 0.74);
  PlaceMascot(svg, cast[4], pose(cast[4], 1), {548, 930}, 0.74);
  PlaceMascot(svg, cast[2], pose(cast[2], 0), {124, 1212}, 0.76);
  PlaceMascot(svg, cast[3], pose(cast[3], 0), {598, 1214}, 0.74);
  PlaceMascot(svg, cast[0], pose(cast[0], 1), {360, 1176}, 1.0);
  return svg.Finish();
}

std::string PageBase() {
  Svg svg(720, 1280);
  svg.Rect(
      0, 0, 720, 1280, 0,
      Style{svg.Linear({{0, kCream}, {1, kCream.Mix(kBlush, 0.28)}}, 0, 0, 0, 100), "none", 0, 1});
  Scatter rnd(11);
  const Color dots[] = {kSunflower, kMint, kSky, kLilac, kBlush, kCoral};
  for (int row = 0; row < 11; ++row) {
    for (int col = 0; col < 5; ++col) {
      // Odd rows are shifted by 72, half the 144 spacing, so the dots are staggered. In an odd row
      // the last column lies at x = 720, where the page edge cuts the dot in half, give or take
      // the jitter of up to 14.
      Pt p{72.0 + col * 144 + (row % 2) * 72, 60.0 + row * 104};
      p = p + Pt{rnd.Range(-14, 14), rnd.Range(-14, 14)};
      // The colour index runs on across rows. As a row holds five dots and there are six colours,
      // each row starts one colour earlier than the row above.
      svg.Circle(p, rnd.Range(8, 16), Fill(dots[(row * 5 + col) % 6], 0.16));
    }
  }
  for (auto [c, s] : {std::pair{Pt{150, 170}, 1.0}, {Pt{560, 300}, 0.75}}) Cloud(svg, c, s);
  PathD back;
  back.M({0, 1120}).C({200, 1060}, {440, 1100}, {720, 1070}).L({720, 1280}).L({0, 1280}).Z();
  svg.Path(back, FillLine(kMint.Lighter(0.35), OutlineOf(kMint), kOutline));
  PathD front;
  front.M({0, 1200}).C({260, 1150}, {460, 1190}, {720, 1160}).L({720, 1280}).L({0, 1280}).Z();
  svg.Path(front, FillLine(kMint.Lighter(0.1), OutlineOf(kMint), kOutline));
  for (Pt p : {Pt{90, 1180}, Pt{640, 1130}, Pt{420, 1210}}) {
    svg.Circle(p, 8, FillLine(kCoral, OutlineOf(kCoral), 3));
    svg.Circle(p + Pt{24, 14}, 7, FillLine(kSunflower, OutlineOf(kSunflower), 3));
  }
  return svg.Finish();
}

std::string CardBack() {
  Svg svg(220, 300);
  // A stroke is centred on its path, so half of kOutline falls outside it. This inset keeps the
  // whole outline on the canvas with 1 to spare.
  const double in = kOutline / 2 + 1;
  svg.Path(RoundRectPath(in, in, 220 - 2 * in, 300 - 2 * in, 26),
           FillLine(kCoral, OutlineOf(kCoral), kOutline));
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 4; ++col) {
      Pt c{44.0 + col * 44 + (row % 2) * 22, 50.0 + row * 40};
      // Drops the fourth diamond of the shifted rows: 44 + 3 * 44 + 22 = 198. The rows then hold
      // four or three diamonds, both kinds centred on x = 110.
      if (c.x > 190) continue;
      svg.Polygon({c + Pt{0, -9}, c + Pt{9, 0}, c + Pt{0, 9}, c + Pt{-9, 0}}, Fill(kWhite, 0.16));
    }
  }
  svg.Path(RoundRectPath(20, 20, 180, 260, 16), Line(kCream, 4, 0.9));
  svg.Circle({110, 150}, 56, FillLine(kCream, OutlineOf(kCoral), kOutline));
  LetterStyle q{70, 20, kCoral, OutlineOf(kCoral), 5};
  Lettering(svg, "?", {110 - LetteringWidth("?", q) / 2, 184}, q);
  Highlight(svg, {56, 40}, 26, 8, -20);
  return svg.Finish();
}

std::string CardFront() {
  Svg svg(220, 300);
  const double in = kOutline / 2 + 1;
  svg.Path(RoundRectPath(in, in, 220 - 2 * in, 300 - 2 * in, 26),
           FillLine(kPaper, OutlineOf(kSunflower), kOutline));
  svg.Path(RoundRectPath(18, 18, 184, 264, 16), Line(kSunflower, 4));
  for (Pt p : {Pt{36, 36}, Pt{184, 36}, Pt{36, 264}, Pt{184, 264}}) {
    Sparkle(svg, p, 10, kSunflower);
  }
  Highlight(svg, {60, 44}, 26, 7, -20, 0.8);
  return svg.Finish();
}

std::string SpeechBubble() {
  Svg svg(560, 300);
  std::vector<Pt> pts{{6, 6}, {554, 6}, {554, 232}, {356, 232}, {262, 294}, {288, 232}, {6, 232}};
  // One radius per point, at the same index, so a point added above needs a radius here. The three
  // small ones, 12, 6 and 12, belong to the tail; the body's corners take 64.
  std::vector<double> radii{64, 64, 64, 12, 6, 12, 64};
  svg.Path(RoundPolygonPath(pts, radii), FillLine(kPaper, OutlineOf(kPaper), kOutline));
  Highlight(svg, {90, 40}, 44, 10, -6, 0.9);
  return svg.Finish();
}

std::string Toast() {
  Svg svg(480, 96);
  svg.Path(RoundRectPath(4, 4, 472, 88, 44), FillLine(kInk, OutlineOf(kInk), kOutline));
  Highlight(svg, {90, 24}, 50, 7, -3, 0.18);
  return svg.Finish();
}

// The pill at the top of a game page that says where a no-repeat round stands: cream with a
// lilac rim and a lilac dot at its left; the page writes the count on it.
std::string RoundPill() {
  // The ledge is the pill's own shape set 6 lower and painted first, so only its bottom edge
  // shows. The radius of 29 is half the height, which makes the ends round.
  Svg svg(220, 72);
  svg.Path(RoundRectPath(4, 10, 212, 58, 29), Fill(kLilac.Mix(kInk, 0.35)));
  svg.Path(RoundRectPath(4, 4, 212, 58, 29), FillLine(kCream, OutlineOf(kLilac), 5));
  const Pt c{38, 33};
  svg.Circle(c, 17, FillLine(kLilac, OutlineOf(kLilac), 4));
  svg.Circle(c, 7, Line(kCream, 4));
  Highlight(svg, {110, 16}, 56, 5, -2, 0.7);
  return svg.Finish();
}

std::string Mask() {
  Svg svg(64, 64);
  svg.Rect(0, 0, 64, 64, 0, Fill(kInk, 0.55));
  return svg.Finish();
}

std::string DialogPanel() {
  Svg svg(600, 760);
  const double in = kOutline / 2 + 1, w = 600 - 2 * in, h = 760 - 2 * in, header = 124;
  // The whole panel is filled in the header's colour, then cream covers it from y = 124 down. The
  // cream's upper corners are square to meet the header straight, and its lower ones repeat the
  // panel's 44. The outline comes after both fills, so it covers the edges where they meet.
  svg.Path(RoundRectPath(in, in, w, h, 44), Fill(kSunflower));
  svg.Path(RoundPolygonPath({{in, header}, {in + w, header}, {in + w, in + h}, {in, in + h}},
                            std::vector<double>{0, 0, 44, 44}),
           Fill(kCream));
  svg.Segment({in, header}, {in + w, header}, Line(OutlineOf(kSunflower), 4));
  svg.Path(RoundRectPath(in, in, w, h, 44), Line(OutlineOf(kSunflower), kOutline));
  Highlight(svg, {110, 40}, 60, 11, -4);
  for (int i = 0; i < 3; ++i) {
    svg.Circle({492.0 + i * 26, 66}, 8, FillLine(kCream, OutlineOf(kSunflower), 3));
  }
  return svg.Finish();
}

std::string WideButton(bool pressed) {
  Svg svg(320, 112);
  LippedButton(svg, {320, 112, 40, 10}, kCoral, pressed);
  return svg.Finish();
}

std::string Panel(bool pressed) {
  Svg svg(600, 160);
  // The pressed state changes the face colour as well as sinking it.
  LippedButton(svg, {600, 160, 36, 8}, pressed ? kCream.Mix(kBlush, 0.5) : kPaper, pressed);
  return svg.Finish();
}

std::string LoadingWord() {
  Svg svg(440, 140);
  LetterStyle s{78, 22, kCoral, OutlineOf(kCoral), 6, 5};
  // Shrink the letters until the word fits with a margin on both sides.
  while (LetteringWidth("Loading...", s) > 440 - 2 * 12) {
    // Height and weight shrink together by 3% a pass, so the strokes keep their proportion to the
    // letters. The outline numbers in the style stay as they are.
    s.capHeight *= 0.97;
    s.weight *= 0.97;
  }
  // Measured again, because the loop may have changed the style since its first measurement.
  const double w = LetteringWidth("Loading...", s);
  Lettering(svg, "Loading...", {220 - w / 2, 70 + s.capHeight * 0.45}, s);
  return svg.Finish();
}

// The shipped banner pictures, 640 x 200: a sky band with the cast, the sun and the games'
// bits, one mascot waving on each.
std::string Banner(int which) {
  // which picks from three-entry tables without a check, so it must be 0, 1 or 2.
  constexpr double W = 640, H = 200;
  const Color tops[] = {kSky, kSunflower, kMint};
  const Color bottoms[] = {kSky.Mix(kCream, 0.55), kCoral.Mix(kCream, 0.45),
                           kMint.Mix(kCream, 0.5)};
  Svg svg(640, 200);
  svg.Path(RoundRectPath(0, 0, W, H, 28),
           Style{svg.Linear({{0, tops[which]}, {1, bottoms[which]}}, 0, 0, 0, 100), "none", 0, 1});
  if (which == 0) {
    Cloud(svg, {120, 70}, 0.9);
    Cloud(svg, {300, 140}, 0.6);
  } else if (which == 1) {
    const Pt sun{170, 100};
    for (int i = 0; i < 16; i += 2) {
      double a0 = 2 * kPi * i / 16, a1 = 2 * kPi * (i + 1) / 16;
      svg.Polygon({sun, sun + Pt{std::cos(a0), std::sin(a0)} * 420,
                   sun + Pt{std::cos(a1), std::sin(a1)} * 420},
                  Fill(kWhite, 0.2));
    }
    svg.Circle(sun, 58, FillLine(kCream, OutlineOf(kSunflower), kOutline));
  } else {
    for (int i = 0; i < 5; ++i)
      svg.Circle({70.0 + i * 70, 150.0 - (i % 2) * 60}, 26,
                 FillLine(i % 2 ? kCoral : kSunflower, OutlineOf(i % 2 ? kCoral : kSunflower), 5));
  }
  // A different seed for each banner, so the sparkles do not fall in the same places. Their x
  // stops at 420, which leaves the right side to the mascot at 530.
  Scatter rnd(11 + which);
  for (int i = 0; i < 7; ++i) Sparkle(svg, {rnd.Range(30, 420), rnd.Range(24, 176)}, 9, kCream);
  // Steps through the cast by twos, giving characters 0, 2 and 4 for the three banners. The
  // remainder keeps the index in range if the cast were shorter.
  const Character& who = Characters()[static_cast<size_t>(which * 2 % Characters().size())];
  Pose pose = PortraitPose(who);
  pose.arms = {150, 30};
  pose.eyes = Eyes::Happy;
  PlaceMascot(svg, who, pose, {530, 196}, 0.42);
  // The rim is painted last, over the mascot and the sky. Its path lies 3 inside the edge, half
  // its width of 6, so none of the stroke is cut off.
  svg.Path(RoundRectPath(3, 3, W - 6, H - 6, 26), Line(OutlineOf(tops[which]), 6));
  return svg.Finish();
}

std::string White() {
  Svg svg(4, 4);
  svg.Rect(0, 0, 4, 4, 0, Fill(kWhite));
  return svg.Finish();
}

}  // namespace

std::vector<Sprite> PublicKit() {
  std::vector<Sprite> kit;
  kit.push_back({"封面", Cover()});
  kit.push_back({"Character_base", PageBase()});
  kit.push_back({"Card01", CardBack()});
  kit.push_back({"Card02", CardFront()});
  struct Tool {
    const char* name;
    Color fill;
    IconFn icon;
  };
  // Each tool gives two sprites, the plain name and the name with "_pressed", drawn with the same
  // fill and icon.
  for (const Tool& t : {Tool{"Btn_Back", kSky, BackIcon}, Tool{"Btn_Home", kMint, HomeIcon},
                        Tool{"Btn_Again", kSunflower, AgainIcon},
                        Tool{"Btn_Share", kCoral, ShareIcon}, Tool{"Btn_Save", kLilac, SaveIcon}}) {
    kit.push_back({t.name, ToolbarButton(t.fill, t.icon, false)});
    kit.push_back({std::string(t.name) + "_pressed", ToolbarButton(t.fill, t.icon, true)});
  }
  // Drawn as a pressed face in grey: it cannot be pressed.
  kit.push_back({"Btn_Save_disabled", ToolbarButton(kCream.Mix(kInk, 0.28), SaveIcon, true)});
  // Names count from 1 while Banner counts from 0, so Banner(0) becomes "Banner01".
  for (int i = 0; i < 3; ++i) kit.push_back({"Banner0" + std::to_string(i + 1), Banner(i)});
  kit.push_back({"SpeechBubble", SpeechBubble()});
  kit.push_back({"Toast", Toast()});
  kit.push_back({"Round_pill", RoundPill()});
  kit.push_back({"Mask", Mask()});
  kit.push_back({"Dialog_panel", DialogPanel()});
  kit.push_back({"Button", WideButton(false)});
  kit.push_back({"Button_pressed", WideButton(true)});
  kit.push_back({"Panel", Panel(false)});
  kit.push_back({"Panel_pressed", Panel(true)});
  kit.push_back({"Loading_word", LoadingWord()});
  kit.push_back({"White", White()});
  return kit;
}

namespace {

// The gradient is made through the Svg passed in, and the returned fill is for use in that same
// drawing.
std::string IconGround(Svg& svg) {
  return svg.Linear({{0, kSunflower.Lighter(0.3)}, {1, kCoral}}, 0, 0, 0, 100);
}

// The icon's picture in a 256 x 256 frame: a rounded tile with Lumo, or for a maskable icon
// Lumo alone, kept inside the centre circle a launcher may crop to.
void DrawIcon(Svg& svg, bool maskable) {
  // A maskable icon gets no tile here; its ground is painted by Icon() before this call.
  if (!maskable) {
    svg.Path(RoundRectPath(5, 5, 246, 246, 58),
             FillLine(IconGround(svg), OutlineOf(kCoral), kOutline));
    Highlight(svg, {64, 34}, 36, 9, -10);
  }
  const Character& lumo = Characters().front();
  Pose p = PortraitPose(lumo);
  p.arms = {lumo.restArms + 20, 140};
  p.eyes = Eyes::Happy;
  if (maskable) {
    // The middle four fifths of 256 run from about 26 to 230. Feet at 186 with the smaller scale
    // stay within that, while the tile version stands lower, at 236.
    PlaceMascot(svg, lumo, p, {128, 186}, 0.38);
  } else {
    PlaceMascot(svg, lumo, p, {128, 236}, 0.5);
  }
}

}  // namespace

std::string Icon() {
  return Icon(256, false);
}

std::string Icon(int size, bool maskable) {
  Svg svg(size, size);
  // A maskable icon's ground fills the square to its last pixel, whatever the scale's rounding.
  if (maskable) svg.Rect(0, 0, size, size, 0, Style{IconGround(svg), "none", 0, 1});
  // The picture is drawn on a 256 grid and scaled as a group: 192 gives 0.75 and 512 gives 2. The
  // divisor is a double because whole-number division would give 0 for every size below 256.
  svg.Begin("scale(" + Num(size / 256.0) + ")");
  DrawIcon(svg, maskable);
  svg.End();
  return svg.Finish();
}

}  // namespace artgen::kit

namespace artgen::kit {

Pt DrawLipped(Svg& svg, double w, double h, double radius, double lip, Color fill, bool pressed) {
  return LippedButton(svg, {w, h, radius, lip}, fill, pressed);
}

void DrawToolIcon(Svg& svg, ToolIcon icon, Pt centre, Color line) {
  // There is no default case, so a new ToolIcon value draws nothing until it gets a case here.
  switch (icon) {
    case ToolIcon::Back:
      return BackIcon(svg, centre, line);
    case ToolIcon::Home:
      return HomeIcon(svg, centre, line);
    case ToolIcon::Again:
      return AgainIcon(svg, centre, line);
    case ToolIcon::Share:
      return ShareIcon(svg, centre, line);
    case ToolIcon::Save:
      return SaveIcon(svg, centre, line);
  }
}

void DrawSparkle(Svg& svg, Pt c, double r, Color color, double opacity) {
  Sparkle(svg, c, r, color, opacity);
}

void DrawHighlight(Svg& svg, Pt at, double rx, double ry, double angle) {
  // No opacity is passed, so callers of this version get the default of Highlight.
  Highlight(svg, at, rx, ry, angle);
}

void DrawMascotAt(Svg& svg, const Character& who, const Pose& pose, Pt foot, double scale) {
  PlaceMascot(svg, who, pose, foot, scale);
}

}  // namespace artgen::kit
