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
// keeps its lists for kMaxAgeSeconds and at most kMaxPerBank of them, the oldest dropped first.
class RemovedLists {
 public:
  static constexpr const char* kFileName = "RemovedLists.json";
  static constexpr int kMaxPerBank = 20;
  static constexpr std::int64_t kMaxAgeSeconds = 30LL * 24 * 60 * 60;

  explicit RemovedLists(IOManager& io) : io_(io) {}

  // The bank's lists, newest first, without the expired ones. The file is read on first use; a
  // damaged one is logged, kept aside and the section starts empty.
  std::vector<RemovedList> Of(const std::string& bank, std::int64_t now);
  // Keeps a removed list and writes the file. False (logged) when the file cannot be written;
  // the list is then kept for this run only.
  bool Add(RemovedList list, std::int64_t now);
  // Takes the list out and writes the file. False (logged) when it is not kept; a failed
  // write is logged and the list still taken.
  bool Take(const RemovedList& list, std::int64_t now);

  // The file's text for these lists, and the lists of such a text (false when damaged).
  static std::string ToJson(const std::vector<RemovedList>& lists);
  static bool FromJson(const std::string& text, std::vector<RemovedList>& lists, std::string* why);

 private:
  void Load();
  // Drops what is past the limits; true when something was dropped.
  bool Prune(std::int64_t now);
  bool Save();

  IOManager& io_;
  bool loaded_ = false;
  std::vector<RemovedList> lists_;  // oldest first
};

}  // namespace Model
