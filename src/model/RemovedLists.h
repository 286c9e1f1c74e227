#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Model {

class IOManager;

// A list taken out of a bank, as it was: the bank's sheet, its stored name, its options in
// order and its place among the bank's lists.
struct RemovedList {
  std::string bank;
  std::string storedName;
  std::vector<std::string> options;
  int index = 0;
  std::int64_t removedAt = 0;  // seconds since the epoch

  bool operator==(const RemovedList&) const = default;
};

// The recently removed lists of every bank, in their own file of the data folder. Each bank
// keeps its lists for kMaxAgeSeconds and at most kMaxPerBank of them, the oldest dropped first;
// a time further ahead than kMaxAheadSeconds (a clock set back, a hand-made file) counts as
// expired too.
class RemovedLists {
 public:
  static constexpr const char* kFileName = "RemovedLists.json";
  static constexpr int kMaxPerBank = 20;
  static constexpr std::int64_t kMaxAgeSeconds = 30LL * 24 * 60 * 60;
  static constexpr std::int64_t kMaxAheadSeconds = 24LL * 60 * 60;

  explicit RemovedLists(IOManager& io) : io_(io) {}

  // The bank's lists, newest first, without the expired ones (which stay in the file until a
  // prune). The file is read on first use; a damaged one is logged, kept aside and the
  // section starts empty.
  std::vector<RemovedList> Of(const std::string& bank, std::int64_t now);
  // Keeps a removed list and writes the file. False (logged) when the file cannot be written;
  // the list is then kept for this run only.
  bool Add(RemovedList list, std::int64_t now);
  // Takes the list out and writes the file. False (logged) when it is not kept; a failed
  // write is logged and the list still taken.
  bool Take(const RemovedList& list, std::int64_t now);

  // Whether a list removed at removedAt is still kept at now (no arithmetic that can overflow).
  static bool Kept(std::int64_t removedAt, std::int64_t now);

  // The same changes in memory only, for a step that writes several files together
  // (QuestionBank): the lists as they are, to be put back should the step fail, and the
  // file's text for them.
  const std::vector<RemovedList>& All();
  void SetAll(std::vector<RemovedList> lists) { lists_ = std::move(lists); }
  void Put(RemovedList list, std::int64_t now);
  bool TakeOut(const RemovedList& list);
  // Drops what is past the limits; true when something was dropped.
  bool Prune(std::int64_t now);
  std::string Text() { return ToJson(All()); }
  // Forgets what is in memory: the next use reads the file again.
  void Reload() {
    loaded_ = false;
    lists_.clear();
  }

  // The file's text for these lists, and the lists of such a text (false when damaged).
  static std::string ToJson(const std::vector<RemovedList>& lists);
  static bool FromJson(const std::string& text, std::vector<RemovedList>& lists, std::string* why);

 private:
  void Load();
  bool Save();

  IOManager& io_;
  bool loaded_ = false;
  std::vector<RemovedList> lists_;  // oldest first
};

}  // namespace Model
