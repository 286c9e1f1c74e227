#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/CustomButton.h"
#include "core/Enums.h"
#include "core/ViewBehavior.h"
#include "core/Visit.h"
#include "engine/Asset.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "model/QuestionBank.h"
#include "pages/option/OptionNames.h"
#include "pages/option/RecentlyRemovedSection.h"
#include "ui/DynamicScrollVerticalManager.h"
#include "ui/UIInputField.h"

class CustomListUI;
class CustomOptionBtn;
class BouncingWindow;
class HistoryPanel;
class LeavePrompt;
namespace Model {
struct HistoryEntry;
struct ListSetting;
}  // namespace Model

// The option page: the list chooser and the list editor of the question bank that the chosen
// game uses, two panels of one scene.
class OpitionUI : public View::ViewBehavior {
 public:
  enum class ERemoveEditorList { Remove = 0, Editor = 1 };
  struct TemplateNames {
    static constexpr const char* CUSTOM_LIST_BUTTON = "CustomListUI";
    static constexpr const char* CUSTOM_OPTION_BUTTON = "CustomOptionBtn";
    static constexpr const char* HISTORY_PANEL = "HistoryPanel";
  };
  struct StringsName {
    static constexpr const char* INPUT_SET01 = "Input_set01";
    static constexpr const char* INPUT_SET02 = "Input_set02";
    static constexpr const char* WORD_SET01 = "Word_set01";
    static constexpr const char* CLICK_SAVA_DATA = "Click_Sava_Data";
  };

  // Scene wiring.
  engine::Node* m_ChooseListPanel = nullptr;
  CustomButton* m_AddCustomListBtn = nullptr;
  View::DynamicScrollVerticalManager* m_CustomListDynamicScroll = nullptr;
  CustomButton* m_RemoveListBtn = nullptr;
  CustomButton* m_EditorListBtn = nullptr;
  engine::Node* m_EditorOptionsPanel = nullptr;
  UIInputField* m_EditorOptionListNameText = nullptr;
  engine::Text* m_EditorOptionListNamePlaceholder = nullptr;
  CustomButton* m_AddCustomOptionBtn = nullptr;
  CustomButton* m_CopyListBtn = nullptr;
  engine::Text* m_CopyListLabel = nullptr;
  std::shared_ptr<engine::Sprite> addOptionSprite_;
  std::shared_ptr<engine::Sprite> addOptionDisabledSprite_;
  View::DynamicScrollVerticalManager* m_CustomOptionDynamicScroll = nullptr;
  engine::Text* m_CharacterTalk = nullptr;
  engine::Image* m_Character = nullptr;
  BouncingWindow* m_BouncingWindow = nullptr;
  // Asked before the editor is left with edits not saved.
  LeavePrompt* m_LeavePrompt = nullptr;
  // Made from its template the first time a history is shown.
  HistoryPanel* m_HistoryPanel = nullptr;
  // The editor's no-repeat switch (its picture shows on or off) and the offer to start the
  // round again (shown while a round is under way).
  CustomButton* m_NoRepeatSwitch = nullptr;
  engine::Text* m_NoRepeatLabel = nullptr;
  std::shared_ptr<engine::Sprite> switchOnSprite_;
  std::shared_ptr<engine::Sprite> switchOffSprite_;
  CustomButton* m_RestartRoundBtn = nullptr;
  engine::Text* m_RestartRoundLabel = nullptr;

  // Run time.
  std::vector<std::string> m_ListCustomListNames;
  std::vector<CustomListUI*> m_ListCustomListUI;
  std::shared_ptr<engine::Template> m_CustomListBtnTemplate;
  int m_iCurrentListIndex = 0;
  bool m_bIsAddNewestList = false;
  ERemoveEditorList m_ERemoveEditor = ERemoveEditorList::Editor;
  std::shared_ptr<engine::Template> m_CustomOptionTemplate;
  std::vector<std::string> m_ListCustomOptionNames;
  std::vector<CustomOptionBtn*> m_ListCustomOptionBtn;
  int m_MaxOptionLength = 10;

  void Restart() override {}

  // The page's operations, public for the page's tests.
  bool PageBtnListener(EPage page);
  void ChooseListListener(int index);
  void SmallBtnListListener(int index);
  void AddCustomListBtnListener();
  void Remove_Editor_ListBtnListener();
  void SetRemoveEditorList(ERemoveEditorList mode, bool mustProcess);
  void EditorListListener(int index);
  void RemoveListListener(int index);
  // A tap on chooser item item of the recently removed section.
  void RestoreListListener(int item);
  const RecentlyRemovedSection& Removed() const { return removed_; }
  void OnEndEditorOptionListener(const std::string& text);
  void OnEndEditorOptionUIListener(const std::string& text);
  void AddCustomOptionUI() { AddCustomOptionUI(std::string()); }
  void AddCustomOptionUI(const std::string& name);
  void RemoveCustomOptionBtn(CustomOptionBtn& row);
  // Text of several lines pasted into an option row: one option a line from that row down
  // (blank lines skipped, each filtered as if typed), up to the bank's limit; the mascot says
  // how many lines were left out. The field's edit ends. Always takes the text.
  bool PasteOptionLines(CustomOptionBtn& row, const std::string& text);
  // The list's options, one a line, to the clipboard, with the copied toast.
  void CopyListListener();
  // The editor's list settings: the no-repeat switch, a weight step of option row index
  // (refused past 1..10, or when the chosen game cannot show the weights), the round again.
  void NoRepeatSwitchListener();
  void StepWeight(int option, int step);
  void RestartRoundListener();
  bool NoRepeatOn() const { return noRepeat_; }
  int WeightOf(int option) const;
  // The option's chance, "25%", when the list's options do not all count the same.
  std::string ChanceText(int option) const;
  // Where list index's no-repeat round stands, "還剩 3 / 10"; empty without no-repeats.
  std::string RoundLine(int index) const;
  void SaveButtonListener();
  bool CheckCustomOptionRequire();
  // Whether the editor holds what its list did not when it opened (the name or the filled
  // options, as a save would store them).
  bool EditHasChanges() const;
  void ResetToolbar(bool activate, bool interactable);
  // The history panel of list index.
  void ShowHistory(int index);
  // The results panel, made once (hidden until a clock button shows it).
  void MakeHistoryPanel();
  // The row's line for list index's last result; empty when it has none.
  std::string LastResultLine(int index) const;
  // Whether list index plays without repeats (its row's badge).
  bool ListNoRepeat(int index) const;

  // Whether the chosen game can play list index (its option count is in the game's range).
  bool IsPlayable(int index) const;
  std::string Talk() const { return m_CharacterTalk ? m_CharacterTalk->GetText() : ""; }
  // Leading and trailing blanks off, at most kMaxTextLength code points.
  static std::string CleanText(const std::string& text);

 protected:
  void WakeUp() override;
  void Finish() override {}
  void OnDestroyObj() override {}

 private:
  void SetEQuestionBank();
  void ChangeCharater(ECharacter character);
  void ResetAllCustomListUI();
  // The bank's list names and option counts.
  void ReadBankLists();
  // A save the page showed at once could not be written (told at the next frame).
  void SaveFailed(Model::QuestionBank::SaveKind kind);
  // The chooser's rows from the bank's lists and its recently removed ones.
  void ShowChooserItems();
  void ResetCustomOptionUI(int index);
  // The filled options, cleaned, in order: what a save stores.
  std::vector<std::string> FilledOptions() const;
  // The list's setting as a save stores it (weights and turns follow the filled options).
  Model::ListSetting FilledSetting() const;
  void ShowSettingControls();
  // A no-repeat round with one option left draws it without a game: said, recorded, and the
  // next play starts a new round. False when list index is not there.
  bool DrawLastOfRound(int index);
  // The play of list index as the game page asks for it; none for a list without settings.
  void PlanVisit(Visit& visit, int index) const;
  bool EditorShown() const;
  // The leave question, when back would drop edits; the answers leave or stay.
  void AskBeforeLeaving();
  void LeaveWithoutSaving();
  void SayEmptyBankOr(const pages::option::OwnText& talk);
  // False when the bank refused the change (no free number for the name); nothing changed then.
  bool ChangeCustomOptions();
  // The visible option rows' texts into m_ListCustomOptionNames.
  void HarvestOptionRows();
  void EndFocusedEdit();
  void SetAddOptionInteractable(bool on);
  void Say(const std::string& text);
  std::string Text(const char* key) const;
  std::string Text(const pages::option::OwnText& own) const;
  void ShowUnplayableTalk();
  std::string NameText() const;
  // The list's name as the bank stores it (the history's key); empty for a bad index.
  std::string StoredListName(int index) const;
  std::string GameName(const std::string& game) const;
  // What an entry drew, as one line.
  std::string ResultsText(const Model::HistoryEntry& entry) const;

  RecentlyRemovedSection removed_;
  std::vector<int> optionCounts_;  // option count of every list, parallel to the names
  int gameMin_ = 2;
  int gameMax_ = 0;  // 0: no upper bound
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  // The editor's list as it opened, to tell edits from none.
  std::string openedName_;
  std::vector<std::string> openedOptions_;
  // Set while the editor is left on purpose (saved or discarded): back asks nothing then.
  bool leaveApproved_ = false;
  // The editor's setting: parallel to m_ListCustomOptionNames, each option's weight and its
  // place in the list as it opened (-1: added), the switch, and the round as it opened.
  std::vector<int> optionWeights_;
  std::vector<int> optionOrigins_;
  bool noRepeat_ = false;
  std::vector<int> openedRound_;
  std::vector<int> openedWeights_;
  bool openedNoRepeat_ = false;
};
