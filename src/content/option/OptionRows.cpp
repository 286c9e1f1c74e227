/*
 * Builds the two row templates of the option page, one for the chooser's lists and one for the
 * editor's options. Each builder makes a root node of fixed size, puts the row's component on it,
 * creates the widgets as children and stores their pointers in the component. Parts that depend on
 * the row's data are created here too and start hidden, so showing them later is only a matter of
 * switching nodes on. A chooser row also carries a second component with the faces of the recently
 * removed section, so one template serves several kinds of row.
 */
#include "content/Kit.h"
#include "content/option/OptionArt.h"
#include "content/option/OptionPack.h"
#include "content/option/OptionParts.h"
#include "pages/option/CustomListUI.h"
#include "pages/option/CustomOptionBtn.h"

namespace content {

namespace {
// A chooser row: the list's button with the name right of its tab, the small button beside.
constexpr engine::Vec2 kListRowSize{600, 112};
// Within the row's -300 to 300 the list button spans -300 to 180 and the small button 188 to 300,
// which leaves a gap of 8 between them.
constexpr engine::Vec2 kListButtonPos{-60, 0};
constexpr engine::Vec2 kListButtonSize{480, 112};
// Inside the list button: the name alone, or above the last result with the history button
// at the right end.
constexpr engine::Vec2 kListNamePos{30, 0};
constexpr engine::Vec2 kListNameSize{360, 90};
// Raising the name keeps its left edge, since 30 - 360 / 2 and 6 - 312 / 2 are both -150. Its
// right end moves from 210 to 162 to make room for the history button.
constexpr engine::Vec2 kListNameRaisedPos{6, 21};
constexpr engine::Vec2 kListNameRaisedSize{312, 60};
constexpr engine::Vec2 kLastResultPos{6, -17};
constexpr engine::Vec2 kLastResultSize{312, 36};
constexpr int kLastResultFont = 22;
// On the row: the history button over the list button's end; the unplayable mark there, or
// as a badge on the history button's corner.
constexpr engine::Vec2 kHistoryPos{136, 0};
// These places count from the row's centre, while the name counts from the list button's centre at
// -60, so add 60 to compare them. The history button spans 104 to 168 on the row, which is 164 to
// 228 inside the list button, 2 past the raised name's end at 162.
constexpr engine::Vec2 kHistorySize{64, 64};
constexpr engine::Vec2 kMarkPos{140, 0};
constexpr engine::Vec2 kMarkSize{60, 60};
// The history button's upper right corner is at 136 + 32 = 168 across and 32 up, and the badge is
// centred close to it. Moving the history button means moving the badge as well.
constexpr engine::Vec2 kMarkBadgePos{164, 30};
constexpr engine::Vec2 kMarkBadgeSize{38, 38};
constexpr engine::Vec2 kSmallPos{244, 0};
constexpr engine::Vec2 kSmallSize{112, 112};
constexpr int kListFont = 34;
// The recently removed section's faces, over the whole row.
constexpr engine::Vec2 kSectionTitlePos{-96, 2};
// The title ends at -96 + 100 = 4 and the hint starts at 150 - 130 = 20, so the two boxes stay 16
// apart.
constexpr engine::Vec2 kSectionTitleSize{200, 70};
constexpr engine::Vec2 kSectionHintPos{150, 2};
constexpr engine::Vec2 kSectionHintSize{260, 60};
constexpr engine::Vec2 kRemovedNamePos{-44, 22};
// The name's box goes down to 22 - 23 = -1 and the time's box below it starts at -17 + 15 = -2, so
// they stack without overlapping.
constexpr engine::Vec2 kRemovedNameSize{440, 46};
constexpr engine::Vec2 kRemovedWhenPos{-44, -17};
constexpr engine::Vec2 kRemovedWhenSize{440, 30};
constexpr int kSectionTitleFont = 32;
constexpr int kSectionSmallFont = 24;
// A chooser row's no-repeat badge, on the corner of the list button's tab.
constexpr engine::Vec2 kNoRepeatBadgePos{-232, -27};
constexpr engine::Vec2 kNoRepeatBadgeSize{42, 42};
// An editor row: the option's field, its weight stepper (down, the weight over its chance, up)
// and its remove button.
constexpr engine::Vec2 kOptionRowSize{600, 96};
constexpr engine::Vec2 kFieldPos{-133, 0};
// From left to right the field takes -296 to 30, the down button 36 to 88, the weight 88 to 152
// and the up button 152 to 204. The weight's box fills exactly the space between its two buttons.
constexpr engine::Vec2 kFieldSize{326, 96};
constexpr engine::Vec2 kWeightDownPos{62, 0};
constexpr engine::Vec2 kWeightUpPos{178, 0};
constexpr engine::Vec2 kWeightButtonSize{52, 52};
constexpr engine::Vec2 kWeightTextPos{120, 12};
// The weight covers -8 to 32 and the chance -36 to -8, so the boxes meet at -8; a larger font for
// one takes room from the other.
constexpr engine::Vec2 kWeightTextSize{64, 40};
constexpr engine::Vec2 kChanceTextPos{120, -22};
constexpr engine::Vec2 kChanceTextSize{64, 28};
constexpr int kWeightFont = 28;
constexpr int kChanceFont = 20;
constexpr engine::Vec2 kRemovePos{254, 0};
constexpr engine::Vec2 kRemoveSize{96, 96};
constexpr int kFieldFont = 32;
}  // namespace

// Children are created in drawing order, back to front, so moving a block changes what covers
// what. The texts inside the list button are its children and move and hide with it, while the
// history button, mark and badge hang on the root and have to be switched separately.
engine::Node* BuildCustomListRow(engine::Node& parent) {
  engine::World& world = parent.GetWorld();
  engine::Node* root = MakeNode(parent, "CustomListUI", Place::Center({0, 0}, kListRowSize));
  auto* row = root->AddComponent<CustomListUI>();
  row->m_ListButton = MakeButton(
      *root, "ListButton", Place::Center(kListButtonPos, kListButtonSize),
      OptionSprite(world, OptionArt::LIST_ROW), OptionSprite(world, OptionArt::LIST_ROW_PRESSED));
  row->m_ListButtonText =
      MakeText(row->m_ListButton->GetNode(), "Text", Place::Center(kListNamePos, kListNameSize), "",
               kListFont, kInk, engine::TextAnchor::MiddleLeft);
  row->m_ListButtonText->SetHorizontalOverflow(engine::HorizontalWrap::Overflow);
  // Both layouts are handed over as position and size, so the row can switch between them without
  // knowing the numbers. The widgets are created in the "alone" layout, which matches a row whose
  // last result and history button are still hidden.
  row->m_NameAlone = {kListNamePos, kListNameSize};
  row->m_NameRaised = {kListNameRaisedPos, kListNameRaisedSize};
  row->m_MarkAlone = {kMarkPos, kMarkSize};
  row->m_MarkBadge = {kMarkBadgePos, kMarkBadgeSize};
  row->m_LastResultText = MakeText(row->m_ListButton->GetNode(), "LastResult",
                                   Place::Center(kLastResultPos, kLastResultSize), "",
                                   kLastResultFont, kInkSoft, engine::TextAnchor::MiddleLeft);
  row->m_LastResultText->SetHorizontalOverflow(engine::HorizontalWrap::Overflow);
  row->m_LastResultText->GetNode().SetActive(false);
  row->m_HistoryButton = MakeButton(
      *root, "HistoryButton", Place::Center(kHistoryPos, kHistorySize),
      OptionSprite(world, OptionArt::HISTORY), OptionSprite(world, OptionArt::HISTORY_PRESSED));
  row->m_HistoryButton->GetNode().SetActive(false);
  // After the history button, so a badge on it is drawn on top.
  row->m_UnplayableMark = MakeImage(*root, "Unplayable", Place::Center(kMarkPos, kMarkSize),
                                    OptionSprite(world, OptionArt::LIST_UNPLAYABLE));
  // The mark may lie over the history button or the list button, so it lets touches through to
  // whichever is under it.
  row->m_UnplayableMark->SetRaycastTarget(false);
  row->m_UnplayableMark->GetNode().SetActive(false);
  row->m_NoRepeatBadge =
      MakeImage(*root, "NoRepeatBadge", Place::Center(kNoRepeatBadgePos, kNoRepeatBadgeSize),
                OptionSprite(world, OptionArt::NO_REPEAT_BADGE));
  // The badge overlaps the corner of the list button and must not take that button's touches.
  row->m_NoRepeatBadge->SetRaycastTarget(false);
  row->m_NoRepeatBadge->GetNode().SetActive(false);
  row->m_EditorButton = MakeButton(*root, "EditButton", Place::Center(kSmallPos, kSmallSize),
                                   OptionSprite(world, OptionArt::EDIT_LIST),
                                   OptionSprite(world, OptionArt::EDIT_LIST_PRESSED));
  // Shares its place with the edit button, and both are left active here. Until one of them is
  // hidden, this one lies on top because it is created later.
  row->m_RemoveButton = MakeButton(*root, "RemoveButton", Place::Center(kSmallPos, kSmallSize),
                                   OptionSprite(world, OptionArt::REMOVE_LIST),
                                   OptionSprite(world, OptionArt::REMOVE_LIST_PRESSED));

  // A second component on the same root, for rows that stand for the removed section instead of a
  // list.
  auto* face = root->AddComponent<RemovedListRow>();
  engine::Image* title = MakeImage(*root, "RemovedTitle", Place::Center({0, 0}, kListRowSize),
                                   OptionSprite(world, OptionArt::REMOVED_HEADER));
  title->SetRaycastTarget(false);
  face->m_TitleFace = &title->GetNode();
  face->m_TitleText =
      MakeText(*face->m_TitleFace, "Text", Place::Center(kSectionTitlePos, kSectionTitleSize), "",
               kSectionTitleFont, kInk, engine::TextAnchor::MiddleLeft);
  face->m_HintText =
      MakeText(*face->m_TitleFace, "Hint", Place::Center(kSectionHintPos, kSectionHintSize), "",
               kSectionSmallFont, kInkFaint, engine::TextAnchor::MiddleRight);
  // One line each, shrunk where a language's words are longer than the header has room for.
  for (engine::Text* line : {face->m_TitleText, face->m_HintText}) {
    line->SetHorizontalOverflow(engine::HorizontalWrap::Overflow);
    line->SetFitMinSize(kLeastReadableFont);
  }
  // The whole row is one button here. Its size equals the row's and its centre is the row's, so
  // the places of its two texts can be read as row coordinates.
  face->m_RestoreButton = MakeButton(*root, "RestoreButton", Place::Center({0, 0}, kListRowSize),
                                     OptionSprite(world, OptionArt::REMOVED_ROW),
                                     OptionSprite(world, OptionArt::REMOVED_ROW_PRESSED));
  face->m_NameText = MakeText(face->m_RestoreButton->GetNode(), "Text",
                              Place::Center(kRemovedNamePos, kRemovedNameSize), "", kListFont, kInk,
                              engine::TextAnchor::MiddleLeft);
  face->m_NameText->SetHorizontalOverflow(engine::HorizontalWrap::Overflow);
  face->m_WhenText = MakeText(face->m_RestoreButton->GetNode(), "When",
                              Place::Center(kRemovedWhenPos, kRemovedWhenSize), "",
                              kSectionSmallFont, kInkFaint, engine::TextAnchor::MiddleLeft);
  // Both faces cover the full row and come after the ordinary widgets, so they would lie over them
  // if left active. Their texts are children and are hidden along with them.
  face->m_TitleFace->SetActive(false);
  face->m_RestoreButton->GetNode().SetActive(false);
  // Lets the list row reach the other component directly, without searching the node for it.
  row->m_SectionFace = face;
  return root;
}

// Makes the editor's row. Apart from the field, which MakeField assembles with its text and
// placeholder, the widgets hang directly on the root and so are placed from the row's centre.
engine::Node* BuildCustomOptionRow(engine::Node& parent) {
  engine::World& world = parent.GetWorld();
  engine::Node* root = MakeNode(parent, "CustomOptionBtn", Place::Center({0, 0}, kOptionRowSize));
  auto* row = root->AddComponent<CustomOptionBtn>();
  // MakeField insets the text by 28 on the left and right and by 16 in height altogether, so this
  // 326 by 96 field leaves 270 by 80 for the words.
  auto fieldParts =
      MakeField<CustomInputField>(*root, "Field", Place::Center(kFieldPos, kFieldSize),
                                  OptionSprite(world, OptionArt::OPTION_FIELD),
                                  OptionSprite(world, OptionArt::OPTION_FIELD_FOCUSED), kFieldFont);
  row->m_InputField = fieldParts.field;
  row->m_InputFieldPlaceholder = fieldParts.placeholder;
  row->m_WeightDown =
      MakeButton(*root, "WeightDown", Place::Center(kWeightDownPos, kWeightButtonSize),
                 OptionSprite(world, OptionArt::WEIGHT_DOWN),
                 OptionSprite(world, OptionArt::WEIGHT_DOWN_PRESSED));
  // Down starts hidden while up starts shown, so whoever fills the row must switch this one on
  // when it is wanted.
  row->m_WeightDown->GetNode().SetActive(false);
  row->m_WeightUp = MakeButton(*root, "WeightUp", Place::Center(kWeightUpPos, kWeightButtonSize),
                               OptionSprite(world, OptionArt::WEIGHT_UP),
                               OptionSprite(world, OptionArt::WEIGHT_UP_PRESSED));
  row->m_WeightText = MakeText(*root, "Weight", Place::Center(kWeightTextPos, kWeightTextSize), "",
                               kWeightFont, kInk);
  row->m_ChanceText = MakeText(*root, "Chance", Place::Center(kChanceTextPos, kChanceTextSize), "",
                               kChanceFont, kInkSoft);
  row->m_RemoveButton = MakeButton(*root, "RemoveButton", Place::Center(kRemovePos, kRemoveSize),
                                   OptionSprite(world, OptionArt::REMOVE_OPTION),
                                   OptionSprite(world, OptionArt::REMOVE_OPTION_PRESSED));
  return root;
}

}  // namespace content
