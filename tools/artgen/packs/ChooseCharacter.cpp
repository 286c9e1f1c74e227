// The character page: previous, next and confirm buttons, the name plate, the podium and
// the title ribbon. The mascots' loops are the idle frames of the pack "Public".
#include "Packs.h"
#include "Pieces.h"

namespace artgen::packs {

using namespace palette;

namespace {

std::string Arrow(bool right, bool pressed) {
  Svg svg(136, 136);
  // Both directions share box, colour and icon scale, so the two buttons differ only in the icon.
  pieces::IconButton(svg, {0, 0}, {136, 136, 44, 12}, kSky,
                     right ? pieces::RightArrowIcon : pieces::LeftArrowIcon, 1.25, pressed);
  return svg.Finish();
}

std::string Confirm(bool pressed) {
  // The canvas is the same for both states, so swapping the pictures does not change the button's
  // size.
  Svg svg(360, 128);
  pieces::IconButton(svg, {0, 0}, {360, 128, 48, 12}, kMint, pieces::CheckIcon, 1.4, pressed);
  return svg.Finish();
}

// A globe in cream: the outline, a meridian and two parallels.
void GlobeIcon(Svg& svg, Pt c, Color line, double s) {
  const double r = 21 * s;
  svg.Circle(c, r, FillLine(kCream, line, 4.5 * s));
  svg.Ellipse(c, r * 0.45, r, Line(line, 3.5 * s));
  svg.Segment(c + Pt{-r, 0}, c + Pt{r, 0}, Line(line, 3.5 * s));
  for (double y : {-0.52, 0.52}) {
    const double half = r * 0.85;
    svg.Segment(c + Pt{-half, r * y}, c + Pt{half, r * y}, Line(line, 3 * s));
  }
}

// The language switch: a lilac pill, the globe at its left end, room for the language's name.
std::string LanguageSwitch(bool pressed) {
  Svg svg(160, 84);
  const Pt c = LippedButtonAt(svg, {0, 0}, {160, 84, 34, 8}, kLilac, pressed);
  GlobeIcon(svg, {c.x - 48, c.y}, OutlineOf(kLilac), 0.9);
  return svg.Finish();
}

}  // namespace

std::vector<Asset> ChooseCharacter() {
  const std::string pack = "ChooseCharacter";
  std::vector<Asset> out;
  AddSprite(out, pack, "Btn_Previous", Arrow(false, false));
  AddSprite(out, pack, "Btn_Previous_pressed", Arrow(false, true));
  AddSprite(out, pack, "Btn_Next", Arrow(true, false));
  AddSprite(out, pack, "Btn_Next_pressed", Arrow(true, true));
  AddSprite(out, pack, "Btn_Confirm", Confirm(false));
  AddSprite(out, pack, "Btn_Confirm_pressed", Confirm(true));
  AddSprite(out, pack, "Name_plate", pieces::Picture(440, 112, [](Svg& s) {
              pieces::NamePlate(s, {0, 0}, 440, 112);
            }));
  AddSprite(out, pack, "Stage", pieces::Picture(520, 190, [](Svg& s) {
              pieces::Stage(s, {0, 0}, 520, 190);
            }));
  AddSprite(out, pack, "Title_ribbon", pieces::TitleRibbon(kCoral));
  AddSprite(out, pack, "Btn_Language", LanguageSwitch(false));
  AddSprite(out, pack, "Btn_Language_pressed", LanguageSwitch(true));
  return out;
}

// Appends to the caller's list under the caller's pack name, so several packs can carry the same
// portraits. The key goes into the name unchanged: "Lumo" gives "Character_picLumo", and renaming
// a key renames its picture.
void AddPortraits(std::vector<Asset>& out, const std::string& pack) {
  for (const Character& who : Characters()) {
    AddSprite(out, pack, "Character_pic" + who.key, MascotSvg(who, PortraitPose(who)));
  }
}

}  // namespace artgen::packs
