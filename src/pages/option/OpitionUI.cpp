/*
 * Runs the two panels of the option page, the list chooser and the list editor. The editor works
 * on parallel vectors of names, weights and origins, which reach the bank only with a save. Panels
 * change through GoTargetPage, and PageBtnListener judges the request: it may refuse to leave an
 * edit with changes. A chosen list goes to the game page as a Visit. Typed text stays in the rows
 * until HarvestOptionRows copies it, so saving, leaving and copying harvest first. WakeUp has to
 * bind the rows before its first GoTargetPage fills them.
 */
#include "pages/option/OpitionUI.h"

#include <climits>
#include <ctime>

#include "core/EnumFactory.h"
#include "core/GameCatalog.h"
#include "core/INotification.h"
#include "core/IToolbar.h"
#include "core/IViewManager.h"
#include "core/OptionProcess.h"
#include "core/PageFactory.h"
#include "core/ResourcePack.h"
#include "core/SingletonManager.h"
#include "core/Visit.h"
#include "engine/Clipboard.h"
#include "engine/DataFlush.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Utf8.h"
#include "model/DrawRound.h"
#include "model/ListSettings.h"
#include "model/ListText.h"
#include "model/QuestionBank.h"
#include "model/ResultHistory.h"
#include "model/StringManager.h"
#include "pages/option/BouncingWindow.h"
#include "pages/option/CustomListUI.h"
#include "pages/option/CustomOptionBtn.h"
#include "pages/option/HistoryPanel.h"
#include "pages/option/LeavePrompt.h"

namespace {

// This and the two getters below ask the registry at each use and may give null, so their callers
// test the result.
Model::QuestionBank* Bank() {
  return SingletonManager::Instance().QuestionBank();
}

Model::ResultHistory* History() {
  return SingletonManager::Instance().ResultHistory();
}

Model::ListSettings* Settings() {
  return SingletonManager::Instance().ListSettings();
}

// How many options list index has while it is still stored as stored; -1 when it is not.
int OptionCountOf(int index, const std::string& stored) {
  // TryInstance and not Instance, because the callbacks made in PlanVisit call this from outside
  // the page's life.
  SingletonManager* reg = SingletonManager::TryInstance();
  Model::QuestionBank* bank = reg ? reg->QuestionBank() : nullptr;
  const Model::QuestionsClass* lists = bank ? bank->m_QuestionData() : nullptr;
  // The name is compared as well as the index: after a removal, index 3 may be another list, and a
  // draw must not be counted for that one.
  if (!lists || index < 0 || index >= lists->Count() ||
      lists->m_ListListNamesView()[static_cast<size_t>(index)] != stored)
    return -1;
  return static_cast<int>(lists->m_ListListOptionsView()[static_cast<size_t>(index)].OptionCount());
}

std::int64_t Now() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a list that is itself named "{0}" is put in
  // once and does not keep the loop running. from must not be empty.
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

}  // namespace

std::string OpitionUI::CleanText(const std::string& text) {
  // The one rule for list names and options alike. Comparing, counting and saving all use it, so a
  // text of blanks counts as empty everywhere.
  return Model::TrimListText(text, pages::option::kMaxTextLength);
}

void OpitionUI::WakeUp() {
  // A save is written after the page shows its change; one that fails comes back here.
  if (Model::QuestionBank* bank = Bank())
    bank->SetSaveFailureListener([page = Handle<OpitionUI>()](Model::QuestionBank::SaveKind kind) {
      // The handle is asked when the failure arrives, and a page that is gone by then is passed
      // over.
      if (OpitionUI* self = page.Get()) self->SaveFailed(kind);
    });
  if (m_EpageResourcePack) {
    m_CustomListBtnTemplate =
        m_EpageResourcePack->GetObject<engine::Template>(TemplateNames::CUSTOM_LIST_BUTTON);
    m_CustomOptionTemplate =
        m_EpageResourcePack->GetObject<engine::Template>(TemplateNames::CUSTOM_OPTION_BUTTON);
  }

  m_ListCustomListNames.clear();
  m_ListCustomListUI.clear();
  if (m_CustomListDynamicScroll) {
    // Initial comes before the rows are asked for; m_ListCustomListUI then keeps plain pointers to
    // rows that the scroll list holds.
    m_CustomListDynamicScroll->Initial(m_CustomListBtnTemplate);
    int k = 0;
    for (engine::Node* node : m_CustomListDynamicScroll->GetListChildObject()) {
      node->SetName("ListRow" + std::to_string(k++));
      auto* row = node->GetComponent<CustomListUI>();
      if (!row) continue;
      row->Init([this](int i) { ChooseListListener(i); },
                [this](int i) { SmallBtnListListener(i); });
      row->m_Playable = [this](int i) { return IsPlayable(i); };
      row->m_LastResult = [this](int i) { return LastResultLine(i); };
      row->m_NoRepeat = [this](int i) { return ListNoRepeat(i); };
      row->m_HistoryListener = [this](int i) { ShowHistory(i); };
      // The number of lists is read inside the callback, not captured: it changes with each
      // removal and restore, and with it the place where the removed section starts.
      if (row->m_SectionFace)
        row->m_SectionFace->Init(
            [this](int i) {
              return removed_.RowOf(i, static_cast<int>(m_ListCustomListNames.size()));
            },
            [this](int i) { RestoreListListener(i); });
      m_ListCustomListUI.push_back(row);
    }
  }

  if (m_AddCustomListBtn) m_AddCustomListBtn->AddListener([this] { AddCustomListBtnListener(); });
  if (m_RemoveListBtn) m_RemoveListBtn->AddListener([this] { Remove_Editor_ListBtnListener(); });
  if (m_EditorListBtn) m_EditorListBtn->AddListener([this] { Remove_Editor_ListBtnListener(); });
  if (m_EditorOptionListNameText) {
    m_EditorOptionListNameText->SetMaxCodePoints(pages::option::kMaxTextLength);
    m_EditorOptionListNameText->AddOnEndEdit(
        [this](const std::string& text) { OnEndEditorOptionListener(text); });
  }
  if (m_AddCustomOptionBtn) m_AddCustomOptionBtn->AddListener([this] { AddCustomOptionUI(); });
  if (m_CopyListBtn) m_CopyListBtn->AddListener([this] { CopyListListener(); });
  if (m_CopyListLabel) m_CopyListLabel->SetText(Text(pages::option::kCopyListLabel));
  if (m_NoRepeatSwitch) m_NoRepeatSwitch->AddListener([this] { NoRepeatSwitchListener(); });
  if (m_NoRepeatLabel) m_NoRepeatLabel->SetText(Text(pages::option::kNoRepeatLabel));
  if (m_RestartRoundBtn) m_RestartRoundBtn->AddListener([this] { RestartRoundListener(); });
  if (m_RestartRoundLabel) m_RestartRoundLabel->SetText(Text(pages::option::kRestartRoundLabel));

  m_ListCustomOptionNames.clear();
  m_ListCustomOptionBtn.clear();
  if (m_CustomOptionDynamicScroll) {
    m_CustomOptionDynamicScroll->Initial(m_CustomOptionTemplate);
    std::string placeholder = Text(StringsName::INPUT_SET01);
    engine::ScrollRect* view = m_CustomOptionDynamicScroll->GetDynamicScrollViewVertical();
    int k = 0;
    for (engine::Node* node : m_CustomOptionDynamicScroll->GetListChildObject()) {
      node->SetName("OptionRow" + std::to_string(k++));
      auto* row = node->GetComponent<CustomOptionBtn>();
      if (!row) continue;
      row->Init(
          placeholder, [this](CustomOptionBtn& r) { RemoveCustomOptionBtn(r); }, view);
      row->SetOnEndEditorLinstener(
          [this](const std::string& text) { OnEndEditorOptionUIListener(text); });
      row->SetOnPasteLines([this](CustomOptionBtn& r, const std::string& text) {
        return PasteOptionLines(r, text);
      });
      if (row->m_InputField) row->m_InputField->SetMaxCodePoints(pages::option::kMaxTextLength);
      row->m_WeightOf = [this](int i) { return WeightOf(i); };
      row->m_ChanceOf = [this](int i) { return ChanceText(i); };
      row->m_OnWeightStep = [this](int i, int step) { StepWeight(i, step); };
      m_ListCustomOptionBtn.push_back(row);
    }
  }

  m_ToolbarData.g_bBack = true;
  m_ToolbarData.g_bGame = false;
  if (IToolbar* toolbar = m_Toolbar()) toolbar->SetToolButton(m_ToolbarData);

  // The process outlives the page (it still approves the game page after loading): once the
  // page is gone it approves without touching anything.
  std::shared_ptr<IChangePage> process = Controller::PageFactory::Create(EProcess::OPTION);
  if (auto* option = dynamic_cast<Model::OptionProcess*>(process.get())) {
    std::weak_ptr<int> alive = alive_;
    option->m_OpitionProcess = [this, alive](EPage page) {
      return alive.expired() ? true : PageBtnListener(page);
    };
  }
  SetProcess(process);

  ChangeCharater(m_ViewManager->GetInformation<ECharacter>());
  // The game's limits are set before the chooser opens, because its rows ask IsPlayable while they
  // are filled.
  SetEQuestionBank();
  if (m_LeavePrompt) {
    m_LeavePrompt->init();
    m_LeavePrompt->SetLabels(Text(pages::option::kLeaveTitle), Text(pages::option::kLeaveSave),
                             Text(pages::option::kLeaveDiscard), Text(pages::option::kLeaveStay));
  }
  // This first request is answered by PageBtnListener like any later one, so the process is set
  // and the leave prompt is ready by now.
  m_ViewManager->GoTargetPage(EPage::CHOOSE_LIST);
  if (m_BouncingWindow) m_BouncingWindow->init();
  // Built hidden with the page, so its pictures are ready before the first tap shows it.
  MakeHistoryPanel();
}

void OpitionUI::SetEQuestionBank() {
  EGame game = m_ViewManager->GetInformation<EGame>();
  const GameEntry* entry = GameCatalog::Instance().Find(game);
  EQuestionBank bank = entry ? entry->bank : EQuestionBank::DEFAULT;
  m_MaxOptionLength = Model::QuestionBank::OptionLimit(bank);
  m_ViewManager->SetInformation<EQuestionBank>(bank);
  // A game that is not in the catalog takes 2 options up to the bank's limit. INT_MAX, which
  // stands for no upper limit, is turned into 0, the value IsPlayable and ShowUnplayableTalk test
  // for.
  gameMin_ = entry ? entry->minOptions : 2;
  gameMax_ = entry ? entry->maxOptions : m_MaxOptionLength;
  if (gameMax_ == INT_MAX) gameMax_ = 0;
}

void OpitionUI::ChangeCharater(ECharacter character) {
  if (!m_Character || !m_EpageResourcePack) return;
  // Without a sprite for the character the present picture stays.
  if (auto sprite = m_EpageResourcePack->GetSprite(ECharacterFactory().GetSpriteName(character)))
    m_Character->SetSprite(sprite);
}

bool OpitionUI::PageBtnListener(EPage page) {
  // Read before anything changes: at this point it is the page being left.
  const bool fromEditor = m_ViewManager->GetInformation<EPage>() == EPage::EDITOR_OPTIONS;
  switch (page) {
    case EPage::CHOOSE_LIST:
      if (fromEditor) {
        // What is still being typed counts as an edit.
        EndFocusedEdit();
        HarvestOptionRows();
        // Returning false keeps the editor open while the prompt waits. A discard or a finished
        // save sets leaveApproved_ and asks for the chooser again, and that second request passes
        // here.
        if (!leaveApproved_ && EditHasChanges()) {
          AskBeforeLeaving();
          return false;
        }
      }
      // An approval counts for one leave only.
      leaveApproved_ = false;
      if (m_LeavePrompt) m_LeavePrompt->Hide();
      m_ViewManager->ClearPageParts();
      // Loaded before the reset below, which copies names and option counts out of the bank.
      if (Model::QuestionBank* bank = Bank()) bank->LoadCustomQuestion();
      ResetAllCustomListUI();
      SetRemoveEditorList(ERemoveEditorList::Editor, true);
      // The panels first: a field the editor's panel takes along ends its edit while hidden.
      if (m_ChooseListPanel) m_ChooseListPanel->SetActive(true);
      if (m_EditorOptionsPanel) m_EditorOptionsPanel->SetActive(false);
      // With activate false the call passes the editor test and hands the toolbar an empty save
      // action, so none is left over from the editor.
      ResetToolbar(false, false);
      if (Model::QuestionBank* bank = Bank(); bank && !bank->TakeMendedFrom().empty())
        Say(Text(pages::option::kVersionLoadedTalk));
      else
        SayEmptyBankOr(pages::option::kChooseListTalk);
      break;
    case EPage::EDITOR_OPTIONS:
      m_ViewManager->ClearPageParts();
      if (m_ChooseListPanel) m_ChooseListPanel->SetActive(false);
      if (m_EditorOptionsPanel) m_EditorOptionsPanel->SetActive(true);
      // Checked once the editor's panel is active: ResetToolbar ignores a request for the save
      // button while the editor is not shown, so the check EditorListListener makes before the
      // switch cannot be relied on for the button.
      CheckCustomOptionRequire();
      break;
    default:
      break;
  }
  return true;
}

void OpitionUI::ResetAllCustomListUI() {
  if (m_EditorOptionListNamePlaceholder)
    m_EditorOptionListNamePlaceholder->SetText(Text(StringsName::INPUT_SET02));
  // The working copies are renewed before the rows are filled, because a row looks up its
  // playability in optionCounts_.
  ReadBankLists();
  removed_.SetTexts({Text(pages::option::kRemovedTitle), Text(pages::option::kRemovedHint),
                     Text(pages::option::kRemovedToday), Text(pages::option::kRemovedDaysAgo)});
  ShowChooserItems();
  if (m_CustomListDynamicScroll) m_CustomListDynamicScroll->SetCurrentFirstIndexHighest();
}

void OpitionUI::ReadBankLists() {
  Model::QuestionBank* bank = Bank();
  m_ListCustomListNames = bank ? bank->GetCustomAllListNames() : std::vector<std::string>{};
  optionCounts_.clear();
  if (const Model::QuestionsClass* lists = bank ? bank->m_QuestionData() : nullptr)
    for (const auto& list : lists->m_ListListOptionsView())
      optionCounts_.push_back(static_cast<int>(list.OptionCount()));
  // Brought to the length of the names, so one index works in both vectors; a list without a count
  // reads as having 0 options.
  optionCounts_.resize(m_ListCustomListNames.size(), 0);
}

void OpitionUI::ShowChooserItems() {
  const std::int64_t now = Now();
  Model::QuestionBank* bank = Bank();
  // The results of lists no longer among the recently removed are forgotten with them.
  std::vector<Model::RemovedList> removed =
      bank ? bank->RecentlyRemoved(now) : std::vector<Model::RemovedList>{};
  // Set before the scroll list is updated, which asks removed_ for the number of items and for
  // each item's text.
  removed_.Set(std::move(removed), now);
  if (m_CustomListDynamicScroll)
    m_CustomListDynamicScroll->UpdateDataKeepingPlace(
        removed_.ItemCount(m_ListCustomListNames),
        [this](int item) { return removed_.Item(item, m_ListCustomListNames); });
}

void OpitionUI::SaveFailed(Model::QuestionBank::SaveKind kind) {
  // The bank holds what its files hold again: the page shows that.
  ReadBankLists();
  ShowChooserItems();
  using Kind = Model::QuestionBank::SaveKind;
  if (kind == Kind::Forget) return;  // nothing the user did: the expired lists wait for another try
  Say(Text(kind == Kind::Remove    ? pages::option::kRemoveFailedTalk
           : kind == Kind::Restore ? pages::option::kRestoreFailedTalk
                                   : pages::option::kSaveFailedTalk));
}

void OpitionUI::RestoreListListener(int item) {
  Model::QuestionBank* bank = Bank();
  // item counts over the whole chooser. RemovedOf turns it into a place among the removed lists,
  // negative when the item is not one of them.
  const int k = removed_.RemovedOf(item, static_cast<int>(m_ListCustomListNames.size()));
  if (!bank || k < 0) return;
  // A copy, since ShowChooserItems gives removed_ a new set of lists.
  const Model::RemovedList list = removed_.Lists()[static_cast<size_t>(k)];
  const std::string name = Model::QuestionsClass::GetNameWithoutRandomNumber(list.storedName);
  std::optional<int> at = bank->RestoreRemovedList(list, Now());
  if (!at) {
    engine::Log::Error("OpitionUI: the list " + name + " could not be put back");
    Say(Text(pages::option::kRestoreFailedTalk));
    ShowChooserItems();  // it may have expired meanwhile
    return;
  }
  // Its results came back with it, under the name it came back with.
  engine::Log::Info("OpitionUI: the list " + name + " is back at place " + std::to_string(*at));
  ReadBankLists();
  ShowChooserItems();
  std::string line = Text(pages::option::kRestoredTalk);
  // at is a place in the bank after the restore, so it fits the names only now that ReadBankLists
  // has read them again.
  ReplaceAll(line, "{0}", m_ListCustomListNames[static_cast<size_t>(*at)]);
  Say(line);
}

void OpitionUI::Remove_Editor_ListBtnListener() {
  SetRemoveEditorList(m_ERemoveEditor == ERemoveEditorList::Remove ? ERemoveEditorList::Editor
                                                                   : ERemoveEditorList::Remove,
                      false);
}

void OpitionUI::SetRemoveEditorList(ERemoveEditorList mode, bool mustProcess) {
  // The chooser passes mustProcess when it opens, so rows and buttons are brought in line even if
  // the mode is the same as before.
  if (mode == m_ERemoveEditor && !mustProcess) return;
  m_ERemoveEditor = mode;
  bool editor = mode == ERemoveEditorList::Editor;
  // The button on show is the way to the other mode: in Editor mode it is the remove button.
  if (m_RemoveListBtn) m_RemoveListBtn->GetNode().SetActive(editor);
  if (m_EditorListBtn) m_EditorListBtn->GetNode().SetActive(!editor);
  for (CustomListUI* row : m_ListCustomListUI) row->SetStatus(mode);
}

bool OpitionUI::IsPlayable(int index) const {
  // An index past the lists is not playable. With limits 2 and 6, lists of 1 and 7 options fail
  // and those of 2 to 6 pass; an upper limit of 0 leaves only the lower one to test.
  if (index < 0 || index >= static_cast<int>(optionCounts_.size())) return false;
  int n = optionCounts_[static_cast<size_t>(index)];
  return n >= gameMin_ && (gameMax_ <= 0 || n <= gameMax_);
}

void OpitionUI::ChooseListListener(int index) {
  if (index < 0 || index >= static_cast<int>(m_ListCustomListNames.size())) return;
  if (!IsPlayable(index)) {
    // Starting the game would leave it without a fair draw: the list is mended first.
    engine::Log::Info("OpitionUI: list " + std::to_string(index) + " has " +
                      std::to_string(optionCounts_[static_cast<size_t>(index)]) +
                      " options, outside what the game takes; the editor opens");
    EditorListListener(index);
    // Said after the editor is opened, because the check made on the way there sets a line of its
    // own.
    ShowUnplayableTalk();
    return;
  }
  // The last turn of a no-repeat round has only one possible outcome and is settled on this page;
  // true means that the tap is dealt with and no game starts.
  if (DrawLastOfRound(index)) return;
  m_iCurrentListIndex = index;
  m_ViewManager->SetInformation<int>(index);
  Visit visit;
  visit.character = m_ViewManager->GetInformation<ECharacter>();
  visit.game = m_ViewManager->GetInformation<EGame>();
  visit.bank = m_ViewManager->GetInformation<EQuestionBank>();
  visit.list = index;
  // Planned before the visit is stored, so the stored one already carries its callbacks.
  PlanVisit(visit, index);
  m_ViewManager->SetInformation<Visit>(visit);
  m_ViewManager->GoNextPage(true);
}

void OpitionUI::ShowUnplayableTalk() {
  std::string line;
  // Only the line for a range has a place for the upper limit; {0}, the lower one, is filled in
  // for both.
  if (gameMax_ <= 0) {
    line = Text(pages::option::kGameAtLeastTalk);
  } else {
    line = Text(pages::option::kGameRangeTalk);
    ReplaceAll(line, "{1}", std::to_string(gameMax_));
  }
  ReplaceAll(line, "{0}", std::to_string(gameMin_));
  Say(line);
}

void OpitionUI::SmallBtnListListener(int index) {
  if (m_ERemoveEditor == ERemoveEditorList::Editor) {
    EditorListListener(index);
  } else if (m_BouncingWindow) {
    // The removal waits for the dialog's confirm. Its index stays right meanwhile only if the
    // lists keep their places, and RemoveListListener tests the range again when it runs.
    m_BouncingWindow->Show([this, index] { RemoveListListener(index); });
  }
}

void OpitionUI::AddCustomListBtnListener() {
  // One past the last list stands for a new one: with lists 0 to 2 the index is 3.
  // EditorListListener and ResetCustomOptionUI know a new list by this.
  EditorListListener(static_cast<int>(m_ListCustomListNames.size()));
}

void OpitionUI::RemoveListListener(int index) {
  Model::QuestionBank* bank = Bank();
  if (!bank || index < 0 || index >= static_cast<int>(m_ListCustomListNames.size())) return;
  // Its results wait with it.
  if (!bank->RemoveListKeepingIt(index, Now())) {
    // The file still holds the list, so the page keeps it too.
    engine::Log::Error("OpitionUI: the removal of list " + std::to_string(index) +
                       " could not be saved; the list stays");
    Say(Text(pages::option::kRemoveFailedTalk));
    return;
  }
  // Names and counts lose the same place. Left in the counts, the removed entry would give each
  // later list the count of the one before it.
  m_ListCustomListNames.erase(m_ListCustomListNames.begin() + index);
  if (index < static_cast<int>(optionCounts_.size()))
    optionCounts_.erase(optionCounts_.begin() + index);
  ShowChooserItems();
  if (m_ListCustomListNames.empty()) SayEmptyBankOr(pages::option::kChooseListTalk);
}

void OpitionUI::SayEmptyBankOr(const pages::option::OwnText& talk) {
  Say(Text(m_ListCustomListNames.empty() ? pages::option::kEmptyBankTalk : talk));
}

void OpitionUI::EditorListListener(int index) {
  m_iCurrentListIndex = index;
  // Comes before the opened state is recorded, since it loads the options and the setting which
  // that state is taken from.
  ResetCustomOptionUI(index);
  m_bIsAddNewestList = index == static_cast<int>(m_ListCustomListNames.size());
  if (m_EditorOptionListNameText)
    m_EditorOptionListNameText->SetText(
        m_bIsAddNewestList ? std::string() : m_ListCustomListNames[static_cast<size_t>(index)]);
  // The starting point for EditHasChanges, cleaned in the same way as the later comparison, so
  // blanks at the ends of a stored text do not count as a change.
  openedName_ = CleanText(NameText());
  openedOptions_ = FilledOptions();
  ShowSettingControls();
  // An approval left from an earlier edit would let this one be dropped without the question.
  leaveApproved_ = false;
  // A new list opens with a row to type in (it is saved only once options are filled).
  if (m_bIsAddNewestList) AddCustomOptionUI();
  CheckCustomOptionRequire();
  m_ViewManager->GoTargetPage(EPage::EDITOR_OPTIONS);
  if (!m_bIsAddNewestList || !m_CustomOptionDynamicScroll) return;
  // The first and the last row are the list's hidden buffers.
  std::vector<engine::Node*> rows = m_CustomOptionDynamicScroll->GetListChildObject();
  for (size_t k = 1; k + 1 < rows.size(); ++k) {
    auto* row = rows[k]->GetComponent<CustomOptionBtn>();
    // Looked up by the index it carries and not by its place, because the scroll list decides
    // which row shows option 0. An inactive row may still carry that index.
    if (rows[k]->ActiveInHierarchy() && row && row->GetIndex() == 0 && row->m_InputField) {
      row->m_InputField->ActivateInputField();
      break;
    }
  }
}

std::vector<std::string> OpitionUI::FilledOptions() const {
  std::vector<std::string> options;
  // Blank rows are left out and the others keep their order. FilledSetting skips the same rows, so
  // its weights stand at the same places as these options.
  for (const std::string& option : m_ListCustomOptionNames)
    if (std::string clean = CleanText(option); !clean.empty()) options.push_back(std::move(clean));
  return options;
}

bool OpitionUI::EditHasChanges() const {
  // Blank rows and blanks at the ends do not count as changes. Of the setting only the switch and
  // the weights are compared: the round is not edited here, and a restart of it is stored at once.
  if (CleanText(NameText()) != openedName_ || FilledOptions() != openedOptions_) return true;
  const Model::ListSetting now = FilledSetting();
  return now.noRepeat != openedNoRepeat_ || now.weights != openedWeights_;
}

Model::ListSetting OpitionUI::FilledSetting() const {
  // An origin is the option's place when the list was opened, -1 for one added since. After A is
  // removed from A, B, C the origins are 1 and 2, so what the round holds for C can follow it from
  // place 2 to place 1.
  std::vector<int> origins;
  std::vector<int> weights;
  for (size_t i = 0; i < m_ListCustomOptionNames.size(); ++i) {
    if (CleanText(m_ListCustomOptionNames[i]).empty()) continue;
    origins.push_back(i < optionOrigins_.size() ? optionOrigins_[i] : -1);
    weights.push_back(i < optionWeights_.size() ? optionWeights_[i] : 1);
  }
  // The turns go along with the options that stay; without no-repeats there is no round.
  Model::ListSetting setting =
      Model::ListSetting{noRepeat_, {}, noRepeat_ ? openedRound_ : std::vector<int>{}}.Remapped(
          origins);
  // Set after Remapped, because these weights already stand in the new order.
  setting.weights = std::move(weights);
  // An unweighted list carries an empty vector, as openedWeights_ does, so a list nobody touched
  // compares as equal.
  if (!setting.Weighted()) setting.weights.clear();
  return setting;
}

int OpitionUI::WeightOf(int option) const {
  // An option with no stored weight counts once.
  if (option < 0 || option >= static_cast<int>(optionWeights_.size())) return 1;
  return optionWeights_[static_cast<size_t>(option)];
}

std::string OpitionUI::ChanceText(int option) const {
  if (option < 0 || option >= static_cast<int>(m_ListCustomOptionNames.size()) ||
      CleanText(m_ListCustomOptionNames[static_cast<size_t>(option)]).empty())
    return {};
  int total = 0;
  bool weighted = false;
  for (size_t i = 0; i < m_ListCustomOptionNames.size(); ++i) {
    // Blank rows are not saved as options, so they take no share of the total.
    if (CleanText(m_ListCustomOptionNames[i]).empty()) continue;
    total += WeightOf(static_cast<int>(i));
    weighted = weighted || WeightOf(static_cast<int>(i)) != 1;
  }
  if (!weighted || total <= 0) return {};
  // Rounded to the nearest whole percent.
  const int percent = (WeightOf(option) * 200 + total) / (2 * total);
  return std::to_string(percent) + "%";
}

void OpitionUI::ShowSettingControls() {
  const bool existing = !m_bIsAddNewestList;
  if (m_NoRepeatSwitch) {
    const auto& pic = noRepeat_ ? switchOnSprite_ : switchOffSprite_;
    if (pic) {
      m_NoRepeatSwitch->SetNormalSprite(pic);
      if (auto* img = m_NoRepeatSwitch->GetComponent<engine::Image>()) img->SetSprite(pic);
    }
  }
  // Only a round under way can start again.
  if (m_RestartRoundBtn)
    m_RestartRoundBtn->GetNode().SetActive(existing && openedNoRepeat_ && !openedRound_.empty());
  // One changed weight shifts the chance of the other options as well, so all rows are shown anew.
  for (CustomOptionBtn* row : m_ListCustomOptionBtn) row->ShowWeight();
}

void OpitionUI::NoRepeatSwitchListener() {
  // Changes the edit only; the switch reaches the stored setting with the save.
  noRepeat_ = !noRepeat_;
  ShowSettingControls();
  Say(Text(noRepeat_ ? pages::option::kNoRepeatOnTalk : pages::option::kNoRepeatOffTalk));
}

void OpitionUI::StepWeight(int option, int step) {
  if (option < 0 || option >= static_cast<int>(m_ListCustomOptionNames.size())) return;
  // Padded with 1 up to the number of names, so that the option has a place in the vector before
  // it is read.
  optionWeights_.resize(m_ListCustomOptionNames.size(), 1);
  const int now = optionWeights_[static_cast<size_t>(option)];
  const int next = now + step;
  // A step below the lowest weight is dropped in silence, while one above the highest is answered
  // with a line that names the limit.
  if (next < Model::ListSetting::kMinWeight) return;
  if (next > Model::ListSetting::kMaxWeight) {
    std::string line = Text(pages::option::kWeightMostTalk);
    ReplaceAll(line, "{0}", std::to_string(Model::ListSetting::kMaxWeight));
    Say(line);
    return;
  }
  // Put in place before the game is asked, because the question is about the weights of the whole
  // edit as FilledSetting collects them. A refusal puts the old value back.
  optionWeights_[static_cast<size_t>(option)] = next;
  // The chosen game must be able to show the weights (the dart's thinnest sector).
  const GameEntry* entry = GameCatalog::Instance().Find(m_ViewManager->GetInformation<EGame>());
  if (entry && entry->weightsFit) {
    // Whether a row counts as filled depends on its text, which may still be only in the row.
    HarvestOptionRows();
    std::vector<int> weights = FilledSetting().weights;
    // FilledSetting gives an empty vector for an unweighted list. The game's check gets one weight
    // for each filled option, so the missing ones are added as 1.
    weights.resize(FilledOptions().size(), 1);
    if (!entry->weightsFit(weights)) {
      optionWeights_[static_cast<size_t>(option)] = now;
      engine::Log::Info("OpitionUI: a weight of " + std::to_string(next) +
                        " is refused: the game cannot show these weights");
      Say(Text(pages::option::kWeightsDoNotFitTalk));
      return;
    }
  }
  ShowSettingControls();
}

void OpitionUI::RestartRoundListener() {
  Model::ListSettings* settings = Settings();
  Model::QuestionBank* bank = Bank();
  // A list that was never saved has no stored name, and so no round to start again.
  const std::string stored = m_bIsAddNewestList ? "" : StoredListName(m_iCurrentListIndex);
  if (!settings || !bank || stored.empty()) return;
  Model::ListSetting setting = settings->Of(bank->GetSheetName(), stored);
  setting.round.clear();
  // At once, not with the edit: the round is the list's, whatever the edit becomes.
  if (!settings->Set(bank->GetSheetName(), stored, std::move(setting))) {
    Say(Text(pages::option::kSaveFailedTalk));
    return;
  }
  // The editor's copy is cleared too, or a later save would write the old turns back through
  // FilledSetting.
  openedRound_.clear();
  engine::Log::Info("OpitionUI: the round of list " + stored + " starts again");
  ShowSettingControls();
  Say(Text(pages::option::kRoundRestartedTalk));
}

bool OpitionUI::ListNoRepeat(int index) const {
  Model::ListSettings* settings = Settings();
  Model::QuestionBank* bank = Bank();
  const std::string stored = StoredListName(index);
  return settings && bank && !stored.empty() && settings->Of(bank->GetSheetName(), stored).noRepeat;
}

void OpitionUI::PlanVisit(Visit& visit, int index) const {
  Model::ListSettings* settings = Settings();
  Model::QuestionBank* bank = Bank();
  const std::string stored = StoredListName(index);
  // The visit then goes without callbacks, as it does for a list with plain settings.
  if (!settings || !bank || stored.empty()) return;
  const std::string sheet = bank->GetSheetName();
  // A list without settings plays exactly as it always did.
  if (settings->Of(sheet, stored).Plain()) return;
  // Asked of the registry when called: the game page outlives this page.
  visit.plan = [sheet, stored, index]() -> DrawPlan {
    SingletonManager* reg = SingletonManager::TryInstance();
    Model::ListSettings* s = reg ? reg->ListSettings() : nullptr;
    const int count = OptionCountOf(index, stored);
    // An empty plan is given once the settings are gone or the list at this index no longer has
    // the stored name.
    if (!s || count < 0) return {};
    return s->Of(sheet, stored).Plan(count);
  };
  visit.drawn = [sheet, stored, index](const std::vector<int>& drawn) {
    SingletonManager* reg = SingletonManager::TryInstance();
    Model::ListSettings* s = reg ? reg->ListSettings() : nullptr;
    const int count = OptionCountOf(index, stored);
    // The same test as for the plan: a list that was renamed or moved in the meantime gets no
    // turns from this draw.
    if (s && count >= 0) s->Drawn(sheet, stored, count, drawn);
  };
}

bool OpitionUI::DrawLastOfRound(int index) {
  Model::ListSettings* settings = Settings();
  Model::QuestionBank* bank = Bank();
  const std::string stored = StoredListName(index);
  if (!settings || !bank || stored.empty()) return false;
  const std::string sheet = bank->GetSheetName();
  const Model::ListSetting setting = settings->Of(sheet, stored);
  const int count = OptionCountOf(index, stored);
  // A count below 2 covers the -1 for a list that cannot be found and also the list of one option,
  // which would otherwise count as the last of a round each time.
  if (!setting.noRepeat || count < 2) return false;
  const std::vector<int> left = model::OptionsLeft(setting.round, count);
  // With 4 options and 3 of them already drawn, one is left and is taken here. With more left the
  // game draws.
  if (left.size() != 1) return false;
  const std::string option = bank->GetCustomListOptions(index)[static_cast<size_t>(left[0])];
  engine::Log::Info("OpitionUI: the last option of the round of " + stored +
                    " is drawn: " + option);
  // Entered in the history as a game's draw would be, under the chosen game's name, so the round
  // has no gap there.
  if (Model::ResultHistory* history = History()) {
    Model::HistoryEntry entry;
    entry.time = Now();
    entry.game = EnumName(m_ViewManager->GetInformation<EGame>());
    entry.results = {option};
    entry.noRepeat = true;
    entry.weighted = setting.Weighted();
    history->Record(sheet, stored, std::move(entry));
  }
  settings->Drawn(sheet, stored, count, left);
  // After the record and the turn are stored, because the row asks for its last result while it is
  // filled.
  ShowChooserItems();
  std::string line = Text(pages::option::kLastOfRoundTalk);
  ReplaceAll(line, "{0}", option);
  Say(line);
  return true;
}

bool OpitionUI::EditorShown() const {
  return m_EditorOptionsPanel && m_EditorOptionsPanel->ActiveSelf();
}

void OpitionUI::AskBeforeLeaving() {
  if (!m_LeavePrompt) {
    // Without the question nothing may be dropped: the editor stays.
    engine::Log::Warning("OpitionUI: no leave question; the editor stays open");
    return;
  }
  std::weak_ptr<int> alive = alive_;
  // The mascot says why the edit cannot be saved, as the editor does.
  if (CheckCustomOptionRequire()) {
    // Takes the place of the line that the check has just set.
    Say(Text(pages::option::kLeaveAskTalk));
    m_LeavePrompt->Show(
        Text(pages::option::kLeaveQuestion),
        [this, alive] {
          // The same path as the toolbar's save, so a save that fails leaves the editor open here
          // too.
          if (!alive.expired()) SaveButtonListener();
        },
        [this, alive] {
          if (!alive.expired()) LeaveWithoutSaving();
        });
  } else {
    m_LeavePrompt->Show(Text(pages::option::kLeaveCannotSave), nullptr, [this, alive] {
      if (!alive.expired()) LeaveWithoutSaving();
    });
  }
}

void OpitionUI::LeaveWithoutSaving() {
  engine::Log::Info("OpitionUI: the edit of list " + openedName_ + " is discarded");
  // Set before the request; without it PageBtnListener would answer with the same question again.
  leaveApproved_ = true;
  m_ViewManager->GoTargetPage(EPage::CHOOSE_LIST);
}

void OpitionUI::ResetCustomOptionUI(int index) {
  std::vector<std::string> options;
  Model::QuestionBank* bank = Bank();
  // The limit is INT_MAX and not m_MaxOptionLength: a save writes back what is loaded here, so
  // options cut off now would be lost with it.
  if (index != static_cast<int>(m_ListCustomListNames.size()) && bank)
    options = bank->GetListOptions(index, INT_MAX);
  SetAddOptionInteractable(static_cast<int>(options.size()) < m_MaxOptionLength);
  m_ListCustomOptionNames = options;
  // The list's setting, each weight and turn by the option's place.
  Model::ListSetting setting;
  const std::string stored = StoredListName(index);
  if (Model::ListSettings* settings = Settings();
      settings && bank && !stored.empty() &&
      index != static_cast<int>(m_ListCustomListNames.size()))
    setting = settings->Of(bank->GetSheetName(), stored);
  optionWeights_.clear();
  optionOrigins_.clear();
  // Weight and origin start in step with the options. From here on, whatever inserts or erases a
  // name does the same in both vectors.
  for (size_t i = 0; i < options.size(); ++i) {
    optionWeights_.push_back(setting.WeightOf(static_cast<int>(i)));
    optionOrigins_.push_back(static_cast<int>(i));
  }
  noRepeat_ = openedNoRepeat_ = setting.noRepeat;
  openedRound_ = setting.round;
  openedWeights_ = setting.Weighted() ? optionWeights_ : std::vector<int>{};
  if (m_CustomOptionDynamicScroll) {
    m_CustomOptionDynamicScroll->UpdateData(std::move(options));
    m_CustomOptionDynamicScroll->SetCurrentFirstIndexHighest();
  }
}

void OpitionUI::AddCustomOptionUI(const std::string& name) {
  if (static_cast<int>(m_ListCustomOptionNames.size()) < m_MaxOptionLength) {
    m_ListCustomOptionNames.push_back(name);
    // Both vectors are first brought to the length the names had before this row, and then get its
    // values. Going from 3 names to 4, they are resized to 3 and the new entry lands at place 3,
    // even if they were too short before.
    optionWeights_.resize(m_ListCustomOptionNames.size() - 1, 1);
    optionOrigins_.resize(m_ListCustomOptionNames.size() - 1, -1);
    optionWeights_.push_back(1);
    optionOrigins_.push_back(-1);
    if (m_CustomOptionDynamicScroll)
      m_CustomOptionDynamicScroll->UpdateData(m_ListCustomOptionNames);
  }
  // Tested after the row is added, since that row may have taken the last free place.
  if (static_cast<int>(m_ListCustomOptionNames.size()) >= m_MaxOptionLength)
    SetAddOptionInteractable(false);
}

void OpitionUI::HarvestOptionRows() {
  if (!m_CustomOptionDynamicScroll) return;
  std::vector<engine::Node*> rows = m_CustomOptionDynamicScroll->GetListChildObject();
  // The first and the last row are the list's hidden buffers.
  for (size_t k = 1; k + 1 < rows.size(); ++k) {
    // A hidden row may still carry an old index and text, which would overwrite an option that
    // another row shows.
    if (!rows[k]->ActiveSelf()) continue;
    auto* row = rows[k]->GetComponent<CustomOptionBtn>();
    if (!row) continue;
    int i = row->GetIndex();
    if (i >= 0 && i < static_cast<int>(m_ListCustomOptionNames.size()))
      m_ListCustomOptionNames[static_cast<size_t>(i)] = row->GetInputText();
  }
}

void OpitionUI::OnEndEditorOptionUIListener(const std::string&) {
  // The text handed in is not used, as it comes without the index of its row. The rows are read
  // before UpdateData fills them again, or what was typed would be replaced by the old options.
  HarvestOptionRows();
  // The rows show what a save keeps (blanks at the ends off), not more.
  for (std::string& option : m_ListCustomOptionNames) option = CleanText(option);
  if (m_CustomOptionDynamicScroll) m_CustomOptionDynamicScroll->UpdateData(m_ListCustomOptionNames);
  CheckCustomOptionRequire();
}

void OpitionUI::OnEndEditorOptionListener(const std::string& text) {
  // The field shows what a save keeps, not more.
  if (std::string clean = CleanText(text); clean != text && m_EditorOptionListNameText)
    m_EditorOptionListNameText->SetTextWithoutNotify(clean);
  CheckCustomOptionRequire();
}

void OpitionUI::RemoveCustomOptionBtn(CustomOptionBtn& row) {
  int i = row.GetIndex();
  if (i < 0 || i >= static_cast<int>(m_ListCustomOptionNames.size())) return;
  m_ListCustomOptionNames.erase(m_ListCustomOptionNames.begin() + i);
  // Its weight and its turn go with it.
  if (i < static_cast<int>(optionWeights_.size())) optionWeights_.erase(optionWeights_.begin() + i);
  if (i < static_cast<int>(optionOrigins_.size())) optionOrigins_.erase(optionOrigins_.begin() + i);
  if (m_CustomOptionDynamicScroll) m_CustomOptionDynamicScroll->UpdateData(m_ListCustomOptionNames);
  // Counting stops at 2, the fewest filled options with which the save button can be used.
  int filled = 0;
  for (const std::string& option : m_ListCustomOptionNames)
    if (!CleanText(option).empty() && ++filled >= 2) break;
  ResetToolbar(true, filled >= 2);
  SetAddOptionInteractable(static_cast<int>(m_ListCustomOptionNames.size()) < m_MaxOptionLength);
}

bool OpitionUI::PasteOptionLines(CustomOptionBtn& row, const std::string& text) {
  CustomInputField* field = row.m_InputField;
  const int at = row.GetIndex();
  // False tells the field that the text was not taken.
  if (!field || at < 0 || at >= static_cast<int>(m_ListCustomOptionNames.size())) return false;
  std::vector<std::string> lines;
  for (const std::string& line : Model::SplitLines(text)) {
    // Blanks are trimmed before the field's length limit counts them.
    std::string option = CleanText(field->Filtered(Model::TrimListText(line, 0)));
    if (!option.empty()) lines.push_back(std::move(option));
  }
  // A paste of nothing but blank lines counts as taken, so no row is changed by it.
  if (lines.empty()) return true;
  // The first line goes where the paste was, as a one-line paste would.
  int leftOut = field->InsertTyped(lines.front()) ? 0 : 1;
  // The rows are about to be rebound: the edit ends first, so no row is focused while they
  // move (a focused row given another item would harvest rows not yet rebound).
  if (field->IsFocused()) field->DeactivateInputField();
  // The first line, and whatever was typed around it, is so far only in the row; the names need it
  // before the others are placed below.
  HarvestOptionRows();
  // The rest fill the empty rows right below, then new rows in their place.
  auto& names = m_ListCustomOptionNames;
  // Brought to the length of the names first, because the inserts below use the same position in
  // all three vectors.
  optionWeights_.resize(names.size(), 1);
  optionOrigins_.resize(names.size(), -1);
  size_t next = static_cast<size_t>(at) + 1;
  for (size_t k = 1; k < lines.size(); ++k) {
    // Pasting x, y, z into row 0 of A, blank, C puts x into that field and y into the blank row 1,
    // and z gets a new row 2 before C. A blank row that is filled keeps its weight and origin.
    if (next < names.size() && CleanText(names[next]).empty()) {
      names[next++] = lines[k];
    } else if (static_cast<int>(names.size()) < m_MaxOptionLength) {
      // The names come last of the three inserts, because next moves on there.
      optionWeights_.insert(optionWeights_.begin() + static_cast<std::ptrdiff_t>(next), 1);
      optionOrigins_.insert(optionOrigins_.begin() + static_cast<std::ptrdiff_t>(next), -1);
      names.insert(names.begin() + static_cast<std::ptrdiff_t>(next++), lines[k]);
    } else {
      ++leftOut;
    }
  }
  if (m_CustomOptionDynamicScroll) m_CustomOptionDynamicScroll->UpdateData(names);
  SetAddOptionInteractable(static_cast<int>(names.size()) < m_MaxOptionLength);
  CheckCustomOptionRequire();
  if (leftOut > 0) {
    engine::Log::Info("OpitionUI: " + std::to_string(leftOut) +
                      " pasted line(s) left out, the list is full");
    std::string line = Text(pages::option::kPasteLeftOutTalk);
    ReplaceAll(line, "{0}", std::to_string(leftOut));
    ReplaceAll(line, "{1}", std::to_string(m_MaxOptionLength));
    Say(line);
  }
  return true;
}

void OpitionUI::CopyListListener() {
  // Takes in what is being typed without ending the edit, so the copy holds it and the field keeps
  // its focus.
  HarvestOptionRows();
  std::vector<std::string> options = FilledOptions();
  if (options.empty()) {
    Say(Text(pages::option::kNothingToCopyTalk));
    return;
  }
  engine::Clipboard* clipboard = engine::Clipboard::Of(GetWorld());
  if (!clipboard) {
    engine::Log::Error("OpitionUI: no clipboard; the list is not copied");
    return;
  }
  clipboard->SetText(Model::OptionsToText(options));
  if (ICellphoneNotification* toast =
          m_ViewManager ? m_ViewManager->GetCellphoneNotification() : nullptr)
    toast->ShowToast(Text(pages::option::kListCopiedToast));
}

bool OpitionUI::CheckCustomOptionRequire() {
  // A save needs a name and two filled options. Each path sets the mascot's line and the save
  // button, so a caller with something of its own to say does it after this check.
  if (CleanText(NameText()).empty()) {
    Say(Text(StringsName::INPUT_SET02));
    ResetToolbar(true, false);
    return false;
  }
  // This line stays unless a second filled option turns up, which replaces it and ends the loop.
  Say(Text(StringsName::WORD_SET01));
  int filled = 0;
  for (const std::string& option : m_ListCustomOptionNames) {
    if (CleanText(option).empty()) continue;
    if (++filled >= 2) {
      ResetToolbar(true, true);
      Say(Text(StringsName::CLICK_SAVA_DATA));
      return true;
    }
  }
  ResetToolbar(true, false);
  return false;
}

void OpitionUI::ResetToolbar(bool activate, bool interactable) {
  // The save button is the editor's: an edit ending after the editor was left shows nothing.
  if (activate && !EditorShown()) return;
  if (IToolbar* toolbar = m_Toolbar()) {
    // The toolbar outlives the page.
    std::weak_ptr<int> alive = alive_;
    std::function<void()> save;
    if (activate)
      save = [this, alive] {
        if (!alive.expired()) SaveButtonListener();
      };
    toolbar->SetSaveToolbal(activate, interactable, std::move(save));
  }
}

void OpitionUI::EndFocusedEdit() {
  // Ending an edit runs its listener, which cleans the text and checks the edit again, so callers
  // go on with the cleaned state.
  if (m_EditorOptionListNameText && m_EditorOptionListNameText->IsFocused())
    m_EditorOptionListNameText->DeactivateInputField();
  for (CustomOptionBtn* row : m_ListCustomOptionBtn)
    if (row->m_InputField && row->m_InputField->IsFocused())
      row->m_InputField->DeactivateInputField();
}

void OpitionUI::SaveButtonListener() {
  // The toolbar may still hold the action after the editor was left, and then there is no edit to
  // save.
  if (!EditorShown()) return;
  // What is still being typed belongs to the save.
  EndFocusedEdit();
  HarvestOptionRows();
  // Checked anew, since the edit that just ended may have emptied the name or an option.
  if (!CheckCustomOptionRequire()) return;
  if (!ChangeCustomOptions()) return;
  // Saved only once it is in lasting storage: in the browser that is a moment later.
  std::shared_ptr<const engine::FlushState> flushed = engine::FlushData();
  // Shares ownership of the flush state, so it can still be read when the routine gets here later.
  // The step ends after one run, whether the list was stored or not.
  auto leave = [this, flushed]() -> engine::Wait {
    if (!flushed->ok) {
      engine::Log::Error("OpitionUI: the list could not be stored; the edit stays");
      Say(Text(pages::option::kSaveFailedTalk));
      return engine::Wait::Stop();
    }
    engine::Log::Info("OpitionUI: the list is saved");
    // EditHasChanges still compares with the list as it was opened, so without the approval the
    // edit just saved would raise the leave question.
    leaveApproved_ = true;
    m_ViewManager->GoTargetPage(EPage::CHOOSE_LIST);
    return engine::Wait::Stop();
  };
  // A flush that is already over is answered within this call. Otherwise the routine on the page's
  // node waits for done and then takes the same step.
  if (flushed->done) {
    leave();
    return;
  }
  auto stored = [flushed] { return engine::Wait::Until([flushed] { return flushed->done; }); };
  engine::StartRoutine(GetNode(), {std::move(stored), std::move(leave)});
}

bool OpitionUI::ChangeCustomOptions() {
  Model::QuestionBank* bank = Bank();
  if (!bank) return false;
  std::string name = CleanText(NameText());
  std::vector<std::string> options = FilledOptions();

  // Taken while the index still leads to the old name, under which the list's results and setting
  // are kept; empty for a new list.
  const std::string storedBefore = m_bIsAddNewestList ? "" : StoredListName(m_iCurrentListIndex);
  // The way back: put in here if the bank refuses the name, and handed to SaveListEdit for a save
  // that fails.
  Model::QuestionsClass before = bank->Snapshot();
  bool changed;
  if (m_bIsAddNewestList) {
    changed = bank->AddCustomList(name, options);
  } else {
    // The options are already replaced when the new name may be refused, so a refusal puts the
    // whole snapshot back and not just the name.
    bank->ResetCustomListOptions(m_iCurrentListIndex, options);
    changed = bank->RenameCustomList(m_iCurrentListIndex, name);
  }
  if (!changed) {
    bank->Restore(std::move(before));
    engine::Log::Error("OpitionUI: the bank refused the list name " + name + "; nothing is saved");
    Say(Text(pages::option::kNameFullTalk));
    return false;
  }
  // A renamed list's results and setting follow it in the same step.
  // Shown at once; should the save fail, the bank puts the lists back and the page says so.
  const Model::ListSetting setting = FilledSetting();
  if (!bank->SaveListEdit(m_iCurrentListIndex, storedBefore, std::move(before), &setting)) {
    // Failed at once: the edit stays on screen for another try.
    engine::Log::Error("OpitionUI: the list " + name + " could not be saved; the edit stays");
    Say(Text(pages::option::kSaveFailedTalk));
    return false;
  }
  return true;
}

void OpitionUI::SetAddOptionInteractable(bool on) {
  if (!m_AddCustomOptionBtn) return;
  m_AddCustomOptionBtn->SetInteractable(on);
  const auto& pic = on ? addOptionSprite_ : addOptionDisabledSprite_;
  if (pic) {
    m_AddCustomOptionBtn->SetNormalSprite(pic);
    if (auto* img = m_AddCustomOptionBtn->GetComponent<engine::Image>()) img->SetSprite(pic);
  }
}

void OpitionUI::Say(const std::string& text) {
  if (m_CharacterTalk) m_CharacterTalk->SetText(text);
}

std::string OpitionUI::NameText() const {
  return m_EditorOptionListNameText ? m_EditorOptionListNameText->GetText() : std::string();
}

std::string OpitionUI::Text(const char* key) const {
  Model::StringManager* strings = SingletonManager::Instance().StringManager();
  return strings ? strings->GetString(key) : std::string();
}

std::string OpitionUI::Text(const pages::option::OwnText& own) const {
  std::string text = Text(own.key);
  // The page's own wording stands in when the table has no text for the key or there is no table.
  return text.empty() ? own.fallback : text;
}

// ---- the result history ----

std::string OpitionUI::StoredListName(int index) const {
  Model::QuestionBank* bank = Bank();
  const Model::QuestionsClass* lists = bank ? bank->m_QuestionData() : nullptr;
  // An empty name means that there is no such list, and callers test for that. Otherwise this is
  // the bank's own name, the key for results and settings, which can differ from the name shown.
  if (!lists || index < 0 || index >= lists->Count()) return {};
  return lists->m_ListListNamesView()[static_cast<size_t>(index)];
}

std::string OpitionUI::ResultsText(const Model::HistoryEntry& entry) const {
  std::string out;
  for (const std::string& r : entry.results) out += (out.empty() ? "" : "、") + r;
  // A draw larger than what the entry keeps says how many it was.
  if (entry.drawn <= static_cast<int>(entry.results.size())) return out;
  // A draw of 20 that keeps 10 results puts 20 into {0} and the ten joined names into {1}. The
  // names go in last, so an option that contains "{0}" is left as it is.
  std::string line = Text(pages::option::kHistoryDrawn);
  ReplaceAll(line, "{0}", std::to_string(entry.drawn));
  ReplaceAll(line, "{1}", out);
  return line;
}

std::string OpitionUI::LastResultLine(int index) const {
  Model::ResultHistory* history = History();
  Model::QuestionBank* bank = Bank();
  std::string stored = StoredListName(index);
  if (!history || !bank || stored.empty()) return {};
  std::optional<Model::HistoryEntry> last = history->Last(bank->GetSheetName(), stored);
  // The row hides its result line and its history button when it gets an empty text.
  if (!last) return {};
  std::string line = Text(pages::option::kHistoryLast);
  ReplaceAll(line, "{0}", ResultsText(*last));
  return line;
}

std::string OpitionUI::GameName(const std::string& game) const {
  // Three sources in turn: the text table, the catalog's history name and last the recorded name
  // itself, so an entry of a game the catalog does not know still names it.
  std::string key = std::string(pages::option::kHistoryGamePrefix) + game;
  if (std::string name = Text(key.c_str()); !name.empty()) return name;
  EGame value{};
  if (EnumFromName(game, value))
    if (const GameEntry* entry = GameCatalog::Instance().Find(value);
        entry && !entry->historyName.empty())
      return entry->historyName;
  return game;
}

void OpitionUI::MakeHistoryPanel() {
  // Made once. ShowHistory calls this again, which gives a panel that WakeUp could not make
  // another try.
  if (m_HistoryPanel || !m_EpageResourcePack) return;
  auto tpl = m_EpageResourcePack->GetObject<engine::Template>(TemplateNames::HISTORY_PANEL);
  engine::Node* node = tpl ? tpl->Instantiate(GetNode()) : nullptr;
  m_HistoryPanel = node ? node->GetComponent<HistoryPanel>() : nullptr;
  if (m_HistoryPanel) m_HistoryPanel->init();
}

void OpitionUI::ShowHistory(int index) {
  Model::ResultHistory* history = History();
  Model::QuestionBank* bank = Bank();
  std::string stored = StoredListName(index);
  if (!history || !bank || stored.empty()) return;
  MakeHistoryPanel();
  if (!m_HistoryPanel) return;
  std::vector<HistoryPanel::Line> lines;
  for (const Model::HistoryEntry& e :
       history->Latest(bank->GetSheetName(), stored, pages::option::kHistoryShown))
    lines.push_back({HistoryPanel::TimeText(e.time), GameName(e.game), ResultsText(e)});
  // The chooser's own name for the list comes first; an index it does not have falls back to the
  // stored name without its number.
  m_HistoryPanel->Show(Text(pages::option::kHistoryTitle),
                       index < static_cast<int>(m_ListCustomListNames.size())
                           ? m_ListCustomListNames[static_cast<size_t>(index)]
                           : Model::QuestionsClass::GetNameWithoutRandomNumber(stored),
                       Text(pages::option::kHistoryEmpty), lines);
}
