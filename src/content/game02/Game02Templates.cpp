/*
 * Builds the node trees of the lottery page: two list panels, the machine with its ball and host,
 * the mask, the buttons, and the row and warning templates. RegisterTemplates hands the builders
 * to the assets under the lottery pack, and a builder makes its nodes under the given parent and
 * returns the root. Positions and sizes come from the layout header and pictures from Pic, while
 * MakeImgTxt and MakeList build the pieces that several templates share. Roots and parts take
 * their names from Game02View where it has one, so a renamed string there changes the trees too.
 */
#include <algorithm>

#include "content/Kit.h"
#include "content/game02/Game02Art.h"
#include "content/game02/Game02Layout.h"
#include "engine/InputField.h"
#include "engine/LayoutGroup.h"
#include "engine/RectMask.h"
#include "game/minigames/lottery/Game02View.h"
#include "game/minigames/lottery/LotteryNames.h"
#include "ui/DynamicScrollVerticalManager.h"

namespace content::game02 {

namespace {

using Names = Game::Game02View::TemplateNames;
using Parts = Game::Game02View::PartNames;

const engine::Color kInk = engine::Color::Hex("#4A3B52");

// Looks the picture up when a template is built, through the world the parent belongs to. Without
// assets or without the pack it returns null, and the builders pass that on as an image with no
// sprite.
std::shared_ptr<engine::Sprite> Pic(engine::Node& parent, std::string_view name) {
  engine::Assets* assets = parent.GetWorld().GetAssets();
  engine::Pack* pack = assets ? assets->FindPack(minigames::lottery::kPack) : nullptr;
  return pack ? pack->FindSprite(std::string(name)) : nullptr;
}

// A picture with a label over it, the label inset from the picture's edges.
Game::ImgTxt* MakeImgTxt(engine::Node& parent, const std::string& name, const Place& place,
                         std::string_view picture, int font, engine::Vec2 inset) {
  engine::Image* image = MakeImage(parent, name, place, Pic(parent, picture));
  // Neither the picture nor its label takes presses, so they go to whatever lies behind.
  image->SetRaycastTarget(false);
  auto* view = image->GetNode().AddComponent<Game::ImgTxt>();
  engine::Node* label = MakeNode(image->GetNode(), "Text", Place::Stretch());
  // The label is stretched over the picture, so its insets are positive at the lower left and
  // negative at the upper right. A row of 600 x 88 with inset {28, 6} leaves 544 x 76 for the
  // text.
  label->Transform().SetOffsetMin({inset.x, inset.y});
  label->Transform().SetOffsetMax({-inset.x, -inset.y});
  auto* text = label->AddComponent<TextFont>();
  text->SetFontSize(font);
  // The smaller of the two, so the lower limit for fitting can't exceed the font size itself.
  text->SetFitMinSize(std::min(font, kLeastReadableFont));
  text->SetColor(kInk);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  view->m_Image = image;
  view->m_Text = text;
  // One white entry as the default; BuildRow replaces it with its two colours.
  view->m_ArrColor = {engine::Color::White()};
  return view;
}

engine::Node* BuildRow(engine::Node& parent) {
  Game::ImgTxt* row = MakeImgTxt(parent, kRowTemplate, Place::Center({0, 0}, kRowSize), Art::ROW,
                                 kRowFont, {28, 6});
  // Replaces the centring that MakeImgTxt has just set.
  row->m_Text->SetAlignment(engine::TextAnchor::MiddleLeft);
  // Alternating rows: warm cream and soft lilac.
  row->m_ArrColor = {engine::Color::Hex("#FFF1D6"), engine::Color::Hex("#E9E0FF")};
  return &row->GetNode();
}

// A recycling list (not a carousel) in its viewport, which masks the buffer rows.
void MakeList(engine::Node& parent, engine::Vec2 pos, engine::Vec2 size) {
  // Both panels name their list the same, so a lookup by this part name has to start from the
  // right panel.
  engine::Node* viewport = MakeNode(parent, Parts::LIST, Place::Center(pos, size));
  viewport->AddComponent<engine::RectMask>();
  // Takes drags that start between rows.
  MakeImage(*viewport, "Hit", Place::Stretch(), nullptr, engine::Color::Hex("#FFFFFF00"));
  // Hangs from the top centre of the viewport, so rows start at the top edge.
  engine::Node* content =
      MakeNode(*viewport, "Content", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, size});
  auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
  // With rows of 88 the pitch is 96: the welcome list, 576 high, shows six rows, and the result
  // list, 672 high, shows seven.
  layout->SetSpacing(kRowSpacing);
  layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
  auto* view = viewport->AddComponent<DynamicScrollViewVertical>();
  view->SetContent(content);
  view->SetLoop(false);
  // The scroll view and its manager are given the same content node; a change to one has to be
  // made to the other.
  auto* list = viewport->AddComponent<View::DynamicScrollVerticalManager>();
  list->SetScrollView(view);
  list->SetContent(content);
}

engine::Node* BuildLotteryList(engine::Node& parent) {
  engine::Image* panel =
      MakeImage(parent, Names::LOTTERY_LIST, Place::Center(kPanelPos, kPanelSize),
                Pic(parent, Art::LIST_PANEL));
  engine::Node& root = panel->GetNode();
  // Has to come before the hint: the list's viewport is the first child, which puts the hint
  // second.
  MakeList(root, kListPos, kListSize);
  // The hint is the panel's second child.
  engine::Image* hint = MakeImage(root, Parts::HINT, Place::Center(kHintPos, kHintSize),
                                  Pic(parent, "Lottery_hint_0"));
  hint->SetRaycastTarget(false);
  engine::Image* box =
      MakeImage(root, Parts::INPUT, Place::Center(kInputPos, kInputSize), Pic(parent, Art::INPUT));
  auto* field = box->GetNode().AddComponent<engine::InputField>();
  engine::Node* textNode = MakeNode(box->GetNode(), "Text", Place::Stretch());
  // Leaves 272 x 88 of the 320 x 104 box. The placeholder below uses the same insets, so typed
  // text and prompt share one area.
  textNode->Transform().SetOffsetMin({24, 8});
  textNode->Transform().SetOffsetMax({-24, -8});
  auto* text = textNode->AddComponent<engine::Text>();
  text->SetFontSize(kInputFont);
  text->SetColor(kInk);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  field->SetTextComponent(text);
  field->SetCharacterLimit(12);
  // What to type, with the range (the page fills it in), while the box is empty.
  engine::Node* hintNode = MakeNode(box->GetNode(), "Placeholder", Place::Stretch());
  hintNode->Transform().SetOffsetMin({24, 8});
  hintNode->Transform().SetOffsetMax({-24, -8});
  auto* placeholder = hintNode->AddComponent<engine::Text>();
  placeholder->SetFontSize(kInputFont);
  // Only the placeholder may shrink, since its text carries the range and can be long; typed text
  // keeps its size.
  placeholder->SetFitMinSize(kLeastReadableFont);
  // The ink colour at half opacity, to tell the prompt from a typed number.
  placeholder->SetColor({kInk.r, kInk.g, kInk.b, 0.5f});
  placeholder->SetAlignment(engine::TextAnchor::MiddleCenter);
  placeholder->SetRaycastTarget(false);
  field->SetPlaceholder(placeholder);
  return &root;
}

engine::Node* BuildLotteryResult(engine::Node& parent) {
  engine::Image* panel =
      MakeImage(parent, Names::LOTTERY_RESULT, Place::Center(kPanelPos, kPanelSize),
                Pic(parent, Art::RESULT_PANEL));
  // This panel has no hint or input box, which leaves room for a list 96 higher than the welcome
  // one, one more row.
  MakeList(panel->GetNode(), kResultListPos, kResultListSize);
  // Starts hidden, like the ball, the speech bubble, the skip button and the warning; whoever uses
  // the template has to activate it.
  panel->GetNode().SetActive(false);
  return &panel->GetNode();
}

engine::Node* BuildMachine(engine::Node& parent) {
  // Starts with the first shooting frame, the machine at rest.
  engine::Image* m = MakeImage(parent, Names::LOTTERY, Place::Center(kMachinePos, kMachineSize),
                               Pic(parent, kShootFrames[0]));
  m->SetRaycastTarget(false);
  return &m->GetNode();
}

engine::Node* BuildBall(engine::Node& parent) {
  Game::ImgTxt* ball = MakeImgTxt(parent, Names::LOTTERY_BALL, Place::Center(kBallPos, kBallSize),
                                  Art::BALL, kBallFont, {30, 30});
  ball->GetNode().SetActive(false);
  return &ball->GetNode();
}

engine::Node* BuildCharacter(engine::Node& parent) {
  // No picture is set here, because the host's frames differ from character to character.
  engine::Image* c =
      MakeImage(parent, Names::CHARACTER, Place::Center(kCharacterPos, kCharacterSize), nullptr);
  c->SetPreserveAspect(true);
  c->SetRaycastTarget(false);
  // A child of the host, so it moves and hides with it. Its offset {150, 260} from {-190, -390}
  // puts the bubble's centre at {-40, -130} in the panel.
  Game::ImgTxt* talk = MakeImgTxt(c->GetNode(), Parts::TALK, Place::Center(kTalkPos, kTalkSize),
                                  Art::BUBBLE, kTalkFont, {40, 56});
  talk->GetNode().SetActive(false);
  return &c->GetNode();
}

engine::Node* BuildMask(engine::Node& parent) {
  // A tint over the whole parent in the ink colour; the last two digits, 59, are its alpha, 89 of
  // 255 or about 35%.
  engine::Image* mask = MakeImage(parent, Names::MaskGame02, Place::Stretch(), nullptr,
                                  engine::Color::Hex("#4A3B5259"));
  return &mask->GetNode();
}

engine::Node* BuildStart(engine::Node& parent) {
  CustomButton* b = MakeButton(parent, Names::LOTTERY_START, Place::Center(kStartPos, kStartSize),
                               Pic(parent, Art::START), Pic(parent, Art::START_LIGHT));
  return &b->GetNode();
}

engine::Node* BuildSkip(engine::Node& parent) {
  CustomButton* b = MakeButton(parent, Names::LOTTERY_SKIP, Place::Center(kSkipPos, kSkipSize),
                               Pic(parent, Art::SKIP), Pic(parent, Art::SKIP_LIGHT));
  b->GetNode().SetActive(false);
  return &b->GetNode();
}

engine::Node* BuildWarning(engine::Node& parent) {
  Game::ImgTxt* warm = MakeImgTxt(parent, kWarningTemplate, Place::Center({0, 0}, kWarningSize),
                                  Art::WARNING, kWarningFont, {150, 60});
  // Sits on the top right corner: the centre is 50 - 16 = 34 in from both edges, so the 100 wide
  // button sticks out by 16.
  MakeButton(warm->GetNode(), Parts::CLOSE,
             Place::At({1, 1}, {-kCloseSize.x / 2 + 16, -kCloseSize.y / 2 + 16}, kCloseSize),
             Pic(parent, Art::CLOSE), Pic(parent, Art::CLOSE_LIGHT));
  warm->GetNode().SetActive(false);
  return &warm->GetNode();
}

}  // namespace

// Passes the builders as functions and builds nothing here. The names must stay unique within the
// pack, as they are the keys the templates are asked for by.
void RegisterTemplates(engine::Assets& assets) {
  const char* pack = minigames::lottery::kPack;
  assets.RegisterTemplate(pack, kRowTemplate, BuildRow);
  assets.RegisterTemplate(pack, kWarningTemplate, BuildWarning);
  assets.RegisterTemplate(pack, Names::LOTTERY, BuildMachine);
  assets.RegisterTemplate(pack, Names::LOTTERY_BALL, BuildBall);
  assets.RegisterTemplate(pack, Names::CHARACTER, BuildCharacter);
  assets.RegisterTemplate(pack, Names::MaskGame02, BuildMask);
  assets.RegisterTemplate(pack, Names::LOTTERY_LIST, BuildLotteryList);
  assets.RegisterTemplate(pack, Names::LOTTERY_RESULT, BuildLotteryResult);
  assets.RegisterTemplate(pack, Names::LOTTERY_START, BuildStart);
  assets.RegisterTemplate(pack, Names::LOTTERY_SKIP, BuildSkip);
}

}  // namespace content::game02
