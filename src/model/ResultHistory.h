#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Model {

class IOManager;

// One announced result: when, which game, and what was drawn (the lottery's k options
// together, in the order they came out; the first kMaxResults of a larger draw).
struct HistoryEntry {
  std::int64_t time = 0;  // seconds since the epoch
  std::string game;       // the game's enum name, "DART"
  std::vector<std::string> results;
  int drawn = 0;  // how many were drawn, when more than the results kept
  // Drawn from a no-repeat round, or with options counting more than others.
  bool noRepeat = false;
  bool weighted = false;

  bool operator==(const HistoryEntry&) const = default;
};

// What each list drew, per bank and stored list name, kept in its own file of the data folder;
// a list keeps its newest kMaxEntries. Every change is one line added to a journal beside the
// file, so a result costs the same however long the history is; now and then the writer folds
// the journal into a whole new file, atomically. A damaged file is logged and kept aside, and
// the history starts again from what the journal still holds.
class ResultHistory {
 public:
  static constexpr const char* FILE_NAME = "History.json";
  // The changes since the file was last written whole, one JSON object a line, each with its
  // number; the file says the last number it holds.
  static constexpr const char* JOURNAL_NAME = "History.journal";
  // The journal is folded into the file after this many lines.
  static constexpr int kFoldEvery = 256;
  static constexpr int kMaxEntries = 200;
  // The text table's line said on screen when a result could not be saved.
  static constexpr const char* kSaveFailedKey = "History_SaveFailed";
  static constexpr const char* kSaveFailedFallback = "這次的結果沒能存進紀錄，下一次會再存一次";
  // A lottery may draw tens of thousands: an entry keeps the first ones, so the file stays
  // small enough to write at every result and to read back.
  static constexpr int kMaxResults = 100;

  explicit ResultHistory(IOManager& io);
  ~ResultHistory();
  ResultHistory(const ResultHistory&) = delete;
  ResultHistory& operator=(const ResultHistory&) = delete;

  // Told (on the frame loop's thread) when a change could not be written; the change is kept
  // for this run and the next change writes the whole history.
  void SetFailureListener(std::function<void()> listener) { onFailure_ = std::move(listener); }

  // Adds the entry as the list's newest. False (logged) when the change could not be written
  // at once (without a writer; with one, the failure goes to the listener): the entry is still
  // kept for this run and goes with the next write.
  bool Record(const std::string& bank, const std::string& list, HistoryEntry entry);
  // Newest first, at most count.
  std::vector<HistoryEntry> Latest(const std::string& bank, const std::string& list, int count);
  std::optional<HistoryEntry> Last(const std::string& bank, const std::string& list);
  // A renamed list keeps its history (what the new name had before is replaced).
  bool RenameList(const std::string& bank, const std::string& from, const std::string& to);
  // A removed list's history goes with it.
  bool RemoveList(const std::string& bank, const std::string& list);

  // A list that waits among the recently removed: its history is kept apart, so a new list of
  // the same stored name starts without it, until the list is put back or forgotten.
  struct RemovedKey {
    std::string bank;
    std::string list;  // the stored name it had
    std::int64_t removedAt = 0;
    // Spelled out: the browser build's standard library has no <=> on strings.
    bool operator==(const RemovedKey&) const = default;
    bool operator<(const RemovedKey& o) const {
      return std::tie(bank, list, removedAt) < std::tie(o.bank, o.list, o.removedAt);
    }
  };
  bool SetAside(const RemovedKey& removed);
  // The history of a restored list, under the stored name it came back with.
  bool TakeBack(const RemovedKey& removed, const std::string& restoredAs);
  // Forgets the histories set aside in bank but those of the lists still kept.
  bool KeepAsideOnly(const std::string& bank, const std::vector<RemovedKey>& kept);

  // The text the file holds for these lists, and reading it back; none for a text that is
  // not a whole history file.
  using Lists = std::map<std::pair<std::string, std::string>, std::deque<HistoryEntry>>;
  using Aside = std::map<RemovedKey, std::deque<HistoryEntry>>;

  // The same changes in memory only, for a step that writes several files together
  // (QuestionBank): each says whether something changed; the state as it is, to be put back
  // should the step fail, and the whole file's text for it (which holds every journal line).
  struct State {
    Lists lists;
    Aside aside;
  };
  State Memory();
  void SetMemory(State state);
  // Forgets what is in memory: the next use reads the file and its journal again.
  void Reload();
  std::string Text();
  bool Move(const std::string& bank, const std::string& from, const std::string& to);
  bool PutAside(const RemovedKey& removed);
  bool BringBack(const RemovedKey& removed, const std::string& restoredAs);
  // Forgets every history set aside but those of kept (all banks).
  bool ForgetAsideBut(const std::vector<RemovedKey>& kept);
  // journal: the number of the last journal line the text holds.
  static std::string ToJson(const Lists& lists, const Aside& aside = {}, std::int64_t journal = 0);
  static std::optional<Lists> FromJson(const std::string& text, std::string* why = nullptr,
                                       Aside* aside = nullptr, std::int64_t* journal = nullptr);

 private:
  Lists& Loaded();
  // Applies a change here and adds it to the journal.
  bool Change(nlohmann::json op);
  bool WriteWhole();
  void Fold();
  bool Told(bool ok);
  // A job's done that tells this history (and *immediate, when the job runs at once).
  std::function<void(bool)> Teller(bool* immediate);

  IOManager& io_;
  std::optional<Lists> lists_;
  Aside aside_;
  std::int64_t lastLine_ = 0;
  int linesSinceFold_ = 0;
  // A change was not written: the next one writes everything.
  bool writeWhole_ = false;
  std::function<void()> onFailure_;
  // Lets a done that comes after this history is gone tell it was.
  std::shared_ptr<ResultHistory*> self_;
};

}  // namespace Model
