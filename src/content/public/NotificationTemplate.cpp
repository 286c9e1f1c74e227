/*
 * Builds the notification overlay as one node tree and hands its widgets to a single
 * NotificationView. Three siblings hang under a stretched root: the announcement panel, the text
 * prompt and the toast. Each is filled first and switched off at the end, so the overlay starts
 * with nothing shown. The layout calls on the view come only after the announcement's widgets are
 * stored in it.
 */
#include "content/Kit.h"
#include "content/public/PublicParts.h"
#include "core/ConstClass.h"
#include "engine/Assets.h"
#include "engine/InputField.h"
#include "game/framework/NotificationView.h"

namespace content {

namespace {
// The toast sits above the toolbar area at the bottom of the screen.
constexpr engine::Vec2 kToastPos{0, 200};
constexpr engine::Vec2 kToastSize{560, 120};
constexpr int kToastFont = 30;
const char* kToastKey = "UI_BackAgainToQuit";
constexpr int kResultFont = 40;
constexpr float kTextMargin = 20;
constexpr engine::Vec2 kPromptSize{600, 360};
constexpr engine::Vec2 kFieldSize{520, 88};
constexpr int kPromptFont = 32;

// The InputUI component sits on the panel node itself, so switching that one node off hides the
// background, field and button together.
void BuildPrompt(View::NotificationView& view, engine::Node& root) {
  engine::World& world = root.GetWorld();
  auto* panel = MakeImage(root, "InputUI", Place::Center({0, 120}, kPromptSize),
                          PublicSprite(world, "Dialog_panel"), engine::Color::White());
  auto* prompt = panel->GetNode().AddComponent<InputUI>();
  engine::Node* fieldNode = MakeNode(panel->GetNode(), "Input", Place::Center({0, 50}, kFieldSize));
  fieldNode->AddComponent<engine::Image>()->SetColor(engine::Color::Hex("#FFFFFF"));
  // The anchors span the field's bottom edge, so a width of 0 adds nothing to the field's own 520
  // and leaves a strip 4 high.
  MakeImage(*fieldNode, "Underline", Place{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 4}}, nullptr,
            engine::Color::Hex("#B49CFF"))
      ->SetRaycastTarget(false);
  auto* field = fieldNode->AddComponent<engine::InputField>();
  auto* text = MakeText(*fieldNode, "Text", Place::Stretch(), "", kPromptFont,
                        engine::Color::Hex("#4A3B52"));
  // Same colour as the typed text but with alpha 73 hex, 115 of 255, so about 45 % opaque.
  auto* placeholder = MakeText(*fieldNode, "Placeholder", Place::Stretch(), "", kPromptFont,
                               engine::Color::Hex("#4A3B5273"));
  field->SetTextComponent(text);
  field->SetPlaceholder(placeholder);
  prompt->m_Input = field;
  prompt->m_InputPlaceholder = placeholder;
  // Measured from the panel's centre, the button covers -139 to -41 and the field 6 to 94, which
  // leaves a gap of 47 between them.
  prompt->m_ConfirmButton =
      MakeButton(panel->GetNode(), "Confirm", Place::Center({0, -90}, {280, 98}),
                 PublicSprite(world, "Button"), PublicSprite(world, "Button_pressed"));
  MakeKeyedText(prompt->m_ConfirmButton->GetNode(), "Text", Place::Stretch(), "UI_Confirm",
                kPromptFont, engine::Color::Hex("#4A3B52"));
  panel->GetNode().SetActive(false);
  view.m_InputUI = prompt;
}
}  // namespace

engine::Node* BuildNotification(engine::Node& parent) {
  engine::World& world = parent.GetWorld();
  engine::Node* root = MakeNode(parent, "Notification", Place::Stretch());
  auto* view = root->AddComponent<View::NotificationView>();

  // The announcement: bubble with the result text, the character below it, and the holder
  // for what a game moves in; the panel itself takes no touches.
  engine::Node* panel = MakeNode(*root, "Panel", Place::Stretch());
  view->m_Panel = panel;
  view->m_Talk = MakeImage(*panel, "Talk", Place::Center({0, 0}, {560, 300}),
                           PublicSprite(world, "SpeechBubble"));
  auto* result =
      MakeNode(view->m_Talk->GetNode(), "ResultText", Place::Stretch())->AddComponent<TextFont>();
  result->SetFontSize(kResultFont);
  result->SetFitMinSize(kLeastReadableFont);
  result->SetColor(engine::Color::Hex("#4A3B52"));
  result->SetAlignment(engine::TextAnchor::MiddleCenter);
  result->SetRaycastTarget(false);
  view->m_ResultText = result;
  view->m_Character = MakeImage(*panel, "Character", Place::Center({0, -200}, {300, 300}),
                                PublicSprite(world, "Character_picLumo"));
  view->m_Special = MakeNode(*panel, "Special", Place::Stretch());
  // Neither picture takes touches. The native size replaces the sizes given above only when a
  // sprite was found; without one the 560 x 300 and 300 x 300 boxes stay.
  for (engine::Image* img : {view->m_Talk, view->m_Character}) {
    img->SetRaycastTarget(false);
    if (img->GetSprite()) img->SetNativeSize();
  }
  // Comes after the loop, since SetNativeSize may still change the bubble and the character.
  view->SetTextRect(kTextMargin, kTextMargin, kTextMargin, kTextMargin);
  view->KeepInitialLayout();
  panel->SetActive(false);

  BuildPrompt(*view, *root);

  std::shared_ptr<engine::Sprite> toastPic = PublicSprite(world, "Toast");
  // With a picture the white tint keeps its own colours; without one the toast is a plain dark
  // box, alpha E6 hex or about 90 %.
  auto* toast = MakeImage(*root, "Toast", Place::At({0.5f, 0}, kToastPos, kToastSize), toastPic,
                          toastPic ? engine::Color::White() : engine::Color::Hex("#4A3B52E6"));
  toast->SetRaycastTarget(false);
  view->m_Toast = toast;
  view->m_ToastText = MakeKeyedText(toast->GetNode(), "Text", Place::Stretch(), kToastKey,
                                    kToastFont, engine::Color::Hex("#FFF6E5"));
  toast->GetNode().SetActive(false);
  return root;
}

}  // namespace content
