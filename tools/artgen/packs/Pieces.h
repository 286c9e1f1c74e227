// Pieces shared by the pre-game pages and the tutorial's little scenes of them: icons,
// a pointing hand, the six game vignettes, page chrome.
#pragma once

#include <string>

#include "../GameArt.h"
#include "../Shapes.h"

namespace artgen::pieces {

// Icons in cream with `line` as their outline, centred on c, about 56 px across at size 1.
void ArrowIcon(Svg& svg, Pt c, Color line, bool right, double size = 1);
void LeftArrowIcon(Svg& svg, Pt c, Color line, double size = 1);
void RightArrowIcon(Svg& svg, Pt c, Color line, double size = 1);
void CheckIcon(Svg& svg, Pt c, Color line, double size = 1);
void PlusIcon(Svg& svg, Pt c, Color line, double size = 1);
void CrossIcon(Svg& svg, Pt c, Color line, double size = 1);
void MinusIcon(Svg& svg, Pt c, Color line, double size = 1);
void PencilIcon(Svg& svg, Pt c, Color line, double size = 1);
void TrashIcon(Svg& svg, Pt c, Color line, double size = 1);

// A pointing hand whose fingertip is at `tip`; `pressing` adds tap rings.
void Hand(Svg& svg, Pt tip, double scale, bool pressing, double angle = -18);
// A soft swipe arrow from `from` to `to`.
void SwipeArrow(Svg& svg, Pt from, Pt to, Color c);

// A game's little picture of its page (its art's vignette) in a w x h window whose top left
// is `o` (rounded corners; nothing drawn outside it).
void GameVignette(Svg& svg, const GameArt& game, Pt o, double w, double h);
// The six games' vignettes, drawn on a 300 x 200 grid; each game's art names its own.
void DartScene(Svg& svg);
void LotteryScene(Svg& svg);
void LampScene(Svg& svg);
void ReelsScene(Svg& svg);
void DiscScene(Svg& svg);
void HorseScene(Svg& svg);
// The fairground wheel of the dart game, radius r, turned by `rotation` degrees.
void DartWheel(Svg& svg, Pt c, double r, double rotation);

// A ribbon banner for a page title (text is the app's), w x h from its top left.
void Ribbon(Svg& svg, Pt o, double w, double h, Color fill);
// A rounded text-field frame: white inside, an inset shadow line; focused draws a sky ring.
void FieldFrame(Svg& svg, Pt o, double w, double h, bool focused);
// A rounded board with a soft inner panel, for lists and dialogs.
void Board(Svg& svg, Pt o, double w, double h, Color rim);

// A whole picture of w x h drawn by `draw(svg)`.
template <typename Draw>
std::string Picture(int w, int h, Draw draw) {
  Svg svg(w, h);
  draw(svg);
  return svg.Finish();
}
// The pages' title ribbon, 600 x 150, room for the title's text.
std::string TitleRibbon(Color fill);
// The same ribbon drawn at another size, so a page can show it at its own size.
std::string TitleRibbon(Color fill, int w, int h);

// Page widgets at an offset, so the pages' own pictures and the tutorial's scenes of those
// pages are the same drawing.
using IconDraw = void (*)(Svg&, Pt, Color, double);
// A lipped button with an icon in the middle of its face.
void IconButton(Svg& svg, Pt o, ButtonBox box, Color fill, IconDraw icon, double iconSize,
                bool pressed);
// A game's card: the vignette over a band left for the game's name.
void GameCard(Svg& svg, Pt o, double w, double h, const GameArt& game, bool pressed);
// A plate for a name or a short label.
void NamePlate(Svg& svg, Pt o, double w, double h);
// The round podium a mascot stands on.
void Stage(Svg& svg, Pt o, double w, double h);
// The round frame behind the chosen mascot's picture.
void MascotFrame(Svg& svg, Pt o, double size);
// A list row: a paper button with a coloured tab; `tint` picks the tab colour.
void ListRow(Svg& svg, Pt o, double w, double h, Color tint, bool pressed);
// Grey bars standing in for a line of text in the tutorial's scenes.
void TextBars(Svg& svg, Pt o, double w, double h, Color c);
// A speech bubble with its tail on the left, centred vertically.
void SideBubble(Svg& svg, Pt o, double w, double h);

}  // namespace artgen::pieces
