// The tutorial: little scenes of the real pages on a phone, a hand showing what to tap,
// page dots and a swipe hint. Four pages: pick a mascot, a game, a list, then play.
#include <cmath>
#include <functional>

#include "../Costumes.h"
#include "Packs.h"
#include "Pieces.h"

namespace artgen::packs {

using namespace palette;

namespace {

constexpr int kW = 640, kH = 920;
// Scene::page must stay within 0 to kPages - 1: Dots compares it with the dot index and Teach uses
// it to index the per-page counters.
constexpr int kPages = 4;
// The phone's screen shows the 720 x 1280 page at this scale.
constexpr Pt kScreen{110, 40};
constexpr double kScale = 0.58;  // written with two decimals, so exactly this

// Applies the same shift and scale as the group in Draw, for things drawn after that group has
// closed. Page point (360, 660) becomes (110 + 208.8, 40 + 382.8) = (318.8, 422.8).
Pt OnScreen(Pt page) {
  return kScreen + page * kScale;
}

const Color kBar = kCream.Mix(kInk, 0.25);

void Card(Svg& svg) {
  // An SVG stroke is centred on its path, so half the outline falls outside it; the inset keeps
  // that half within the picture.
  const double in = kOutline / 2 + 1;
  // The darker shape sits 8 lower and is drawn first, so just a lip of it shows under the card.
  // The card's height gives up those 8 units, which keeps the lip inside the picture too.
  svg.Path(RoundRectPath(in, in + 8, kW - 2 * in, kH - 2 * in - 8, 48),
           Fill(kSunflower.Mix(kInk, 0.3)));
  svg.Path(RoundRectPath(in, in, kW - 2 * in, kH - 2 * in - 8, 48),
           FillLine(svg.Linear({{0, kPaper}, {1, kCream.Mix(kSunflower, 0.25)}}, 0, 0, 0, 100),
                    OutlineOf(kSunflower), kOutline));
  Scatter rnd(29);
  const Color dots[] = {kCoral, kMint, kSky, kLilac, kBlush, kSunflower};
  for (int i = 0; i < 14; ++i) {
    Pt p{rnd.Range(30, kW - 30), rnd.Range(40, kH - 140)};
    // The phone body spans x 94 to 543.6 and is painted later, so a dot here would be mostly
    // hidden. A skipped point still uses up its i, so fewer than 14 dots may appear. It also draws
    // no radius, so changing these limits moves the dots that follow.
    if (p.x > 90 && p.x < 550) continue;  // only in the margins beside the phone
    svg.Circle(p, rnd.Range(6, 12), Fill(dots[i % 6], 0.35));
  }
}

void Phone(Svg& svg) {
  const double w = 720 * kScale, h = 1280 * kScale;
  // The body reaches 16 beyond the 417.6 x 742.4 screen on each side and ends at y 798.4, clear of
  // the page dots at 862.
  svg.Path(RoundRectPath(kScreen.x - 16, kScreen.y - 16, w + 32, h + 32, 50),
           FillLine(kInk.Mix(kLilac, 0.35), OutlineOf(kInk.Mix(kLilac, 0.35)), kOutline));
  Highlight(svg, {kScreen.x + 30, kScreen.y - 6}, 40, 4, -2, 0.35);
}

// The page ground, in page coordinates.
void Ground(Svg& svg) {
  // The corner radius of 60 shrinks to 34.8 in the picture, close to the body's 50 less its 16
  // border, so the two curves run nearly parallel.
  svg.Path(
      RoundRectPath(0, 0, 720, 1280, 60),
      Style{svg.Linear({{0, kCream}, {1, kCream.Mix(kBlush, 0.3)}}, 0, 0, 0, 100), "none", 0, 1});
  Cloud(svg, {560, 300}, 0.8);
  PathD hill;
  hill.M({0, 1150}).C({220, 1090}, {460, 1130}, {720, 1100}).L({720, 1220});
  // The lower corners repeat the ground's 60 rounding, because the page group only moves and
  // scales and would not cut off square ones.
  hill.Q({720, 1280}, {660, 1280}).L({60, 1280}).Q({0, 1280}, {0, 1220}).Z();
  svg.Path(hill, FillLine(kMint.Lighter(0.25), OutlineOf(kMint), kOutline));
}

// The toolbar's own buttons, as the kit draws them.
void ToolButton(Svg& svg, Pt o, Color fill, void (*icon)(Svg&, Pt, Color), bool pressed) {
  // The icon goes at the point the button call returns, not at one worked out from o, so the
  // button decides where its face is.
  const Pt c = LippedButtonAt(svg, o, {120, 120, 36, 10}, fill, pressed);
  icon(svg, c, OutlineOf(fill));
}

void BackButton(Svg& svg) {
  ToolButton(svg, {24, 24}, kSky, BackIcon, false);
}

void Dots(Svg& svg, int page) {
  // Centres the row on 320, half the picture's width: with four pages x0 is 320 - 60 = 260 and the
  // dots stand at 260, 300, 340 and 380.
  const double y = 862, gap = 40, x0 = 320 - gap * (kPages - 1) / 2.0;
  for (int i = 0; i < kPages; ++i) {
    const double x = x0 + i * gap;
    if (i == page) {
      svg.Path(RoundRectPath(x - 22, y - 11, 44, 22, 11), FillLine(kCoral, OutlineOf(kCoral), 4));
    } else {
      svg.Circle({x, y}, 9, FillLine(kCream.Mix(kInk, 0.2), OutlineOf(kCream), 3));
    }
  }
  // Swipe left to go on.
  pieces::SwipeArrow(svg, {590, 862}, {500, 862}, kSky);
}

// One picture of the tutorial. Draw calls screen unconditionally, so it must be set; over may be
// empty.
struct Scene {
  int page;
  std::function<void(Svg&)> screen;  // in page coordinates
  std::function<void(Svg&)> over;    // in picture coordinates: hands, sparkles
};

std::string Draw(const Scene& s) {
  Svg svg(kW, kH);
  Card(svg);
  Phone(svg);
  // Until End, coordinates are those of the 720 x 1280 page. The overlay comes after End so that
  // hands and sparkles keep their own size and may reach past the phone's edge.
  svg.Begin("translate(" + Num(kScreen.x) + " " + Num(kScreen.y) + ") scale(" + Num(kScale) + ")");
  Ground(svg);
  s.screen(svg);
  svg.End();
  // Calling an empty std::function throws, and the last scene passes nullptr here.
  if (s.over) s.over(svg);
  Dots(svg, s.page);
  return svg.Finish();
}

// Sets eight sparkles 45 degrees apart, turned by 0.3 radians so that none sits straight above or
// beside c. The radius is in the caller's coordinates: picture units from an overlay, page units
// from inside a screen.
void Celebrate(Svg& svg, Pt c, double r) {
  const Color cs[] = {kSunflower, kCoral, kMint, kSky};
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + 0.3;
    Sparkle(svg, c + Pt{std::cos(a), std::sin(a)} * r, i % 2 ? 10 : 15, cs[i % 4]);
  }
}

// --- page 1: pick a mascot ----------------------------------------------------------------

void CharacterPage(Svg& svg, int who, bool nextDown, bool confirmDown, bool happy) {
  pieces::Ribbon(svg, {60, 50}, 600, 130, kCoral);
  pieces::TextBars(svg, {230, 80}, 260, 30, kCream);
  pieces::Stage(svg, {100, 760}, 520, 190);
  const Character& c = Characters()[static_cast<std::size_t>(who)];
  Pose p = PortraitPose(c);
  // Changes only this copy of the portrait pose; the character itself is const and stays as it
  // was.
  if (happy) {
    p.eyes = Eyes::Happy;
    p.arms = {150, 150};
    p.mouthOpen = 0.7;
  }
  // Painting order matters here: the mascot covers the stage, and the name plate then covers the
  // mascot where they overlap.
  PlaceMascot(svg, c, p, {360, 840}, 1.15);
  pieces::NamePlate(svg, {140, 960}, 440, 112);
  pieces::TextBars(svg, {270, 995}, 180, 30, kBar);
  pieces::IconButton(svg, {36, 480}, {136, 136, 44, 12}, kSky, pieces::LeftArrowIcon, 1.25, false);
  pieces::IconButton(svg, {548, 480}, {136, 136, 44, 12}, kSky, pieces::RightArrowIcon, 1.25,
                     nextDown);
  pieces::IconButton(svg, {180, 1110}, {360, 128, 48, 12}, kMint, pieces::CheckIcon, 1.4,
                     confirmDown);
}

// --- page 2: pick a game -------------------------------------------------------------------

void GamePage(Svg& svg, int pressed) {
  BackButton(svg);
  pieces::MascotFrame(svg, {250, 110}, 220);
  const Character& lumo = Characters()[0];
  PlaceMascot(svg, lumo, PortraitPose(lumo), {360, 326}, 0.5);
  const auto& games = GameArts();
  for (int g = 0; g < static_cast<int>(games.size()); ++g) {
    // Fills two columns row by row: g = 3 gives x 40 + 340 = 380 and y 360 + 300 = 660. A third
    // row ends at 1240, so six cards fit on the 1280 page and a seventh would run off it.
    const Pt o{40.0 + (g % 2) * 340, 360.0 + (g / 2) * 300};
    pieces::GameCard(svg, o, 300, 280, games[static_cast<size_t>(g)], g == pressed);
    // The label is drawn apart from the card, so it has to be moved down by hand when its card is
    // pressed. With pressed at -1 no card matches.
    pieces::TextBars(svg, o + Pt{90, 210 + (g == pressed ? 12.0 : 0.0)}, 120, 26, kBar);
  }
}

// --- page 3: pick or make a list -------------------------------------------------------------

void ListTop(Svg& svg, bool editor) {
  BackButton(svg);
  const Character& lumo = Characters()[0];
  Pose p = TalkLoop(lumo)[1];
  PlaceMascot(svg, lumo, p, {140, 420}, 0.62);
  pieces::SideBubble(svg, {260, 190}, 430, 200);
  pieces::TextBars(svg, {330, 250}, 300, 28, kBar);
  pieces::TextBars(svg, {330, 300}, 200, 28, kBar);
  // The board comes last so that the rows and fields the callers add lie on top of it. Its colour
  // is all that editor changes.
  pieces::Board(svg, {24, 440}, 672, 800, editor ? kSky : kMint);
}

void ChooserPage(Svg& svg, int rowDown, bool addDown) {
  ListTop(svg, false);
  const Color tabs[] = {kCoral, kSunflower, kLilac, kSky};
  for (int i = 0; i < 4; ++i) {
    // Rows start at 480, 616, 752 and 888; the last ends at 1000, leaving 40 before the add
    // button.
    const Pt o{56, 480.0 + i * 136};
    pieces::ListRow(svg, o, 480, 112, tabs[i], i == rowDown);
    pieces::TextBars(svg, o + Pt{130, 40 + (i == rowDown ? 10.0 : 0.0)}, 200.0 - i * 20, 26, kBar);
    pieces::IconButton(svg, o + Pt{496, 0}, {112, 112, 36, 10}, kSunflower, pieces::PencilIcon,
                       1.25, false);
  }
  pieces::IconButton(svg, {56, 1040}, {608, 112, 40, 10}, kMint, pieces::PlusIcon, 1.3, addDown);
}

void EditorPage(Svg& svg, bool saveDown) {
  ListTop(svg, true);
  ToolButton(svg, {576, 24}, kLilac, SaveIcon, saveDown);
  pieces::FieldFrame(svg, {56, 480}, 608, 104, false);
  pieces::TextBars(svg, {96, 520}, 180, 28, kInk.Mix(kCream, 0.3));
  for (int i = 0; i < 3; ++i) {
    const Pt o{56, 610.0 + i * 120};
    pieces::FieldFrame(svg, o, 480, 96, i == 2);
    pieces::TextBars(svg, o + Pt{36, 36}, 150.0 - i * 30, 26, kInk.Mix(kCream, 0.3));
    pieces::IconButton(svg, o + Pt{512, 0}, {96, 96, 32, 10}, kCoral, pieces::MinusIcon, 1.1,
                       false);
  }
  // The caret in the focused field.
  svg.Segment({188, 866}, {188, 898}, Line(kSky.Mix(kInk, 0.4), 5));
  pieces::IconButton(svg, {56, 980}, {608, 104, 38, 10}, kMint, pieces::PlusIcon, 1.2, false);
}

// --- page 4: play -----------------------------------------------------------------------------

void PlayPage(Svg& svg, int step) {
  // Step 0 is ready to throw, 1 is the dart in flight and 2 is the dart landed with the answer
  // showing.
  BackButton(svg);
  const Pt wheel{360, 560};
  svg.Circle(wheel, 300, Fill(kSunflower, 0.25));
  pieces::DartWheel(svg, wheel, 230, step == 1 ? 24 : 0);
  if (step == 1) {
    // Spin lines round the wheel.
    for (int i = 0; i < 3; ++i) {
      PathD arc;
      // The arcs start at 200, 320 and 440 degrees and each covers 0.7 radians, about 40 degrees.
      // Their radius of 268 lies between the wheel's 230 and the pale disc's 300.
      const double a0 = (200 + i * 120) * kPi / 180, a1 = a0 + 0.7;
      arc.M(wheel + Pt{std::cos(a0), std::sin(a0)} * 268)
          .A(268, 268, 0, false, true, wheel + Pt{std::cos(a1), std::sin(a1)} * 268);
      svg.Path(arc, Line(kCoral, 10, 0.8));
    }
  }
  const Character& lumo = Characters()[0];
  Pose p = costume::DartHolder(lumo);
  if (step == 1) {
    // Just thrown: the arm follows through, the hand is empty.
    p.arms = {lumo.restArms + 10, 150};
    // Replaces the whole front drawing of the dart-holding pose, so the hat has to be drawn again
    // here.
    p.front = [](Svg& svg, const Rig& rig) { costume::ConeHat(svg, rig.top, kCoral, kSunflower); };
  }
  if (step == 2) {
    // Starts afresh from the portrait, dropping everything the dart-holding pose had set.
    p = PortraitPose(lumo);
    p.eyes = Eyes::Happy;
    p.arms = {150, 150};
    p.mouthOpen = 0.8;
  }
  PlaceMascot(svg, lumo, p, {540, 1160}, 0.85);
  if (step >= 1) {
    // The dart in flight, then stuck in a sector.
    const Pt tip = step == 1 ? Pt{300, 820} : wheel + Pt{60, -70};
    const double angle = step == 1 ? -120 : -140;
    svg.Begin("translate(" + Num(tip.x) + " " + Num(tip.y) + ") scale(1.2)");
    // The group's origin is the tip, so the dart is set back 62 along its own direction. At -120
    // degrees the offset is about (31, 54), down and to the right, towards the thrower.
    costume::Dart(svg, Pt{std::cos(angle * kPi / 180), std::sin(angle * kPi / 180)} * -62, angle);
    svg.End();
    if (step == 1) {
      // Speed lines behind the tail.
      const Pt back{0.5, 0.87}, side{-0.87, 0.5};
      for (int i = -1; i <= 1; ++i) {
        // The middle line starts 190 behind the tip and the outer two 210, spread 26 to either
        // side.
        const Pt a = tip + back * (190 + 20 * std::abs(i)) + side * (i * 26.0);
        svg.Segment(a, a + back * 90, Line(kSky, 9, 0.85));
      }
    }
  }
  if (step == 2) {
    // The answer card over the wheel.
    svg.Path(RoundRectPath(170, 170, 380, 190, 40), FillLine(kPaper, OutlineOf(kSunflower), 8));
    svg.Path(RoundRectPath(186, 186, 348, 158, 30), Line(kSunflower, 4));
    pieces::TextBars(svg, {250, 244}, 220, 40, kCoral);
    Celebrate(svg, {360, 265}, 230);
  }
}

// The order within a page sets the frame numbers in Teach, so inserting a scene renumbers the
// later ones of that page.
std::vector<Scene> Scenes() {
  using P = Pt;
  return {
      // Page 1: browse with next, then confirm.
      {0, [](Svg& s) { CharacterPage(s, 0, false, false, false); },
       [](Svg& s) {
         // The extra (18, 28) is added after scaling, so it is in picture units: the lifted hand
         // waits below and to the right of where it presses in the next scene.
         pieces::Hand(s, OnScreen(P{620, 560}) + P{18, 28}, 0.9, false);
       }},
      {0, [](Svg& s) { CharacterPage(s, 1, true, false, false); },
       [](Svg& s) {
         pieces::Hand(s, OnScreen(P{616, 566}), 0.9, true);
       }},
      {0, [](Svg& s) { CharacterPage(s, 1, false, true, true); },
       [](Svg& s) {
         pieces::Hand(s, OnScreen(P{420, 1170}), 0.8, true, -40);
         // Only the centre goes through OnScreen; the radius of 112 is already in picture units,
         // about 193 on the page.
         Celebrate(s, OnScreen(P{360, 660}), 112);
       }},
      // Page 2: tap a game.
      {1, [](Svg& s) { GamePage(s, -1); },
       [](Svg& s) {
         pieces::Hand(s, OnScreen(P{190, 470}) + P{14, 22}, 0.9, false);
       }},
      {1, [](Svg& s) { GamePage(s, 0); },
       [](Svg& s) {
         pieces::Hand(s, OnScreen(P{190, 480}), 0.9, true);
       }},
      // Page 3: tap a list to play it, or add one, fill it and save.
      {2, [](Svg& s) { ChooserPage(s, 0, false); },
       [](Svg& s) {
         pieces::Hand(s, OnScreen(P{330, 546}), 0.9, true);
       }},
      {2, [](Svg& s) { ChooserPage(s, -1, true); },
       [](Svg& s) {
         pieces::Hand(s, OnScreen(P{380, 1096}), 0.9, true);
       }},
      {2, [](Svg& s) { EditorPage(s, true); },
       [](Svg& s) {
         pieces::Hand(s, OnScreen(P{640, 96}), 0.9, true, -40);
       }},
      // Page 4: tap to throw, watch it land, read the answer.
      {3, [](Svg& s) { PlayPage(s, 0); },
       [](Svg& s) {
         pieces::Hand(s, OnScreen(P{260, 980}) + P{16, 24}, 0.9, false);
       }},
      {3, [](Svg& s) { PlayPage(s, 1); },
       [](Svg& s) {
         pieces::Hand(s, OnScreen(P{250, 990}), 0.9, true);
       }},
      {3, [](Svg& s) { PlayPage(s, 2); }, nullptr},
  };
}

}  // namespace

std::vector<Asset> Teach() {
  const std::string pack = "TEACH";
  std::vector<Asset> out;
  auto add = [&out, &pack](const std::string& name, std::string svg) {
    AddSprite(out, pack, name, std::move(svg));
  };
  std::vector<int> perPage(kPages, 0);
  for (const Scene& s : Scenes()) {
    // Takes the count before raising it, so each page's frames start at 0: the third scene of page
    // index 3 is named Teach/Page4_02.
    const int index = perPage[static_cast<std::size_t>(s.page)]++;
    std::string name = "Teach/Page" + std::to_string(s.page + 1) + "_" + (index < 10 ? "0" : "") +
                       std::to_string(index);
    add(std::move(name), Draw(s));
  }
  return out;
}

}  // namespace artgen::packs
