// The character page: previous, next and confirm buttons, the name plate, the podium and
// the title ribbon. The mascots' loops are the idle frames of the pack "Public".
#include "Packs.h"
#include "Pieces.h"

namespace artgen::packs {

using namespace palette;

namespace {

std::string Arrow(bool right, bool pressed) {
  Svg svg(136, 136);
  pieces::IconButton(svg, {0, 0}, {136, 136, 44, 12}, kSky,
                     right ? pieces::RightArrowIcon : pieces::LeftArrowIcon, 1.25, pressed);
  return svg.Finish();
}

std::string Confirm(bool pressed) {
  Svg svg(360, 128);
  pieces::IconButton(svg, {0, 0}, {360, 128, 48, 12}, kMint, pieces::CheckIcon, 1.4, pressed);
  return svg.Finish();
}

}  // namespace

std::vector<kit::Sprite> ChooseCharacter() {
  std::vector<kit::Sprite> out;
  out.push_back({"Btn_Previous", Arrow(false, false)});
  out.push_back({"Btn_Previous_pressed", Arrow(false, true)});
  out.push_back({"Btn_Next", Arrow(true, false)});
  out.push_back({"Btn_Next_pressed", Arrow(true, true)});
  out.push_back({"Btn_Confirm", Confirm(false)});
  out.push_back({"Btn_Confirm_pressed", Confirm(true)});
  out.push_back({"Name_plate", pieces::Picture(440, 112, [](Svg& s) {
                   pieces::NamePlate(s, {0, 0}, 440, 112);
                 })});
  out.push_back({"Stage", pieces::Picture(520, 190, [](Svg& s) {
                   pieces::Stage(s, {0, 0}, 520, 190);
                 })});
  out.push_back({"Title_ribbon", pieces::TitleRibbon(kCoral)});
  return out;
}

std::vector<kit::Sprite> Portraits() {
  std::vector<kit::Sprite> out;
  for (const Character& who : Characters()) {
    out.push_back({"Character_pic" + who.key, MascotSvg(who, PortraitPose(who))});
  }
  return out;
}

}  // namespace artgen::packs
