/*
 * Keeps the lists of the chosen question bank in memory and their file in step with the removed
 * lists, results and settings. Loaded reads the bank on first use: its file, else the newest whole
 * version, else the stored sheet. Edits change memory first and are then written by SaveBank alone
 * or by WriteStep with the other files, each taking an undo that Saved can run when the write
 * fails. Since a failure may be told after later edits, saves are numbered, and a late failure
 * rereads the files. A file found unreadable at loading is not saved over in that run.
 */
#include "model/QuestionBank.h"

#include <algorithm>
#include <climits>

#include "core/ConstClass.h"
#include "core/DataManager.h"
#include "core/PublicFunction.h"
#include "engine/Log.h"
#include "model/IOManager.h"
#include "model/JsonHelper.h"
#include "model/ListSettings.h"
#include "model/ResultHistory.h"
#include "model/SheetFiles.h"
#include "model/StringManager.h"

namespace Model {

QuestionBank::QuestionBank(IOManager& io, StringManager& strings, DataManager& data,
                           ResourceManager* resources)
    : io_(io),
      strings_(strings),
      info_(data),
      resources_(resources),
      m_sDefaultFileName(std::string(DEFAULT_SHEET_NAME) + ".json"),
      m_sUnlimitedFileName(std::string(UNLIMITED_SHEET_NAME) + ".json"),
      self_(std::make_shared<QuestionBank*>(this)) {}

QuestionBank::~QuestionBank() {
  *self_ = nullptr;
}

// Makes the done callback of a save. failedNow points at a local of the caller, so it is used only
// when the done runs before the caller returns; with a writer it is dropped and the caller reports
// success for a write that is merely queued.
std::function<void(bool)> QuestionBank::Saved(SaveKind kind, bool* failedNow,
                                              std::function<void()> undo) {
  std::weak_ptr<QuestionBank*> self = self_;
  if (io_.HasWriter()) failedNow = nullptr;
  const unsigned save = ++saves_;
  return [self, kind, failedNow, save, undo = std::move(undo)](bool ok) {
    if (ok) return;
    if (failedNow) *failedNow = true;
    auto alive = self.lock();
    if (!alive || !*alive) return;
    QuestionBank& bank = **alive;
    // The newest change undone in memory is what the files hold; with later ones made since,
    // the files are read back instead.
    // Nothing to undo for a save of what the files should already hold.
    if (undo) {
      // An undo puts back whole states taken before its own change. With saves 4 and 5 made and 4
      // failing, undoing 4 would also wipe out what 5 changed, so the files are read back.
      if (save == bank.saves_)
        undo();
      else
        bank.ReadBack();
    }
    engine::Log::Error("QuestionBank: the lists could not be saved; the change is undone");
    if (bank.onSaveFailed_) bank.onSaveFailed_(kind);
  };
}

void QuestionBank::ReadBack() {
  // After every save still queued: the files then hold all that was written.
  io_.Flush();
  // The lists are read again at their next use. The other stores are reloaded too, since a step
  // writes them together and they must tell of the same lists.
  data_.reset();
  removed_.Reload();
  if (history_) history_->Reload();
  if (settings_) settings_->Reload();
}

std::string QuestionBank::GetFileName() const {
  return info_.GetInfo<EQuestionBank>() == EQuestionBank::UNLIMITED ? m_sUnlimitedFileName
                                                                    : m_sDefaultFileName;
}

std::string QuestionBank::GetSheetName() const {
  return info_.GetInfo<EQuestionBank>() == EQuestionBank::UNLIMITED ? UNLIMITED_SHEET_NAME
                                                                    : DEFAULT_SHEET_NAME;
}

int QuestionBank::OptionLimit(EQuestionBank bank) {
  return bank == EQuestionBank::UNLIMITED ? INT_MAX : ConstClass::MAX_OPTION;
}

// Leaves data_ set on every path, which Loaded relies on. A file that cannot be read goes to
// LoadInsteadOf and is left alone; a damaged one is mended from a version if one is whole; a
// missing one starts from the stored sheet.
void QuestionBank::LoadCustomQuestion() {
  const std::string file = GetFileName();
  if (const engine::PathState state = io_.Inspect(file);
      state.kind == engine::PathState::Kind::Unreadable ||
      state.kind == engine::PathState::Kind::NotAFile || readOnly_.count(file) > 0) {
    LoadInsteadOf(file, state);
    return;
  }
  // Noted before the read, so that a damaged file can still be told from a missing one afterwards,
  // whatever the read does with it.
  const bool present = io_.CheckFileNameExist(file);
  bool versions = false;
  for (int n = 1; n <= kKeptVersions && !versions; ++n)
    versions = io_.CheckFileNameExist(IOManager::VersionName(file, n));
  // A damaged file to be mended from a version stays until the mended one replaces it: a run
  // stopped in between finds it damaged again, not missing (which would be a first start).
  if (std::optional<QuestionsClass> lists = ReadSheetListsFile(
          io_, file,
          versions ? "trying its saved versions" : "starting again from the stored sheet",
          versions)) {
    data_ = std::make_unique<QuestionsClass>(std::move(*lists));
    loadedFile_ = file;
    return;
  }
  // A missing file is a first start (or one the user cleared): only a damaged one is mended.
  if (present && versions && LoadNewestGoodVersion(file)) return;
  // Its copy is kept aside; the stored sheet is written in its place without keeping it.
  if (present && versions) io_.RemoveFile(file);
  std::optional<std::string> stored = StoredSheetText(resources_, GetSheetName());
  if (!stored) {
    // Nothing is written: an empty file would hide the stored sheet from every later start.
    engine::Log::Error("QuestionBank: no stored sheet " + GetSheetName() +
                       "; the bank starts empty");
    data_ = std::make_unique<QuestionsClass>();
    loadedFile_ = file;
    return;
  }
  SetQuestionsClass(*stored);
  // Only logged should it fail: the lists stay as the stored sheet gave them, and reading them
  // back would only try again.
  io_.WriteInBackground(
      file, JsonHelper::ToJson(*data_),
      [file](bool ok) {
        if (!ok) engine::Log::Error("QuestionBank: the lists could not be saved to " + file);
      },
      kKeptVersions);
}

void QuestionBank::LoadInsteadOf(const std::string& file, const engine::PathState& state) {
  // Said once a run: the chooser loads the bank every time it opens.
  const bool first = readOnly_.emplace(file, state.why).second;
  const std::string why = readOnly_[file];
  std::optional<std::string> version = LoadNewestVersion(file, first);
  std::string from = version ? *version : "the stored sheet";
  if (!version) {
    std::optional<std::string> stored = StoredSheetText(resources_, GetSheetName());
    if (stored) {
      SetQuestionsClass(*stored);
    } else {
      data_ = std::make_unique<QuestionsClass>();
      from = "nothing (no stored sheet)";
    }
    loadedFile_ = file;
  } else if (state.kind == engine::PathState::Kind::NotAFile) {
    mendedFrom_ = *version;
  }
  if (first) {
    const std::string path = io_.FullPath(file);
    if (state.kind == engine::PathState::Kind::Unreadable)
      engine::Log::Error(path + " cannot be read (" + why +
                         "), which is not damage: it stays where it is, the lists come from " +
                         from + " and nothing is saved over it until a start finds it readable");
    else
      engine::Log::Error(path + " is " + why + ", not a file: it is left as it is, the lists " +
                         "come from " + from + " and nothing is saved over it this run");
  }
  ForgetRemovedCopiesOfLoadedLists();
}

// Tries version 1 first and passes over gaps and damaged ones. loadedFile_ gets the bank's own
// name, not the version's, so later saves go to the bank file. Nothing is written here.
std::optional<std::string> QuestionBank::LoadNewestVersion(const std::string& file, bool report) {
  for (int n = 1; n <= kKeptVersions; ++n) {
    const std::string version = IOManager::VersionName(file, n);
    if (!io_.CheckFileNameExist(version)) continue;
    std::optional<std::string> text = io_.ReadAllStringFromFile(version);
    std::string why = "cannot be read";
    std::optional<QuestionsClass> lists = text ? ParseWholeSheetLists(*text, &why) : std::nullopt;
    if (!lists) {
      // Kept as it is: it may still be mended by hand.
      if (report)
        engine::Log::Warning(version + " is damaged too (" + why + "); trying an older one");
      continue;
    }
    data_ = std::make_unique<QuestionsClass>(std::move(*lists));
    loadedFile_ = file;
    return version;
  }
  return std::nullopt;
}

bool QuestionBank::LoadNewestGoodVersion(const std::string& file) {
  if (std::optional<std::string> version = LoadNewestVersion(file, true)) {
    mendedFrom_ = *version;
    std::string line = strings_.GetString(kVersionLoadedKey);
    if (line.empty()) line = kVersionLoadedFallback;
    engine::Log::Warning(engine::FormatArgs(line, file, *version));
    // The bank file is whole again (the damaged one is kept aside), in one step with the
    // recently removed when a list of the version waits there too.
    // The damaged file is not kept as a version: its copy is aside already.
    const size_t removedBefore = removed_.All().size();
    ForgetRemovedCopiesOfLoadedLists();
    // The same count means the call above wrote nothing, so the bank is written here; otherwise
    // its own step already holds the mended lists.
    if (removed_.All().size() == removedBefore)
      io_.WriteInBackground(file, JsonHelper::ToJson(*data_), [file](bool ok) {
        if (!ok) engine::Log::Error("QuestionBank: the mended lists could not be saved to " + file);
      });
    return true;
  }
  engine::Log::Error("no whole version of " + file +
                     " is left; starting again from the stored sheet");
  return false;
}

// Key and Data of the stored sheet are looked up in the text table; the words found now become the
// bank's own, so a later change of language leaves them as they are.
void QuestionBank::SetQuestionsClass(const std::string& json) {
  std::vector<SheetRow> rows = JsonHelper::FromJson<SheetRow>(json);
  for (SheetRow& row : rows) {
    row.Key = strings_.GetString(row.Key);
    row.Data = strings_.GetString(row.Data);
  }
  data_ = std::make_unique<QuestionsClass>(std::move(rows), true);
  loadedFile_ = GetFileName();
}

QuestionsClass& QuestionBank::Loaded() {
  if (!data_) LoadCustomQuestion();
  return *data_;
}

std::vector<std::string> QuestionBank::GetCustomAllListNames() {
  return Loaded().GetAllListNames();
}

std::vector<std::string> QuestionBank::GetCustomListOptions(int list) {
  return Loaded().GetListOptions(list);
}

// The name without its random number is matched through the whole bank before any stored name is,
// so a shown name wins. Among equal names the lowest place is returned; -1 means none.
int QuestionBank::FindList(const std::string& name) {
  const std::vector<std::string>& stored = Loaded().m_ListListNamesView();
  for (size_t i = 0; i < stored.size(); ++i)
    if (QuestionsClass::GetNameWithoutRandomNumber(stored[i]) == name) return static_cast<int>(i);
  for (size_t i = 0; i < stored.size(); ++i)
    if (stored[i] == name) return static_cast<int>(i);
  return -1;
}

// Asking for as many options as there are, or more, gives them in stored order: with five options
// a count of 5 is not drawn, a count of 2 draws two places and a count of 0 gives none.
std::vector<std::string> QuestionBank::GetListOptions(int list, int count) {
  const QuestionsClass::ListOptionClass* options = Loaded().ListAt(list);
  if (!options || options->OptionCount() == 0) return {};
  if (count >= static_cast<int>(options->OptionCount())) return options->ListOptions();
  std::vector<std::string> picked;
  if (count <= 0) return picked;
  // Only the options drawn are copied.
  std::vector<int> order =
      PublicFunction::GetRandomListOrder(static_cast<int>(options->OptionCount()), count);
  picked.reserve(order.size());
  for (int i : order) picked.emplace_back(options->Option(static_cast<size_t>(i)));
  return picked;
}

// Like the reset, rename and removal of a list, this changes memory only; a save has to follow.
bool QuestionBank::AddCustomList(const std::string& name, std::vector<std::string> options) {
  return Loaded().AddListOption(name, std::move(options));
}

void QuestionBank::ResetCustomListOptions(int list, std::vector<std::string> options) {
  Loaded().ResetListOptions(list, std::move(options));
}

bool QuestionBank::RenameCustomList(int list, const std::string& name) {
  return Loaded().RenameList(list, name);
}

QuestionsClass QuestionBank::Snapshot() {
  return Loaded();
}

// Replaces the lists in memory with a Snapshot taken earlier; loadedFile_ stays, so the snapshot
// must be from the same bank.
void QuestionBank::Restore(QuestionsClass lists) {
  data_ = std::make_unique<QuestionsClass>(std::move(lists));
}

void QuestionBank::RemoveCustomList(int list) {
  Loaded().RemoveList(list);
}

// Expects the changes to be made in memory already, since the files' texts are taken here. The
// removed lists always go along; the other files join as asked. A false return means the failure
// was known at once, and undo, if given, has then run.
bool QuestionBank::WriteStep(bool withBank, bool withHistory, SaveKind kind,
                             std::function<void()> undo, int bankVersions, bool withSettings) {
  StoreStep step;
  if (withBank) {
    // Refused at once (a bank read-only this run): the change is undone now.
    if (!data_ || !Saveable(loadedFile_.empty() ? GetFileName() : loadedFile_)) {
      if (undo) undo();
      return false;
    }
    step.files.push_back({loadedFile_.empty() ? GetFileName() : loadedFile_,
                          JsonHelper::ToJson(*data_), bankVersions});
  }
  step.files.push_back({RemovedLists::kFileName, removed_.Text(), 0});
  if (withHistory && history_)
    step.files.push_back({ResultHistory::FILE_NAME, history_->Text(), 0});
  if (withSettings && settings_)
    step.files.push_back({ListSettings::kFileName, settings_->Text(), ListSettings::kKeptVersions});
  bool failed = false;
  io_.WriteTogetherInBackground(std::move(step), Saved(kind, &failed, std::move(undo)));
  return !failed;
}

// Must be called before the change, as it copies the removed lists, results and settings as they
// are now. The bank's lists are not copied; the lists argument is a step that reverses the change
// to them. The closure moves its copies out, so it serves one run.
std::function<void()> QuestionBank::PutBack(std::function<void(QuestionsClass&)> lists) {
  std::vector<RemovedList> removed = removed_.All();
  std::optional<ResultHistory::State> results;
  if (history_) results = history_->Memory();
  std::optional<ListSettings::State> settings;
  if (settings_) settings = settings_->Memory();
  return [this, lists = std::move(lists), removed = std::move(removed),
          results = std::move(results), settings = std::move(settings)]() mutable {
    if (lists && data_) lists(*data_);
    removed_.SetAll(std::move(removed));
    if (results && history_) history_->SetMemory(std::move(*results));
    if (settings && settings_) settings_->SetMemory(std::move(*settings));
  };
}

// The copy, its index and its time are taken while the list is still in the bank. Results and
// settings go aside under the same bank, name and time, by which RestoreRemovedList finds them
// again.
bool QuestionBank::RemoveListKeepingIt(int list, std::int64_t now) {
  QuestionsClass& lists = Loaded();
  if (list < 0 || list >= lists.Count()) {
    engine::Log::Error("QuestionBank: no list " + std::to_string(list) + " to remove");
    return false;
  }
  const size_t i = static_cast<size_t>(list);
  RemovedList kept{GetSheetName(), lists.m_ListListNamesView()[i],
                   lists.m_ListListOptionsView()[i].ListOptions(), list, now};
  // With places 0 to 3, removing list 2 shifts list 3 to place 2; inserting at 2 again puts both
  // back where they were.
  auto undo = PutBack([list, name = kept.storedName, options = kept.options](QuestionsClass& l) {
    l.InsertList(list, name, options);
  });
  const bool results = history_ && history_->PutAside({kept.bank, kept.storedName, now});
  const bool settings = settings_ && settings_->PutAside({kept.bank, kept.storedName, now});
  lists.RemoveList(list);
  removed_.Put(std::move(kept), now);
  return WriteStep(true, results, SaveKind::Remove, std::move(undo), kKeptVersions, settings);
}

// The first Prune is a trial that shows which lists stay. If any expired, they are put back so
// that PutBack copies them too, and are then pruned again for real.
std::vector<RemovedList> QuestionBank::RecentlyRemoved(std::int64_t now) {
  std::vector<RemovedList> before = removed_.All();
  const bool pruned = removed_.Prune(now);
  std::vector<ResultHistory::RemovedKey> kept;
  for (const RemovedList& l : removed_.All()) kept.push_back({l.bank, l.storedName, l.removedAt});
  if (pruned) {
    // The files keep the expired ones for another try should it fail (Of never shows them).
    removed_.SetAll(std::move(before));
    auto undo = PutBack({});
    removed_.Prune(now);
    const bool results = history_ && history_->ForgetAsideBut(kept);
    const bool settings = settings_ && settings_->ForgetAsideBut(kept);
    WriteStep(false, results, SaveKind::Forget, std::move(undo), kKeptVersions, settings);
  } else if (history_) {
    // Results set aside for a list no longer kept belong to nothing: forgetting them alone
    // leaves every file whole.
    history_->KeepAsideOnly(GetSheetName(), kept);
  }
  return removed_.Of(GetSheetName(), now);
}

// The list must equal one still kept: RecentlyRemoved drops expired ones first, so a list that
// expired since it was shown is refused.
std::optional<int> QuestionBank::RestoreRemovedList(const RemovedList& list, std::int64_t now) {
  std::vector<RemovedList> recent = RecentlyRemoved(now);
  if (std::find(recent.begin(), recent.end(), list) == recent.end()) {
    engine::Log::Error("QuestionBank: " + list.storedName + " is not among the recently removed");
    return std::nullopt;
  }
  QuestionsClass& lists = Loaded();
  auto undo = PutBack({});
  std::optional<int> at = lists.InsertList(list.index, list.storedName, list.options);
  if (!at) return std::nullopt;
  // The place is known only after the insertion, so the removal from the bank is added to the undo
  // here.
  undo = [undo = std::move(undo), this, place = *at]() mutable {
    undo();
    if (data_) data_->RemoveList(place);
  };
  removed_.TakeOut(list);
  // Read back from the bank, in case the insertion gave the list another stored name; results and
  // settings must follow that one.
  const std::string& restoredAs = lists.m_ListListNamesView()[static_cast<size_t>(*at)];
  const ResultHistory::RemovedKey key{list.bank, list.storedName, list.removedAt};
  const bool results = history_ && history_->BringBack(key, restoredAs);
  const bool settings = settings_ && settings_->BringBack(key, restoredAs);
  if (!WriteStep(true, results, SaveKind::Restore, std::move(undo), kKeptVersions, settings))
    return std::nullopt;
  return at;
}

// Called after the edit was made in memory: before holds the lists as they were, and an empty
// storedBefore marks a new list. Results and settings are filed by stored name, so a rename has to
// move them in the same step as the bank.
bool QuestionBank::SaveListEdit(int list, const std::string& storedBefore,
                                std::optional<QuestionsClass> before, const ListSetting* setting) {
  const QuestionsClass& lists = Loaded();
  std::string storedNow;
  if (list >= 0 && list < lists.Count())
    storedNow = lists.m_ListListNamesView()[static_cast<size_t>(list)];
  // Shared, so that copies of the undo do not each copy all the lists.
  auto lists_before = std::make_shared<std::optional<QuestionsClass>>(std::move(before));
  auto undo = PutBack({});
  auto putBack = [this, undo, lists_before]() mutable {
    undo();
    if (*lists_before) Restore(std::move(**lists_before));
  };
  const bool renamed = !storedBefore.empty() && storedNow != storedBefore;
  const bool results =
      renamed && history_ && history_->Move(GetSheetName(), storedBefore, storedNow);
  bool settings = renamed && settings_ && settings_->Move(GetSheetName(), storedBefore, storedNow);
  // A new list starts plain unless given a setting.
  if (settings_ && !storedNow.empty() && (setting || storedBefore.empty()))
    settings =
        settings_->Put(GetSheetName(), storedNow, setting ? *setting : ListSetting{}) || settings;
  // Only the bank changed, so its file is written alone.
  if (!results && !settings)
    return SaveBank(loadedFile_.empty() ? GetFileName() : loadedFile_, std::move(putBack));
  return WriteStep(true, results, SaveKind::Edit, std::move(putBack), kKeptVersions, settings);
}

// A version may be older than a removal, so a list can be both in the bank and among the removed.
// Such a copy is dropped from the removed only when its name and options match; with other options
// both are kept.
void QuestionBank::ForgetRemovedCopiesOfLoadedLists() {
  if (!data_) return;
  const std::vector<std::string>& names = data_->m_ListListNamesView();
  bool changed = false, results = false, settings = false;
  // A copy is walked, since TakeOut changes the stored ones.
  for (const RemovedList& r : std::vector<RemovedList>(removed_.All())) {
    if (r.bank != GetSheetName()) continue;
    auto at = std::find(names.begin(), names.end(), r.storedName);
    if (at == names.end()) continue;
    const size_t i = static_cast<size_t>(at - names.begin());
    if (data_->m_ListListOptionsView()[i].ListOptions() != r.options) continue;
    engine::Log::Warning("QuestionBank: " + r.storedName +
                         " came back with the version and is no longer among the recently removed");
    removed_.TakeOut(r);
    changed = true;
    // Results set aside return only when the list has none under its name, so that newer ones are
    // not overwritten; settings follow the same rule.
    if (history_ && history_->Latest(r.bank, r.storedName, 1).empty())
      results = history_->BringBack({r.bank, r.storedName, r.removedAt}, r.storedName) || results;
    if (settings_ && settings_->Of(r.bank, r.storedName).Plain())
      settings =
          settings_->BringBack({r.bank, r.storedName, r.removedAt}, r.storedName) || settings;
  }
  // The damaged file is not kept as a version: its copy is aside already.
  if (changed) WriteStep(true, results, SaveKind::Forget, {}, 0, settings);
}

bool QuestionBank::SaveCustomQuestionEditor() {
  // The file the lists came from, not the bank chosen now: saving after the choice changed
  // must not write one bank's lists over the other's file.
  return SaveCustomQuestionEditor(loadedFile_.empty() ? GetFileName() : loadedFile_);
}

// The mark lasts for the run, so a file that has become readable meanwhile is refused too.
bool QuestionBank::Saveable(const std::string& fileName) const {
  auto it = readOnly_.find(fileName);
  if (it == readOnly_.end()) return true;
  engine::Log::Error("QuestionBank: " + fileName + " is " + it->second +
                     "; the lists are not saved over it this run");
  return false;
}

// Without an undo a failed save leaves memory as it is, so the lists can be saved again later.
bool QuestionBank::SaveCustomQuestionEditor(const std::string& fileName) {
  return SaveBank(fileName, {});
}

bool QuestionBank::SaveBank(const std::string& fileName, std::function<void()> undo) {
  if (!data_) {
    engine::Log::Error("QuestionBank: nothing loaded to save to " + fileName);
    return false;
  }
  // Refused at once (read-only this run; a folder only read, where there is nothing to say).
  if (!Saveable(fileName) || !io_.Writable()) {
    if (undo) undo();
    return false;
  }
  bool failed = false;
  auto done = Saved(SaveKind::Edit, &failed, std::move(undo));
  io_.WriteInBackground(
      fileName, JsonHelper::ToJson(*data_),
      [fileName, done](bool ok) {
        if (!ok) engine::Log::Error("QuestionBank: the lists could not be saved to " + fileName);
        done(ok);
      },
      kKeptVersions);
  return !failed;
}

}  // namespace Model
