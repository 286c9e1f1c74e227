/*
 * Builds the SVG pictures that game packs share, coloured by the caller. Each button is drawn
 * twice, plain and pressed, and returned as named sprites, with the pressed one under the same
 * name plus "_light". Button decoration is placed from the point DrawLipped returns, not from the
 * canvas centre, so face and marks stay together in both states.
 */
#include "GameKit.h"

#include "../Palette.h"

namespace artgen::packs {

using namespace palette;

namespace {

// Only Confetti uses the index, wrapping it over four colours; Bulbs and Stars take their colour
// from the trim.
void Corner(Svg& svg, Pt p, Color trim, Ornament o, int i) {
  switch (o) {
    case Ornament::Bulbs:
      svg.Circle(p, 5, FillLine(kCream, trim.Mix(kInk, 0.3), 2));
      break;
    case Ornament::Confetti: {
      const Color bits[] = {kCoral, kSky, kMint, kLilac};
      svg.Circle(p, 4.5, Fill(bits[i % 4]));
      break;
    }
    case Ornament::Stars:
      kit::DrawSparkle(svg, p, 8, trim);
      break;
  }
}

std::string ToolButton(const Mood& m, Color fill, kit::ToolIcon icon, bool pressed) {
  Svg svg(120, 120);
  const Pt c = kit::DrawLipped(svg, 120, 120, 36, 10, fill, pressed);
  svg.Path(RoundRectPath(c.x - 45, c.y - 40, 90, 80, 26), Line(m.trim, 3, 0.55));
  int i = 0;
  // These offsets lie close to the trim line's rounded corners: the arc centre is at (19, 14), so
  // (38, 33) is about 26.9 from it against a radius of 26.
  for (Pt k : {Pt{-38, -33}, Pt{38, -33}, Pt{38, 33}, Pt{-38, 33}}) {
    Corner(svg, c + k, m.trim, m.ornament, i++);
  }
  kit::DrawToolIcon(svg, icon, c, OutlineOf(fill));
  return svg.Finish();
}

void Check(Svg& svg, Pt c, Color line) {
  PathD d;
  d.M(c + Pt{-30, 2}).L(c + Pt{-8, 22}).L(c + Pt{32, -20});
  DoubleStroke(svg, d.Str(), kCream, line, 16, 5);
}

std::string ConfirmButton(Color fill, Color trim, bool pressed) {
  Svg svg(320, 112);
  const Pt c = kit::DrawLipped(svg, 320, 112, 40, 10, fill, pressed);
  for (int side : {-1, 1}) {
    // The larger sparkle goes down first, leaving a dark rim around the smaller one.
    kit::DrawSparkle(svg, c + Pt{side * 104.0, -4}, 17, OutlineOf(fill));
    kit::DrawSparkle(svg, c + Pt{side * 104.0, -4}, 12, trim);
  }
  Check(svg, c, OutlineOf(fill));
  return svg.Finish();
}

}  // namespace

std::vector<kit::Sprite> GameToolbar(const Mood& m) {
  std::vector<kit::Sprite> out;
  struct Tool {
    const char* name;
    Color fill;
    kit::ToolIcon icon;
  };
  for (const Tool& t : {Tool{"Again_button", m.again, kit::ToolIcon::Again},
                        Tool{"Back_button", m.home, kit::ToolIcon::Home},
                        Tool{"Share_button", m.share, kit::ToolIcon::Share}}) {
    out.push_back({t.name, ToolButton(m, t.fill, t.icon, false)});
    out.push_back({std::string(t.name) + "_light", ToolButton(m, t.fill, t.icon, true)});
  }
  return out;
}

// Already contains the toolbar, so a pack adding both lists would repeat those names.
std::vector<kit::Sprite> GameButtons(const Mood& m) {
  std::vector<kit::Sprite> out = GameToolbar(m);
  out.push_back({"Game_button01", ConfirmButton(m.confirm, m.trim, false)});
  out.push_back({"Game_button01_light", ConfirmButton(m.confirm, m.trim, true)});
  return out;
}

std::string SpeechFrame(Color paper, Color border, Color trim) {
  Svg svg(560, 300);
  std::vector<Pt> pts{{8, 8}, {552, 8}, {552, 228}, {322, 228}, {280, 292}, {250, 228}, {8, 228}};
  // Radii match the points by index; 12, 6, 12 round the tail, whose tip is at x 280, half of 560.
  std::vector<double> radii{60, 60, 60, 12, 6, 12, 60};
  svg.Path(RoundPolygonPath(pts, radii), FillLine(paper, border, kOutline + 2));
  svg.Path(RoundRectPath(22, 22, 516, 192, 46), Line(trim, 4, 0.8));
  kit::DrawHighlight(svg, {96, 40}, 44, 9, -6);
  for (Pt p : {Pt{30, 30}, Pt{530, 30}, Pt{530, 206}, Pt{30, 206}}) {
    kit::DrawSparkle(svg, p, 11, trim);
  }
  return svg.Finish();
}

void PuffCloud(Svg& svg, const std::vector<Puff>& puffs, Color fill, Color line, double outline) {
  // Merging these loops would let a later puff's outline cut across an earlier fill.
  for (const Puff& p : puffs) svg.Circle(p.at, p.r + outline, Fill(line));
  for (const Puff& p : puffs) svg.Circle(p.at, p.r, Fill(fill));
}

}  // namespace artgen::packs
