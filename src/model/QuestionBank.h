#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Enums.h"
#include "core/IQuestionBank.h"
#include "engine/Files.h"
#include "model/QuestionsClass.h"
#include "model/RemovedLists.h"

namespace Model {

class DataManager;
class IOManager;
class ListSettings;
struct ListSetting;
class ResourceManager;
class ResultHistory;
class StringManager;

// The question bank chosen in the information store (EQuestionBank): its lists in memory,
// loaded from its file in the data folder, made from the bank's stored sheet on first use and
// written back after every edit.
class QuestionBank : public IQuestionBank {
 public:
  static constexpr const char* DEFAULT_SHEET_NAME = "DefaultQuestion";
  static constexpr const char* UNLIMITED_SHEET_NAME = "Unlimited";
  // Earlier files of a bank kept beside it, one more at every save.
  static constexpr int kKeptVersions = 5;
  // The text table's line for a bank loaded from a version; {0} the bank's file, {1} the version.
  static constexpr const char* kVersionLoadedKey = "Bank_VersionLoaded";
  static constexpr const char* kVersionLoadedFallback = "{0} 壞掉了，已改用最近一次完好的備份 {1}";

  // resources gives the stored sheet copies (pack "Json"); may be none (then a bank without a
  // file starts empty, logged).
  QuestionBank(IOManager& io, StringManager& strings, DataManager& data,
               ResourceManager* resources);
  ~QuestionBank();
  QuestionBank(const QuestionBank&) = delete;
  QuestionBank& operator=(const QuestionBank&) = delete;

  // The results of the lists: a removed, restored or renamed list's results move with it, in
  // the same step as the lists (none: the results are left alone).
  void SetHistory(ResultHistory* history) { history_ = history; }
  // The lists' settings (no repeats, weights, the round): they move with a list as its
  // results do, in the same step (none: they are left alone).
  void SetSettings(ListSettings* settings) { settings_ = settings; }

  // Every change is shown at once and written off the frame (with the IOManager's writer).
  // When a write fails, the lists, the recently removed and the results are read back from
  // their files (which still hold what they held before it) and the listener is told, at the
  // next frame; without a writer, before the change returns false.
  enum class SaveKind { Edit, Remove, Restore, Forget };
  void SetSaveFailureListener(std::function<void(SaveKind)> listener) {
    onSaveFailed_ = std::move(listener);
  }

  // Most options a list of the bank may hold.
  static int OptionLimit(EQuestionBank bank);

  void LoadCustomQuestion();
  std::vector<std::string> GetCustomAllListNames();
  std::vector<std::string> GetCustomListOptions(int list);
  // The first list whose shown name (or stored name) is name; -1 when none is.
  int FindList(const std::string& name);
  // All options in stored order when count is at least their number, else count of them in a
  // random order.
  std::vector<std::string> GetListOptions(int list, int count) override;
  // False (logged) when the name has no free number left; the bank is then unchanged.
  bool AddCustomList(const std::string& name, std::vector<std::string> options);
  void ResetCustomListOptions(int list, std::vector<std::string> options);
  // False (logged) for a bad index or a name without a free number; the bank is then unchanged.
  bool RenameCustomList(int list, const std::string& name);
  void RemoveCustomList(int list);
  // Removes a list, keeping it among the bank's recently removed with its results set aside;
  // the bank, the recently removed and the results are written as one step. False (logged)
  // for a bad index or when the step cannot be written; nothing changed then.
  bool RemoveListKeepingIt(int list, std::int64_t now);
  // The chosen bank's recently removed lists, newest first. The expired ones are forgotten,
  // with their results, in one step.
  std::vector<RemovedList> RecentlyRemoved(std::int64_t now);
  // Puts a recently removed list back (see QuestionsClass::InsertList) with its results, in
  // one step as a removal; its place, or none (logged) when it is not among them, refused or
  // not written, the bank then unchanged.
  std::optional<int> RestoreRemovedList(const RemovedList& list, std::int64_t now);
  // Saves an edit of the lists in which list was stored as storedBefore (empty: a new list):
  // its results follow the name it has now, in the same step as the bank. False (logged) when
  // the step cannot be written; the files then hold what they held.
  // before: the lists as they were before the edit, put back should the save fail.
  // setting: the list's setting after the edit, written in the same step (none: kept as it is,
  // under the name the list has now).
  bool SaveListEdit(int list, const std::string& storedBefore,
                    std::optional<QuestionsClass> before = std::nullopt,
                    const ListSetting* setting = nullptr);
  // The version a load took the lists from because the bank file was damaged, once: empty
  // after it was asked for, or when the lists came from the file or the stored sheet.
  std::string TakeMendedFrom() { return std::exchange(mendedFrom_, {}); }
  // Writes the loaded bank to the file it was loaded from.
  bool SaveCustomQuestionEditor();
  bool SaveCustomQuestionEditor(const std::string& fileName);
  // Replaces the bank by the rows of a sheet, their text keys resolved through the text table.
  void SetQuestionsClass(const std::string& json);

  // The loaded lists as they are now, and putting such a copy back: an edit whose save failed
  // is undone in memory, so the bank always matches its file.
  QuestionsClass Snapshot();
  void Restore(QuestionsClass lists);

  std::string GetFileName() const;
  std::string GetSheetName() const;
  const QuestionsClass* m_QuestionData() const { return data_.get(); }

 private:
  QuestionsClass& Loaded();
  // Writes the loaded bank (when withBank), the recently removed, (when withHistory) the
  // results and (when withSettings) the lists' settings as one step.
  // False when the step failed at once (without a writer).
  bool WriteStep(bool withBank, bool withHistory, SaveKind kind, std::function<void()> undo,
                 int bankVersions = kKeptVersions, bool withSettings = false);
  bool SaveBank(const std::string& fileName, std::function<void()> undo);
  // The done of a save of kind: should it fail, undo (the newest save) or the files read back
  // (later saves made since), then the listener; *failedNow is set when it fails before the
  // save returns.
  std::function<void(bool)> Saved(SaveKind kind, bool* failedNow, std::function<void()> undo);
  // What puts the recently removed and the results back as they are now, and the lists by
  // the given step.
  std::function<void()> PutBack(std::function<void(QuestionsClass&)> lists);
  void ReadBack();
  // After lists came back from a version: one that also waits among the recently removed is
  // kept in the bank only, its results with it.
  void ForgetRemovedCopiesOfLoadedLists();
  // The lists of the newest whole version of the file, if any, logged as the bank's lists.
  bool LoadNewestGoodVersion(const std::string& file);
  // Loads the newest whole version of the file as the bank's lists: its name, or none
  // (report: the damaged versions are logged).
  std::optional<std::string> LoadNewestVersion(const std::string& file, bool report);
  // A bank path that is not a file it can read (a dangling or looping link, a FIFO, a device,
  // a folder; permission denied): left as it is, the lists come from its newest whole version
  // (else the stored sheet), logged in one line, and nothing is saved over it this run.
  void LoadInsteadOf(const std::string& file, const engine::PathState& state);
  // False (logged) for a file read-only this run.
  bool Saveable(const std::string& fileName) const;

  IOManager& io_;
  StringManager& strings_;
  DataManager& info_;
  ResourceManager* resources_;
  std::unique_ptr<QuestionsClass> data_;
  std::string loadedFile_;
  std::string mendedFrom_;
  RemovedLists removed_{io_};
  ResultHistory* history_ = nullptr;
  ListSettings* settings_ = nullptr;
  // Bank files not saved over this run, with why.
  std::map<std::string, std::string> readOnly_;
  std::function<void(SaveKind)> onSaveFailed_;
  unsigned saves_ = 0;
  const std::string m_sDefaultFileName;
  const std::string m_sUnlimitedFileName;
  // Lets a done that comes after the bank is gone tell it was.
  std::shared_ptr<QuestionBank*> self_;
};

}  // namespace Model
