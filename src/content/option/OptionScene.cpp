/*
 * Builds the option page's scene: one canvas with a chooser panel and an editor panel that fill
 * the same space, the mascot with its speech, and two questions laid over the page. The helpers
 * each assemble one composite piece and return the component or node that the page needs.
 * BuildOptionScene calls them in drawing order, back to front, and finally adds OpitionUI to the
 * canvas and hands it the pointers. The chooser starts visible and the editor hidden. Both panels
 * share the mascot, which therefore hangs beside them and not inside either.
 */
#include "content/Kit.h"
#include "content/option/OptionArt.h"
#include "content/option/OptionPack.h"
#include "content/option/OptionParts.h"
#include "core/Enums.h"
#include "engine/LayoutGroup.h"
#include "engine/RectMask.h"
#include "pages/option/BouncingWindow.h"
#include "pages/option/LeavePrompt.h"
#include "pages/option/OpitionUI.h"
#include "ui/DynamicScrollVerticalManager.h"

namespace content {

namespace {
// Between the toolbar's back and save buttons.
constexpr engine::Vec2 kTitlePos{0, 566};
// The ribbon spans 511 to 621 in height, and the mascot and speech below it end at 492.
constexpr engine::Vec2 kTitleSize{440, 110};
constexpr engine::Vec2 kTitleTextPos{0, 8};
constexpr int kTitleFont = 40;
// The mascot and its speech, shared by both panels.
constexpr engine::Vec2 kCharacterPos{-236, 392};
constexpr engine::Vec2 kCharacterSize{200, 200};
constexpr engine::Vec2 kSpeechPos{104, 392};
// The mascot ends at -236 + 100 = -136 and the speech starts at 104 - 230 = -126. Both have the
// same height and centre line, so they stand side by side with a gap of 10.
constexpr engine::Vec2 kSpeechSize{460, 200};
constexpr engine::Vec2 kSpeechTextPos{22, 4};
constexpr engine::Vec2 kSpeechTextSize{396, 160};
constexpr int kSpeechFont = 28;
// Chooser: the board with five rows of 112 + 8.
constexpr engine::Vec2 kChooserBoardPos{0, -40};
constexpr engine::Vec2 kChooserBoardSize{672, 700};
// Five rows need 5 * 112 + 4 * 8 = 592, which fits in 600. The width of 620 leaves 10 on each side
// of a 600 wide row.
constexpr engine::Vec2 kChooserViewSize{620, 600};
constexpr float kListSpacing = 8;
constexpr engine::Vec2 kAddListPos{-64, -472};
// The button spans -300 to 172 and the mode button 190 to 310, so they share the line under the
// board with 18 between them.
constexpr engine::Vec2 kAddListSize{472, 112};
// Button labels start right of the plus and end inside the button's rim.
constexpr engine::Vec2 kAddListLabelPos{130, 0};
// The label spans 40 to 220 from the button's centre and so ends 16 before the button's edge at
// 236.
constexpr engine::Vec2 kAddListLabelSize{180, 90};
constexpr engine::Vec2 kModePos{250, -472};
constexpr engine::Vec2 kModeSize{120, 120};
// Editor: name field, the board with five rows of 96 + 8, the add button.
constexpr engine::Vec2 kNamePos{0, 226};
constexpr engine::Vec2 kNameSize{600, 104};
constexpr int kNameFont = 36;
// The list's settings line between the name and the board: the no-repeat switch with its
// label on the left, the round again on the right.
constexpr engine::Vec2 kNoRepeatLabelPos{-214, 147};
// The label ends at -214 + 75 = -139 and the switch starts at -80 - 50 = -130. The label is
// aligned right, so its words stay next to the switch however short they are.
constexpr engine::Vec2 kNoRepeatLabelSize{150, 52};
constexpr engine::Vec2 kNoRepeatSwitchPos{-80, 147};
constexpr engine::Vec2 kNoRepeatSwitchSize{100, 52};
constexpr engine::Vec2 kRestartRoundPos{194, 147};
constexpr engine::Vec2 kRestartRoundSize{200, 56};
constexpr engine::Vec2 kRestartRoundLabelPos{24, 3};
constexpr engine::Vec2 kRestartRoundLabelSize{136, 44};
constexpr int kSettingFont = 26;
// Five rows still show whole but for the last one's lower edge.
constexpr engine::Vec2 kEditorBoardPos{0, -160};
constexpr engine::Vec2 kEditorBoardSize{672, 560};
// Five rows need 5 * 96 + 4 * 8 = 512, which is 32 more than the view. The first four and their
// gaps use 416, so 64 of the fifth row's 96 are visible before scrolling.
constexpr engine::Vec2 kEditorViewSize{620, 480};
constexpr float kOptionSpacing = 8;
constexpr engine::Vec2 kAddOptionPos{-100, -510};
// Add spans -300 to 100 and copy 116 to 300, so together they are as wide as an option row, with a
// gap of 16.
constexpr engine::Vec2 kAddOptionSize{400, 104};
constexpr engine::Vec2 kAddOptionLabelPos{120, 0};
constexpr engine::Vec2 kAddOptionLabelSize{136, 90};
constexpr engine::Vec2 kCopyListPos{208, -510};
constexpr engine::Vec2 kCopyListSize{184, 104};
constexpr int kButtonFont = 32;
// The remove confirmation (header 40..150 from its top).
constexpr engine::Vec2 kWindowSize{600, 460};
constexpr engine::Vec2 kWindowTitlePos{0, 104};
constexpr engine::Vec2 kWindowTextPos{0, 10};
constexpr engine::Vec2 kDeterminePos{-140, -140};
constexpr engine::Vec2 kCancelPos{140, -140};
// Centred at -140 and 140, the two buttons span -260 to -20 and 20 to 260, which keeps 40 between
// the opposite answers.
constexpr engine::Vec2 kWindowButtonSize{240, 112};
// The leave question sits below the mascot, whose speech asks it (header 40..150 from its top,
// the badge above its title).
constexpr engine::Vec2 kLeavePos{0, -150};
// Centred at -150, the window reaches up to 150 on the page. The mascot and its speech end at 292,
// so they stay clear of it.
constexpr engine::Vec2 kLeaveSize{600, 600};
constexpr engine::Vec2 kLeaveTitlePos{0, 170};
constexpr engine::Vec2 kLeaveQuestionPos{0, 100};
constexpr engine::Vec2 kLeaveQuestionSize{520, 90};
constexpr engine::Vec2 kLeaveAnswerSize{480, 104};
// This is the centre of the first answer, not its upper edge. Answers are 104 high, so a pitch of
// 114 leaves 10 between them: the centres are 8, -106 and -220, and the last one ends at -272,
// still inside the window's lower edge at -300.
constexpr float kLeaveAnswerTop = 8;
constexpr float kLeaveAnswerPitch = 114;
constexpr engine::Vec2 kLeaveLabelPos{36, 0};

// Both panels have their own ribbon from this helper and differ only in the text key. The ribbon
// takes no touches.
engine::Node* MakeTitle(engine::World& world, engine::Node& parent, const std::string& key) {
  engine::Image* ribbon = MakeImage(parent, "Title", Place::Center(kTitlePos, kTitleSize),
                                    OptionSprite(world, OptionArt::TITLE));
  ribbon->SetRaycastTarget(false);
  MakeKeyedText(ribbon->GetNode(), "Text", Place::Center(kTitleTextPos, kTitleSize), key,
                kTitleFont, engine::Color::Hex("#FFF6E5"));
  return &ribbon->GetNode();
}

// A recycling list on its board: viewport with mask, content anchored at the top.
View::DynamicScrollVerticalManager* MakeList(engine::Node& parent, const std::string& name,
                                             engine::Vec2 pos, engine::Vec2 size, float spacing) {
  engine::Node* viewport = MakeNode(parent, name, Place::Center(pos, size));
  viewport->AddComponent<engine::RectMask>();
  // The viewport takes drags that start between rows.
  MakeImage(*viewport, "Hit", Place::Stretch(), nullptr, engine::Color::Hex("#FFFFFF00"));
  // Anchors and pivot are all at the top centre, so the content hangs from the viewport's upper
  // edge and extends downwards when its height grows. It starts at the viewport's own size. Being
  // created after the hit image, it lies above it, and the image gets only the touches that no row
  // takes.
  engine::Node* content =
      MakeNode(*viewport, "Content", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {size.x, size.y}});
  auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetSpacing(spacing);
  layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
  auto* view = viewport->AddComponent<DynamicScrollViewVertical>();
  view->SetContent(content);
  view->SetLoop(false);  // a carousel of lists confuses
  // The manager and the scroll view must work on the same content node, so it is given to both.
  // The view is added first because the manager needs a pointer to it.
  auto* list = viewport->AddComponent<View::DynamicScrollVerticalManager>();
  list->SetScrollView(view);
  list->SetContent(content);
  return list;
}

// An empty label creates no text node at all, which lets the caller add a text of its own kind;
// the add-list button does so to get a keyed, left-aligned label. Otherwise the label's box is 40
// narrower than the button, for example 440 on a 480 wide answer.
CustomButton* MakeLabelledButton(engine::World& world, engine::Node& parent,
                                 const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                                 std::string_view picture, std::string_view pressed,
                                 const std::string& label, engine::Vec2 labelPos) {
  CustomButton* button = MakeButton(parent, name, Place::Center(pos, size),
                                    OptionSprite(world, picture), OptionSprite(world, pressed));
  if (!label.empty())
    MakeText(button->GetNode(), "Text", Place::Center(labelPos, {size.x - 40, size.y}), label,
             kButtonFont, engine::Color::Hex("#FFF6E5"));
  return button;
}

// Builds the question asked before a list is removed. The component sits on the shade and not on
// the window, so switching its node hides the dimming and the window together.
BouncingWindow* MakeBouncingWindow(engine::World& world, engine::Node& parent) {
  // The shade catches every touch while the question is open.
  engine::Image* shade = MakeImage(parent, "BouncingWindow", Place::Stretch(), nullptr,
                                   engine::Color::Hex("#4A3B5299"));
  auto* window = shade->GetNode().AddComponent<BouncingWindow>();
  engine::Image* panel = MakeImage(shade->GetNode(), "Window", Place::Center({0, 0}, kWindowSize),
                                   OptionSprite(world, OptionArt::BOUNCING_WINDOW));
  // These texts are given by key here, so the component only receives the two buttons.
  MakeKeyedText(panel->GetNode(), "Title", Place::Center(kWindowTitlePos, {520, 80}),
                "UI_RemoveList", 34, engine::Color::Hex("#FFF6E5"));
  MakeKeyedText(panel->GetNode(), "Text", Place::Center(kWindowTextPos, {520, 120}),
                "UI_RemoveListAsk", 34, kInk);
  window->determine = MakeButton(
      panel->GetNode(), "Determine", Place::Center(kDeterminePos, kWindowButtonSize),
      OptionSprite(world, OptionArt::DETERMINE), OptionSprite(world, OptionArt::DETERMINE_PRESSED));
  window->cancel = MakeButton(
      panel->GetNode(), "Cancel", Place::Center(kCancelPos, kWindowButtonSize),
      OptionSprite(world, OptionArt::CANCEL), OptionSprite(world, OptionArt::CANCEL_PRESSED));
  return window;
}

// Same build as the remove question, with the component on the shade. Here the title and question
// start empty and are handed to the component, which therefore has to be given its words before it
// is shown.
LeavePrompt* MakeLeavePrompt(engine::World& world, engine::Node& parent) {
  engine::Image* shade =
      MakeImage(parent, "LeavePrompt", Place::Stretch(), nullptr, engine::Color::Hex("#4A3B5299"));
  auto* prompt = shade->GetNode().AddComponent<LeavePrompt>();
  engine::Image* panel = MakeImage(shade->GetNode(), "Window", Place::Center(kLeavePos, kLeaveSize),
                                   OptionSprite(world, OptionArt::LEAVE_WINDOW));
  prompt->m_Title = MakeText(panel->GetNode(), "Title", Place::Center(kLeaveTitlePos, {520, 40}),
                             "", 30, engine::Color::Hex("#FFF6E5"));
  prompt->m_Question = MakeText(panel->GetNode(), "Question",
                                Place::Center(kLeaveQuestionPos, kLeaveQuestionSize), "", 30, kInk);
  struct Answer {
    const char* name;
    std::string_view picture, pressed;
    // Points at the prompt's own member, so the loop below can store each new button there. The
    // array itself is needed only while this function runs.
    engine::Button** field;
  };
  // The order here is the order on screen, from the top down. The name is used both for the node
  // and as the label's first text.
  const Answer answers[] = {
      {"Save", OptionArt::LEAVE_SAVE, OptionArt::LEAVE_SAVE_PRESSED, &prompt->m_Save},
      {"Discard", OptionArt::LEAVE_DISCARD, OptionArt::LEAVE_DISCARD_PRESSED, &prompt->m_Discard},
      {"Stay", OptionArt::LEAVE_STAY, OptionArt::LEAVE_STAY_PRESSED, &prompt->m_Stay},
  };
  float y = kLeaveAnswerTop;
  for (const Answer& a : answers) {
    *a.field = MakeLabelledButton(world, panel->GetNode(), a.name, {0, y}, kLeaveAnswerSize,
                                  a.picture, a.pressed, a.name, kLeaveLabelPos);
    // Upwards is positive, so each further answer is placed by subtracting the pitch.
    y -= kLeaveAnswerPitch;
  }
  return prompt;
}

}  // namespace

void BuildOptionScene(engine::World& world) {
  // Everything below hangs under this canvas, and the page component is added to it at the end.
  engine::Node* canvas = MakeCanvas(world, "Canvas_Option", 1);
  engine::Node* root = MakeNode(*canvas, "OptionPage", Place::Stretch());

  engine::Node* chooser = MakeNode(*root, "ChooseListPanel", Place::Stretch());
  MakeTitle(world, *chooser, "UI_ChooseList");
  // The board is a sibling behind the list, not its parent, so the list's mask doesn't clip the
  // board's rim. It takes no touches, and the list created next lies over it.
  MakeImage(*chooser, "Board", Place::Center(kChooserBoardPos, kChooserBoardSize),
            OptionSprite(world, OptionArt::CHOOSER_BOARD))
      ->SetRaycastTarget(false);
  auto* lists = MakeList(*chooser, "CustomList", kChooserBoardPos, kChooserViewSize, kListSpacing);
  // Made without a label, since the helper's label is plain text; the keyed one is added by the
  // next statement.
  CustomButton* addList =
      MakeLabelledButton(world, *chooser, "AddListButton", kAddListPos, kAddListSize,
                         OptionArt::ADD_LIST, OptionArt::ADD_LIST_PRESSED, "", {});
  engine::Text* addListLabel = MakeKeyedText(
      addList->GetNode(), "Text", Place::Center(kAddListLabelPos, kAddListLabelSize), "UI_AddList",
      kButtonFont, engine::Color::Hex("#FFF6E5"), engine::TextAnchor::MiddleLeft);
  // One line on the button: shrunk rather than broken.
  addListLabel->SetHorizontalOverflow(engine::HorizontalWrap::Overflow);
  CustomButton* modeRemove =
      MakeButton(*chooser, "ModeRemoveButton", Place::Center(kModePos, kModeSize),
                 OptionSprite(world, OptionArt::MODE_REMOVE),
                 OptionSprite(world, OptionArt::MODE_REMOVE_PRESSED));
  // Takes the same place as the remove-mode button, and neither is hidden here. The page gets both
  // pointers and has to show one at a time.
  CustomButton* modeEdit = MakeButton(
      *chooser, "ModeEditButton", Place::Center(kModePos, kModeSize),
      OptionSprite(world, OptionArt::MODE_EDIT), OptionSprite(world, OptionArt::MODE_EDIT_PRESSED));

  engine::Node* editor = MakeNode(*root, "EditorOptionsPanel", Place::Stretch());
  MakeTitle(world, *editor, "UI_EditList");
  // Returns the field together with its placeholder, because the page needs both. The inset leaves
  // 600 - 56 = 544 of the width for the name.
  auto name =
      MakeField<UIInputField>(*editor, "ListNameField", Place::Center(kNamePos, kNameSize),
                              OptionSprite(world, OptionArt::NAME_FIELD),
                              OptionSprite(world, OptionArt::NAME_FIELD_FOCUSED), kNameFont);
  engine::Text* noRepeatLabel =
      MakeText(*editor, "NoRepeatLabel", Place::Center(kNoRepeatLabelPos, kNoRepeatLabelSize), "",
               kSettingFont, kInk, engine::TextAnchor::MiddleRight);
  // Keeps the label on one line; the smallest font size set next limits how far it may shrink to
  // fit its 150 wide box.
  noRepeatLabel->SetHorizontalOverflow(engine::HorizontalWrap::Overflow);
  noRepeatLabel->SetFitMinSize(kLeastReadableFont);
  // Has no pressed picture. It starts with the off picture, and the page receives both the on and
  // the off picture further down to show the state.
  CustomButton* noRepeat =
      MakeButton(*editor, "NoRepeatSwitch", Place::Center(kNoRepeatSwitchPos, kNoRepeatSwitchSize),
                 OptionSprite(world, OptionArt::SWITCH_OFF), nullptr);
  CustomButton* restartRound =
      MakeButton(*editor, "RestartRoundButton", Place::Center(kRestartRoundPos, kRestartRoundSize),
                 OptionSprite(world, OptionArt::RESTART_ROUND),
                 OptionSprite(world, OptionArt::RESTART_ROUND_PRESSED));
  engine::Text* restartLabel = MakeText(
      restartRound->GetNode(), "Text", Place::Center(kRestartRoundLabelPos, kRestartRoundLabelSize),
      "", kSettingFont, engine::Color::Hex("#FFF6E5"));
  restartLabel->SetHorizontalOverflow(engine::HorizontalWrap::Overflow);
  restartLabel->SetFitMinSize(kLeastReadableFont);
  // Starts hidden, unlike the switch beside it. The label is a child of the button and is hidden
  // with it.
  restartRound->GetNode().SetActive(false);
  MakeImage(*editor, "Board", Place::Center(kEditorBoardPos, kEditorBoardSize),
            OptionSprite(world, OptionArt::EDITOR_BOARD))
      ->SetRaycastTarget(false);
  // The same kind of list as in the chooser, with the smaller view that makes room for the name
  // and the settings line above the board.
  auto* options =
      MakeList(*editor, "CustomOptionList", kEditorBoardPos, kEditorViewSize, kOptionSpacing);
  CustomButton* addOption =
      MakeButton(*editor, "AddOptionButton", Place::Center(kAddOptionPos, kAddOptionSize),
                 OptionSprite(world, OptionArt::ADD_OPTION),
                 OptionSprite(world, OptionArt::ADD_OPTION_PRESSED));
  engine::Text* addOptionLabel = MakeKeyedText(
      addOption->GetNode(), "Text", Place::Center(kAddOptionLabelPos, kAddOptionLabelSize),
      "UI_AddOption", kButtonFont, engine::Color::Hex("#FFF6E5"), engine::TextAnchor::MiddleLeft);
  // One line on the button: shrunk rather than broken.
  addOptionLabel->SetHorizontalOverflow(engine::HorizontalWrap::Overflow);
  CustomButton* copyList = MakeButton(
      *editor, "CopyListButton", Place::Center(kCopyListPos, kCopyListSize),
      OptionSprite(world, OptionArt::COPY_LIST), OptionSprite(world, OptionArt::COPY_LIST_PRESSED));
  engine::Text* copyLabel =
      MakeKeyedText(copyList->GetNode(), "Text", Place::Center({34, 0}, {100, 90}),
                    "Option_CopyList", kButtonFont, engine::Color::Hex("#FFF6E5"));
  // Chooser and editor cover the same area, so only one may be active. Hiding the panel node is
  // enough, as all the editor's widgets are under it.
  editor->SetActive(false);
  // Over both panels and under the mascot, so the mascot's speech stays clear above its shade.
  LeavePrompt* leave = MakeLeavePrompt(world, *root);

  engine::Image* character =
      MakeImage(*root, "Character", Place::Center(kCharacterPos, kCharacterSize),
                OptionSprite(world, "Character_picLumo"));
  // The mascot's box is square, so without this a picture of another shape would be stretched.
  character->SetPreserveAspect(true);
  // Mascot and speech lie above both panels and above the leave question's shade, so they must let
  // touches pass to what is behind them.
  character->SetRaycastTarget(false);
  engine::Image* speech = MakeImage(*root, "Speech", Place::Center(kSpeechPos, kSpeechSize),
                                    OptionSprite(world, OptionArt::SPEECH));
  speech->SetRaycastTarget(false);
  engine::Text* talk =
      MakeText(speech->GetNode(), "Talk", Place::Center(kSpeechTextPos, kSpeechTextSize), "",
               kSpeechFont, kInk);

  // Created last, so its shade also covers the mascot and the speech, unlike the leave question,
  // which goes beneath them.
  BouncingWindow* window = MakeBouncingWindow(world, *root);

  // The page only gets pointers to widgets that already exist. They all belong to nodes under its
  // own canvas, so a node removed from this tree must also be dropped from the page.
  auto* page = canvas->AddComponent<OpitionUI>();
  // The same value gives the scene its registered name in RegisterOptionPack.
  page->EPageSerializeField = EPage::CHOOSE_OPTION;
  page->m_ChooseListPanel = chooser;
  page->m_AddCustomListBtn = addList;
  page->m_CustomListDynamicScroll = lists;
  page->m_RemoveListBtn = modeRemove;
  page->m_EditorListBtn = modeEdit;
  page->m_EditorOptionsPanel = editor;
  // The field and its placeholder come from one MakeField call and belong together, so they have
  // to be replaced as a pair.
  page->m_EditorOptionListNameText = name.field;
  page->m_EditorOptionListNamePlaceholder = name.placeholder;
  page->m_AddCustomOptionBtn = addOption;
  page->m_NoRepeatSwitch = noRepeat;
  page->m_NoRepeatLabel = noRepeatLabel;
  // The page keeps these pictures itself because they are exchanged at run time. The off picture
  // is the one the switch was built with, so page and switch agree at the start.
  page->switchOnSprite_ = OptionSprite(world, OptionArt::SWITCH_ON);
  page->switchOffSprite_ = OptionSprite(world, OptionArt::SWITCH_OFF);
  page->m_RestartRoundBtn = restartRound;
  page->m_RestartRoundLabel = restartLabel;
  page->m_CopyListBtn = copyList;
  page->m_CopyListLabel = copyLabel;
  // The first is the picture the button already has. The page needs it as well, to return from the
  // disabled look.
  page->addOptionSprite_ = OptionSprite(world, OptionArt::ADD_OPTION);
  page->addOptionDisabledSprite_ = OptionSprite(world, OptionArt::ADD_OPTION_DISABLED);
  page->m_CustomOptionDynamicScroll = options;
  page->m_CharacterTalk = talk;
  page->m_Character = character;
  page->m_BouncingWindow = window;
  page->m_LeavePrompt = leave;
}

}  // namespace content
