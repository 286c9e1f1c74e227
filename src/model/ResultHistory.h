#pragma once

#include <cstdint>
#include <deque>
#include <map>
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

  bool operator==(const HistoryEntry&) const = default;
};

// What each list drew, per bank and stored list name, kept in its own file of the data folder.
// Every change is written at once, atomically; a list keeps its newest kMaxEntries. A damaged
// file is logged and kept aside, and the history starts again empty.
class ResultHistory {
 public:
  static constexpr const char* FILE_NAME = "History.json";
  static constexpr int kMaxEntries = 200;
  // A lottery may draw tens of thousands: an entry keeps the first ones, so the file stays
  // small enough to write at every result and to read back.
  static constexpr int kMaxResults = 100;

  explicit ResultHistory(IOManager& io);

  // Adds the entry as the list's newest. False (logged) when the file could not be written:
  // the entry is still kept for this run and goes with the next write.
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
  static std::string ToJson(const Lists& lists, const Aside& aside = {});
  static std::optional<Lists> FromJson(const std::string& text, std::string* why = nullptr,
                                       Aside* aside = nullptr);

 private:
  Lists& Loaded();
  bool Save();

  IOManager& io_;
  std::optional<Lists> lists_;
  Aside aside_;
};

}  // namespace Model
