// The option page: list rows with their edit and remove buttons, the mode toggles, the
// add buttons, option and name fields, the boards behind both lists, the speech bubble,
// the remove confirmation and its buttons, the history button and panel.
#include "../Lettering.h"
#include "Packs.h"
#include "Pieces.h"

namespace artgen::packs {

using namespace palette;

namespace {

const Color kDisabled = kCream.Mix(kInk, 0.28);

std::string Button(int w, int h, double radius, Color fill, pieces::IconDraw icon, double iconSize,
                   bool pressed) {
  return pieces::Picture(w, h, [&](Svg& s) {
    pieces::IconButton(s, {0, 0}, {1.0 * w, 1.0 * h, radius, 10}, fill, icon, iconSize, pressed);
  });
}

std::string Row(bool pressed) {
  return pieces::Picture(480, 112, [&](Svg& s) {
    pieces::ListRow(s, {0, 0}, 480, 112, kSky, pressed);
  });
}

std::string Field(int w, int h, bool focused) {
  return pieces::Picture(w, h, [&](Svg& s) { pieces::FieldFrame(s, {0, 0}, w, h, focused); });
}

// Drawn at the size the page shows it, so it is copied rather than scaled every frame.
std::string BoardPicture(Color rim, int h) {
  return pieces::Picture(672, h, [rim, h](Svg& s) { pieces::Board(s, {0, 0}, 672, h, rim); });
}

// The mark on a list the chosen game cannot play.
std::string Unplayable() {
  Svg svg(72, 72);
  svg.Circle({36, 36}, 30, FillLine(kSunflower, OutlineOf(kSunflower), kOutline));
  LetterStyle s{40, 11, kCream, OutlineOf(kSunflower), 3};
  Lettering(svg, "!", {36 - LetteringWidth("!", s) / 2, 54}, s);
  Highlight(svg, {24, 20}, 8, 4, -30, 0.6);
  return svg.Finish();
}

// A cream card of the whole picture below a 40-pixel margin (for a badge) with its shadow,
// a header band 110 high in the colour and the outline.
void HeaderCard(Svg& svg, double W, double H, Color colour) {
  const double in = kOutline / 2 + 1, w = W - 2 * in, top = 40, h = H - in - top;
  const double header = 110;
  svg.Path(RoundRectPath(in, top + 10, w, h - 10, 44), Fill(colour.Mix(kInk, 0.35)));
  svg.Path(RoundRectPath(in, top, w, h - 10, 44), Fill(kCream));
  svg.Path(RoundPolygonPath({{in, top}, {in + w, top}, {in + w, top + header}, {in, top + header}},
                            std::vector<double>{44, 44, 0, 0}),
           Fill(colour));
  svg.Segment({in, top + header}, {in + w, top + header}, Line(OutlineOf(colour), 4));
  svg.Path(RoundRectPath(in, top, w, h - 10, 44), Line(OutlineOf(colour), kOutline));
}

// Two sheets of paper, the front one with lines of text: the copy-out button's icon.
void CopyIcon(Svg& svg, Pt c, Color line, double s) {
  const double w = 30 * s, h = 38 * s, r = 6 * s, lw = 4.5 * s;
  svg.Path(RoundRectPath(c.x - w / 2 - 7 * s, c.y - h / 2 - 7 * s, w, h, r),
           FillLine(kCream.Mix(kSky, 0.35), line, lw));
  svg.Path(RoundRectPath(c.x - w / 2 + 7 * s, c.y - h / 2 + 7 * s, w, h, r),
           FillLine(kCream, line, lw));
  for (double y : {-6.0, 3.0, 12.0})
    svg.Segment(c + Pt{-2, y} * s, c + Pt{y > 10 ? 10.0 : 16.0, y} * s, Line(line, 3.5 * s));
}

// The copy-out button: the icon at its left, the page lays the label on the right.
std::string CopyButton(bool pressed) {
  return pieces::Picture(184, 104, [pressed](Svg& s) {
    const Pt c = LippedButtonAt(s, {0, 0}, {184, 104, 38, 10}, kLilac, pressed);
    CopyIcon(s, c + Pt{-46, 0}, OutlineOf(kLilac), 1.05);
  });
}

// The remove confirmation: a cream card with a coral header and a bin badge; the question
// and the two buttons are laid over it by the page.
std::string Bouncing() {
  Svg svg(600, 460);
  HeaderCard(svg, 600, 460, kCoral);
  Highlight(svg, {110, 68}, 60, 10, -4);
  svg.Circle({300, 58}, 54, FillLine(kCream, OutlineOf(kCoral), kOutline));
  pieces::TrashIcon(svg, {300, 60}, OutlineOf(kCoral), 1.3);
  for (Pt p : {Pt{80, 96}, Pt{520, 96}}) Sparkle(svg, p, 12, kCream);
  return svg.Finish();
}

// The question before unsaved edits are left: a cream card with a sunflower header and a
// pencil badge; the question and the answers are laid over it by the page.
std::string LeaveWindow() {
  Svg svg(600, 600);
  HeaderCard(svg, 600, 600, kSunflower);
  Highlight(svg, {110, 68}, 60, 10, -4);
  svg.Circle({300, 58}, 54, FillLine(kCream, OutlineOf(kSunflower), kOutline));
  pieces::PencilIcon(svg, {300, 60}, OutlineOf(kSunflower), 1.3);
  for (Pt p : {Pt{80, 96}, Pt{520, 96}}) Sparkle(svg, p, 12, kCream);
  return svg.Finish();
}

// One answer of the leave question: its sign on the left, the page's text beside it.
std::string LeaveAnswer(Color fill, pieces::IconDraw icon, bool pressed) {
  return pieces::Picture(480, 104, [&](Svg& s) {
    const Pt c = LippedButtonAt(s, {0, 0}, {480, 104, 38, 10}, fill, pressed);
    icon(s, c + Pt{-176, 0}, OutlineOf(fill), 1.0);
  });
}

// A clock face: the history's sign.
void ClockIcon(Svg& svg, Pt c, Color line, double s) {
  svg.Circle(c, 21 * s, FillLine(kCream, line, 5 * s));
  PathD hands;
  hands.M(c + Pt{0, -13} * s).L(c).L(c + Pt{10, 6} * s);
  svg.Path(hands.Str(), Line(line, 5 * s));
  svg.Circle(c, 3 * s, Fill(line));
}

// The history: a tall card with a sky header, a clock badge at its left and a plate for the
// list's name under the header; the texts and the close button are laid over it by the page.
std::string HistoryCard() {
  constexpr int W = 640, H = 1090;
  Svg svg(W, H);
  HeaderCard(svg, W, H, kSky);
  svg.Path(RoundRectPath(40, 168, W - 80, 56, 28), Fill(kSky, 0.18));
  Highlight(svg, {200, 66}, 70, 10, -4);
  svg.Circle({86, 60}, 50, FillLine(kCream, OutlineOf(kSky), kOutline));
  ClockIcon(svg, {86, 60}, OutlineOf(kSky), 1.5);
  for (Pt p : {Pt{170, 120}, Pt{590, 80}}) Sparkle(svg, p, 12, kCream);
  return svg.Finish();
}

// A turning-back arrow: three quarters of a circle, its head at the left end.
void RestoreIcon(Svg& svg, Pt c, Color line, double s) {
  // Wide and thin enough that the ring keeps an open middle at badge size.
  const double r = 19 * s;
  PathD d;
  d.M(c + Pt{-r, 0}).A(r, r, 0, true, true, c + Pt{0, r});
  IconStroke(svg, d, line, 8 * s);
  // A solid head reads better than a chevron at this size.
  const std::vector<Pt> head{c + Pt{-r, 15 * s}, c + Pt{-r - 11 * s, -2 * s},
                             c + Pt{-r + 11 * s, -2 * s}};
  svg.Polygon(head, FillLine(kCream, line, 4 * s));
}

// The title of the recently removed section: a pale strip with a clock badge on its left.
std::string RemovedHeader() {
  Svg svg(600, 112);
  const Color strip = kCream.Mix(kLilac, 0.22);
  svg.Path(RoundRectPath(8, 22, 584, 72, 36), FillLine(strip, OutlineOf(strip), 4));
  const Pt c{56, 58};
  svg.Circle(c, 30, FillLine(kLilac, OutlineOf(kLilac), 5));
  svg.Segment(c, c + Pt{0, -16}, Line(kCream, 6));
  svg.Segment(c, c + Pt{12, 6}, Line(kCream, 6));
  Highlight(svg, {150, 34}, 50, 5, -2, 0.7);
  return svg.Finish();
}

// A removed list: a faded card with the restore badge on the right.
std::string RemovedRow(bool pressed) {
  Svg svg(600, 112);
  const double dip = pressed ? 6 : 0;
  const Color card = pressed ? kCream.Mix(kLilac, 0.3) : kPaper.Mix(kLilac, 0.08);
  svg.Path(RoundRectPath(6, 14, 588, 88, 28), Fill(kCream.Mix(kInk, 0.18)));
  svg.Path(RoundRectPath(6, 6 + dip, 588, 88, 28), Fill(card));
  svg.Path(RoundRectPath(6, 6 + dip, 588, 88, 28), Line(kCream.Mix(kInk, 0.35), 4));
  const Pt badge{540, 50 + dip};
  svg.Circle(badge, 34, FillLine(kLilac, OutlineOf(kLilac), 5));
  RestoreIcon(svg, badge, OutlineOf(kLilac), 1.0);
  Highlight(svg, {90, 24 + dip}, 40, 5, -2, 0.8);
  return svg.Finish();
}

// A list that plays without repeats: a lilac badge with a round arrow around a "1" (each
// option once a round).
std::string NoRepeatBadge() {
  Svg svg(56, 56);
  const Pt c{28, 28};
  svg.Circle(c, 24, FillLine(kLilac, OutlineOf(kLilac), 4));
  RestoreIcon(svg, c, OutlineOf(kLilac), 0.8);
  LetterStyle s{18, 6, kCream, OutlineOf(kLilac), 2};
  Lettering(svg, "1", {c.x - LetteringWidth("1", s) / 2 + 1, c.y + 7}, s);
  Highlight(svg, {19, 14}, 6, 3, -30, 0.6);
  return svg.Finish();
}

// A weight stepper's button: small, so a thin lip.
std::string Stepper(pieces::IconDraw icon, bool pressed) {
  return pieces::Picture(52, 52, [&](Svg& s) {
    pieces::IconButton(s, {0, 0}, {52, 52, 16, 5}, kSunflower, icon, 0.6, pressed);
  });
}

// The no-repeat switch: a track with its knob at the right (on, mint with a check) or the
// left (off, pale).
std::string Switch(bool on) {
  constexpr double W = 100, H = 52;
  Svg svg(100, 52);
  const Color track = on ? kMint : kCream.Mix(kInk, 0.16);
  svg.Path(RoundRectPath(4, 8, W - 8, H - 12, (H - 12) / 2), Fill(track.Mix(kInk, 0.3)));
  svg.Path(RoundRectPath(4, 4, W - 8, H - 12, (H - 12) / 2), FillLine(track, OutlineOf(track), 4));
  const Pt knob{on ? W - 28 : 28, 24};
  svg.Circle(knob, 18, FillLine(kCream, OutlineOf(track), 4));
  if (on) pieces::CheckIcon(svg, knob, OutlineOf(kMint), 0.5);
  Highlight(svg, {knob.x - 7, knob.y - 9}, 7, 3, -30, 0.7);
  return svg.Finish();
}

// The offer to start a round again: a lilac button with the round arrow at its left.
std::string RestartRound(bool pressed) {
  return pieces::Picture(200, 56, [&](Svg& s) {
    const Pt c = LippedButtonAt(s, {0, 0}, {200, 56, 22, 7}, kLilac, pressed);
    RestoreIcon(s, {34, c.y}, OutlineOf(kLilac), 0.7);
  });
}

}  // namespace

std::vector<Asset> Option() {
  const std::string pack = "Option";
  std::vector<Asset> out;
  auto add = [&out, &pack](const std::string& name, std::string svg) {
    AddSprite(out, pack, name, std::move(svg));
  };
  auto pair = [&add](const std::string& name, auto draw) {
    add(name, draw(false));
    add(name + "_pressed", draw(true));
  };
  // Chooser rows and their small buttons.
  pair("List_row", Row);
  add("List_unplayable", Unplayable());
  // The recently removed section at the chooser's end.
  add("Removed_header", RemovedHeader());
  pair("List_row_removed", RemovedRow);
  pair("Btn_EditList",
       [](bool p) { return Button(112, 112, 36, kSunflower, pieces::PencilIcon, 1.25, p); });
  pair("Btn_RemoveList",
       [](bool p) { return Button(112, 112, 36, kCoral, pieces::TrashIcon, 1.1, p); });
  pair("Btn_AddList", [](bool p) { return Button(472, 112, 40, kMint, pieces::PlusIcon, 1.3, p); });
  // The mode toggles: the one shown switches to the other mode.
  pair("Btn_ModeRemove",
       [](bool p) { return Button(120, 120, 36, kCoral, pieces::TrashIcon, 1.15, p); });
  pair("Btn_ModeEdit",
       [](bool p) { return Button(120, 120, 36, kSunflower, pieces::PencilIcon, 1.3, p); });
  // Editor rows.
  add("Option_field", Field(326, 96, false));
  add("Option_field_focused", Field(326, 96, true));
  // The weight stepper on an option row, the no-repeat switch and the round again.
  pair("Btn_WeightDown", [](bool p) { return Stepper(pieces::MinusIcon, p); });
  pair("Btn_WeightUp", [](bool p) { return Stepper(pieces::PlusIcon, p); });
  add("Switch_on", Switch(true));
  add("Switch_off", Switch(false));
  pair("Btn_RestartRound", RestartRound);
  add("Badge_NoRepeat", NoRepeatBadge());
  pair("Btn_RemoveOption",
       [](bool p) { return Button(96, 96, 32, kCoral, pieces::MinusIcon, 1.1, p); });
  // The add button shares its line with the copy-out button.
  pair("Btn_AddOption",
       [](bool p) { return Button(400, 104, 38, kMint, pieces::PlusIcon, 1.2, p); });
  add("Btn_AddOption_disabled", Button(400, 104, 38, kDisabled, pieces::PlusIcon, 1.2, true));
  pair("Btn_CopyList", CopyButton);
  add("Name_field", Field(600, 104, false));
  add("Name_field_focused", Field(600, 104, true));
  // Page furniture.
  add("Board_chooser", BoardPicture(kMint, 700));
  add("Board_editor", BoardPicture(kSky, 540));
  add("Speech_left", pieces::Picture(460, 200, [](Svg& s) {
        pieces::SideBubble(s, {0, 0}, 460, 200);
      }));
  add("Title_ribbon", pieces::TitleRibbon(kMint, 440, 110));
  // The remove confirmation.
  add("BouncingWindow", Bouncing());
  pair("Btn_Determine",
       [](bool p) { return Button(240, 112, 40, kMint, pieces::CheckIcon, 1.1, p); });
  pair("Btn_Cancel",
       [](bool p) { return Button(240, 112, 40, kCoral, pieces::CrossIcon, 1.1, p); });
  // The history.
  pair("Btn_History", [](bool p) { return Button(64, 64, 22, kSky, ClockIcon, 0.9, p); });
  add("History_panel", HistoryCard());
  // The leave question.
  add("Leave_window", LeaveWindow());
  pair("Btn_LeaveSave", [](bool p) { return LeaveAnswer(kMint, pieces::CheckIcon, p); });
  pair("Btn_LeaveDiscard", [](bool p) { return LeaveAnswer(kCoral, pieces::TrashIcon, p); });
  pair("Btn_LeaveStay", [](bool p) { return LeaveAnswer(kSky, pieces::PencilIcon, p); });
  AddPortraits(out, pack);
  return out;
}

}  // namespace artgen::packs
