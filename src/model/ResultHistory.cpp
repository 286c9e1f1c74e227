/*
 * Remembers the latest results drawn from each list of each bank, newest at the back, along with
 * the histories of removed lists, which are set aside. On disk this is a whole file plus a
 * journal: Change applies one JSON operation to memory through Apply, numbers it and appends it as
 * a line. Loaded reads the file on first use and replays the journal lines numbered above the one
 * the file covers; Fold now and then merges the journal into the file. Move, PutAside, BringBack,
 * ForgetAsideBut and SetMemory change memory only and write no line.
 */
#include "model/ResultHistory.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"
#include "model/IOManager.h"

namespace Model {

namespace {

using nlohmann::json;

// FromJson refuses any other number, so raising it makes existing files count as damaged unless
// the old number is still accepted there.
constexpr int kFormat = 1;

void KeepNewest(std::deque<HistoryEntry>& entries) {
  while (entries.size() > static_cast<size_t>(ResultHistory::kMaxEntries)) entries.pop_front();
}

// Time, game and results are required; drawn and the two marks may be absent but must have the
// right type when present. A refusal costs one line in the journal, but in the whole file it
// rejects the file.
std::optional<HistoryEntry> EntryFrom(const json& j) {
  if (!j.is_object()) return std::nullopt;
  auto time = j.find("time");
  auto game = j.find("game");
  auto results = j.find("results");
  if (time == j.end() || !time->is_number_integer() || game == j.end() || !game->is_string() ||
      results == j.end() || !results->is_array())
    return std::nullopt;
  HistoryEntry entry;
  entry.time = time->get<std::int64_t>();
  entry.game = game->get<std::string>();
  for (const json& r : *results) {
    if (!r.is_string()) return std::nullopt;
    entry.results.push_back(r.get<std::string>());
  }
  if (auto drawn = j.find("drawn"); drawn != j.end()) {
    if (!drawn->is_number_integer()) return std::nullopt;
    entry.drawn = drawn->get<int>();
  }
  for (auto [key, mark] : {std::pair{"noRepeat", &entry.noRepeat}, {"weighted", &entry.weighted}})
    if (auto it = j.find(key); it != j.end()) {
      if (!it->is_boolean()) return std::nullopt;
      *mark = it->get<bool>();
    }
  return entry;
}

json EntryJson(const HistoryEntry& e);

json EntriesJson(const std::deque<HistoryEntry>& entries) {
  json out = json::array();
  for (const HistoryEntry& e : entries) out.push_back(EntryJson(e));
  return out;
}

// Appends to what is already there, so two blocks for the same list are joined and then trimmed to
// the newest. On false, into may be partly filled, and the caller has to discard it.
bool EntriesFrom(const json& entries, std::deque<HistoryEntry>& into) {
  for (const json& e : entries) {
    std::optional<HistoryEntry> entry = EntryFrom(e);
    if (!entry) return false;
    into.push_back(std::move(*entry));
  }
  KeepNewest(into);
  return true;
}

json EntryJson(const HistoryEntry& e) {
  json entry = {{"time", e.time}, {"game", e.game}, {"results", e.results}};
  // Written only when more was drawn than is kept: 3 results with drawn at 3 leave it out, while 3
  // results with drawn at 8 store the 8.
  if (e.drawn > static_cast<int>(e.results.size())) entry["drawn"] = e.drawn;
  // Only when set: a reader that knows no marks reads the entry as it is.
  if (e.noRepeat) entry["noRepeat"] = true;
  if (e.weighted) entry["weighted"] = true;
  return entry;
}

// A missing key and a value of another type both give an empty string, so callers cannot tell them
// from a stored empty one.
std::string Text(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Gives 0 when there is no such integer, which is why Replay takes only numbers above 0 as line
// numbers.
std::int64_t Number(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// One journal line's change, applied to a history. False for a line that is not a change.
bool Apply(ResultHistory::Lists& lists, ResultHistory::Aside& aside, const json& op) {
  // Live changes and replayed lines both pass through here, so a kind must keep its meaning as
  // long as journals may hold it. A known kind that finds nothing to change still returns true,
  // and its number counts as used.
  if (!op.is_object()) return false;
  const std::string kind = Text(op, "op");
  const std::string bank = Text(op, "bank");
  if (kind == "add") {
    auto e = op.find("entry");
    std::optional<HistoryEntry> entry = e == op.end() ? std::nullopt : EntryFrom(*e);
    if (!entry) return false;
    std::deque<HistoryEntry>& entries = lists[{bank, Text(op, "list")}];
    entries.push_back(std::move(*entry));
    // Trimmed on each add, so replaying a long journal holds no more entries per list than a live
    // run does.
    KeepNewest(entries);
  } else if (kind == "rename") {
    const std::string from = Text(op, "from");
    const std::string to = Text(op, "to");
    // Without this, the steps below would still work but move the entries out and back for
    // nothing.
    if (from == to) return true;
    std::deque<HistoryEntry> moved;
    if (auto it = lists.find({bank, from}); it != lists.end()) {
      moved = std::move(it->second);
      lists.erase(it);
    }
    // The target ends up with exactly the source's history. If the source had none, whatever stood
    // under the new name is erased, so the renamed list does not inherit results of another one.
    if (moved.empty())
      lists.erase({bank, to});
    else
      lists[{bank, to}] = std::move(moved);
  } else if (kind == "remove") {
    lists.erase({bank, Text(op, "list")});
  } else if (kind == "aside") {
    const ResultHistory::RemovedKey key{bank, Text(op, "list"), Number(op, "at")};
    auto it = lists.find({key.bank, key.list});
    if (it == lists.end()) return true;
    std::deque<HistoryEntry> entries = std::move(it->second);
    lists.erase(it);
    // An empty history is dropped, not set aside, since there would be nothing to bring back.
    if (!entries.empty()) aside[key] = std::move(entries);
  } else if (kind == "back") {
    const ResultHistory::RemovedKey key{bank, Text(op, "list"), Number(op, "at")};
    auto it = aside.find(key);
    if (it == aside.end()) return true;
    // Replaces any history already under the restored name; the two are not merged.
    lists[{bank, Text(op, "as")}] = std::move(it->second);
    aside.erase(it);
  } else if (kind == "keep") {
    std::vector<ResultHistory::RemovedKey> kept;
    if (auto k = op.find("kept"); k != op.end() && k->is_array())
      for (const json& item : *k) kept.push_back({bank, Text(item, "list"), Number(item, "at")});
    // Only this line's bank is touched. With x and y set aside for the bank and only y in kept, x
    // is dropped and other banks keep theirs.
    std::erase_if(aside, [&](const auto& item) {
      return item.first.bank == bank &&
             std::find(kept.begin(), kept.end(), item.first) == kept.end();
    });
  } else {
    return false;
  }
  return true;
}

struct Replayed {
  std::int64_t last = 0;  // the newest line's number
  int lines = 0;          // lines applied
};

// Applies the journal's lines numbered after `after`, in their numbers' order (a line whose
// write failed may have been written again later); a line cut short (the last, when a kill
// came mid-write) or not a change is skipped, logged.
Replayed Replay(const std::string& text, std::int64_t after, ResultHistory::Lists& lists,
                ResultHistory::Aside& aside) {
  std::vector<std::pair<std::int64_t, json>> ops;
  Replayed out;
  // Starts at the number already covered, so a journal with nothing new hands back the same number
  // and the caller goes on counting from there.
  out.last = after;
  size_t at = 0;
  int skipped = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    // The last line may lack its newline; it then runs to the end of the text, and at moves past
    // the size, which ends the loop.
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + at, end - at);
    at = end + 1;
    if (line.empty()) continue;
    json op = json::parse(line, nullptr, false);
    const std::int64_t n = op.is_object() ? Number(op, "n") : 0;
    if (n <= 0) {
      ++skipped;
      continue;
    }
    // Lines the file already covers are passed over silently and are not counted as skipped.
    if (n > after) ops.emplace_back(n, std::move(op));
  }
  std::stable_sort(ops.begin(), ops.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [n, op] : ops) {
    if (n == out.last) continue;  // written twice
    if (!Apply(lists, aside, op)) {
      ++skipped;
      continue;
    }
    // Moved on only after a successful Apply, so a broken line does not block a good one with the
    // same number.
    out.last = n;
    ++out.lines;
  }
  if (skipped > 0)
    engine::Log::Warning(std::string(ResultHistory::JOURNAL_NAME) + ": " + std::to_string(skipped) +
                         " line(s) cut short or not a change, skipped");
  return out;
}

// Empties the journal once the file holds all it said; the file is only replaced whole, so a
// kill between the two leaves lines the file's number already covers.
bool EmptyJournal(const std::string& path) {
  if (!engine::FileExists(path)) return true;
  return engine::WriteFileAtomic(path, std::string());
}

}  // namespace

ResultHistory::ResultHistory(IOManager& io)
    : io_(io), self_(std::make_shared<ResultHistory*>(this)) {}

// Write callbacks can outlive this object; they reach it through self_ and do nothing once this is
// null.
ResultHistory::~ResultHistory() {
  *self_ = nullptr;
}

std::string ResultHistory::ToJson(const Lists& lists, const Aside& aside, std::int64_t journal) {
  json out = json::array();
  // Lists without entries are left out, and so are the removed and journal keys when there is
  // nothing to say; FromJson reads their absence as none and 0.
  for (const auto& [key, entries] : lists)
    if (!entries.empty())
      out.push_back({{"bank", key.first}, {"list", key.second}, {"entries", EntriesJson(entries)}});
  json doc = {{"version", kFormat}, {"lists", std::move(out)}};
  if (!aside.empty()) {
    json removed = json::array();
    for (const auto& [key, entries] : aside)
      removed.push_back({{"bank", key.bank},
                         {"list", key.list},
                         {"removedAt", key.removedAt},
                         {"entries", EntriesJson(entries)}});
    doc["removed"] = std::move(removed);
  }
  if (journal > 0) doc["journal"] = journal;
  // Replaced rather than failing on a string that is not UTF-8: the history must still save.
  return doc.dump(1, '\t', false, json::error_handler_t::replace);
}

std::optional<ResultHistory::Lists> ResultHistory::FromJson(const std::string& text,
                                                            std::string* why, Aside* aside,
                                                            std::int64_t* journal) {
  auto fail = [why](const std::string& reason) -> std::optional<Lists> {
    if (why) *why = reason;
    return std::nullopt;
  };
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return fail("not JSON");
  if (!doc.is_object()) return fail("not a history");
  auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer() || version->get<int>() != kFormat)
    return fail("unknown version");
  auto lists = doc.find("lists");
  if (lists == doc.end() || !lists->is_array()) return fail("no lists");
  Lists out;
  for (const json& list : *lists) {
    if (!list.is_object()) return fail("a list is not a list");
    auto bank = list.find("bank");
    auto name = list.find("list");
    auto entries = list.find("entries");
    if (bank == list.end() || !bank->is_string() || name == list.end() || !name->is_string() ||
        entries == list.end() || !entries->is_array())
      return fail("a list lacks its bank, name or entries");
    if (!EntriesFrom(*entries, out[{bank->get<std::string>(), name->get<std::string>()}]))
      return fail("an entry is not a result");
  }
  Aside removed;
  if (auto lists = doc.find("removed"); lists != doc.end()) {
    if (!lists->is_array()) return fail("no removed lists");
    for (const json& list : *lists) {
      // These lookups may come before the is_object check because find on a value that is not an
      // object returns end().
      auto bank = list.find("bank");
      auto name = list.find("list");
      auto at = list.find("removedAt");
      auto entries = list.find("entries");
      if (!list.is_object() || bank == list.end() || !bank->is_string() || name == list.end() ||
          !name->is_string() || at == list.end() || !at->is_number_integer() ||
          entries == list.end() || !entries->is_array())
        return fail("a removed list lacks its bank, name, time or entries");
      RemovedKey key{bank->get<std::string>(), name->get<std::string>(), at->get<std::int64_t>()};
      if (!EntriesFrom(*entries, removed[key])) return fail("an entry is not a result");
    }
  }
  std::int64_t last = 0;
  if (auto n = doc.find("journal"); n != doc.end()) {
    if (!n->is_number_integer() || n->get<std::int64_t>() < 0) return fail("a bad journal number");
    last = n->get<std::int64_t>();
  }
  // The outputs are set only here, after every check has passed, so a failed read leaves the
  // caller's aside and journal number alone.
  if (aside) *aside = std::move(removed);
  if (journal) *journal = last;
  return out;
}

ResultHistory::Lists& ResultHistory::Loaded() {
  if (lists_) return *lists_;
  // Made before any reading, so a missing or damaged file leaves an empty history, and later calls
  // return at the top instead of reading again.
  lists_.emplace();
  if (io_.CheckFileNameExist(FILE_NAME)) {
    std::optional<std::string> text = io_.ReadAllStringFromFile(FILE_NAME);
    std::string why = "cannot be read";
    std::optional<Lists> read = text ? FromJson(*text, &why, &aside_, &lastLine_) : std::nullopt;
    if (read) {
      lists_ = std::move(read);
    } else {
      engine::Log::Error(std::string(FILE_NAME) + " is damaged (" + why +
                         "); the result history starts again");
      io_.SetAsideCorruptFile(FILE_NAME);
      aside_.clear();
      // From 0, every numbered line still in the journal is replayed onto the empty history below,
      // so those changes survive the damaged file.
      lastLine_ = 0;
      // The next change writes a whole new file.
      writeWhole_ = true;
    }
  }
  if (io_.CheckFileNameExist(JOURNAL_NAME)) {
    if (std::optional<std::string> text = io_.ReadAllStringFromFile(JOURNAL_NAME)) {
      Replayed replayed = Replay(*text, lastLine_, *lists_, aside_);
      lastLine_ = replayed.last;
      linesSinceFold_ = replayed.lines;
    } else {
      // Kept as it is: the next whole write holds what this run knows.
      engine::Log::Error(std::string(JOURNAL_NAME) + " cannot be read; its changes are left out");
      writeWhole_ = true;
    }
  }
  // No fold when a whole write is due: Fold works from the files on disk, while the whole write
  // takes what memory holds.
  if (!writeWhole_ && linesSinceFold_ >= kFoldEvery) Fold();
  return *lists_;
}

bool ResultHistory::Told(bool ok) {
  if (ok) return true;
  engine::Log::Error(std::string("the result history could not be saved to ") + FILE_NAME);
  // The failed change is in memory but perhaps not on disk, so the next change writes everything
  // instead of adding a line after a gap.
  writeWhole_ = true;
  if (onFailure_) onFailure_();
  return false;
}

IOManager::Done ResultHistory::Teller(bool* immediate) {
  // Held weakly, so a waiting callback neither keeps the pointer alive nor uses a history that is
  // gone. immediate must be null if the callback may run after the caller has returned, because it
  // points to the caller's local.
  std::weak_ptr<ResultHistory*> self = self_;
  return [self, immediate](bool written) {
    if (immediate) *immediate = written;
    if (auto alive = self.lock(); alive && *alive) (*alive)->Told(written);
  };
}

bool ResultHistory::Change(json op) {
  // Has to come first: it fills lists_ for Apply and sets lastLine_, from which the new number is
  // counted.
  Loaded();
  if (!Apply(*lists_, aside_, op)) return false;
  // Numbered only after Apply accepted it, so a refused operation uses up no number. With
  // lastLine_ at 41, this line becomes 42.
  op["n"] = ++lastLine_;
  if (writeWhole_) {
    // Cleared before the write, because a failure reported during it sets the flag again; clearing
    // it afterwards would lose that.
    writeWhole_ = false;
    return WriteWhole();
  }
  const std::string path = io_.FullPath(JOURNAL_NAME);
  if (path.empty()) return Told(false);
  // Only the line is written, so a change costs the same however long the history is.
  bool ok = true;
  // The line is built now and captured by value, so the task needs nothing of this object. A dump
  // without indentation escapes newlines inside strings, which keeps one operation on one line.
  io_.Submit([path, line = op.dump(-1, ' ', false, json::error_handler_t::replace) +
                           "\n"] { return engine::AppendLinesSynced(path, line); },
             Teller(io_.HasWriter() ? nullptr : &ok));
  // With a writer, ok is still true here, so lines are counted when handed over, not when written.
  if (ok && ++linesSinceFold_ >= kFoldEvery) Fold();
  return ok;
}

bool ResultHistory::WriteWhole() {
  const std::string file = io_.FullPath(FILE_NAME);
  const std::string journal = io_.FullPath(JOURNAL_NAME);
  if (file.empty() || journal.empty()) return Told(false);
  linesSinceFold_ = 0;
  bool ok = true;
  io_.Submit(
      [file, journal, text = ToJson(*lists_, aside_, lastLine_)] {
        // The journal is emptied only if the file was written; the other order could lose its
        // changes to a failed write. The text carries lastLine_, so lines left behind are not
        // applied again.
        return engine::WriteFileAtomic(file, text) && EmptyJournal(journal);
      },
      Teller(io_.HasWriter() ? nullptr : &ok), "history-whole");
  return ok;
}

void ResultHistory::Fold() {
  const std::string file = io_.FullPath(FILE_NAME);
  const std::string journal = io_.FullPath(JOURNAL_NAME);
  if (file.empty() || journal.empty()) return;
  // Reset when the fold is handed over, otherwise each change made while it waits would start
  // another.
  linesSinceFold_ = 0;
  // Read back from the disk on the writer, after every line before it is written: the frame
  // never pays for the whole history.
  io_.Submit(
      [file, journal] {
        // The task works on its own lists and captures only the two paths, so changes made to
        // memory meanwhile do not disturb it. Without a file it starts empty and replays the
        // journal from the first line.
        Lists lists;
        Aside aside;
        std::int64_t last = 0;
        if (engine::FileExists(file)) {
          std::string why = "cannot be read";
          std::optional<std::string> text = engine::ReadFile(file, &why);
          std::optional<Lists> read = text ? FromJson(*text, &why, &aside, &last) : std::nullopt;
          if (!read) {
            // Never replaced by what it could not read.
            engine::Log::Error(std::string(FILE_NAME) + " cannot be folded (" + why + ")");
            return false;
          }
          lists = std::move(*read);
        }
        std::string why;
        std::optional<std::string> lines = engine::ReadFile(journal, &why);
        if (!lines) return true;  // nothing to fold
        Replayed replayed = Replay(*lines, last, lists, aside);
        // No lines applied means the file already covers the journal, and emptying it is enough.
        // If the write fails, the journal stays as it is, for it still holds the only copy of
        // those changes on disk.
        if (replayed.lines > 0 &&
            !engine::WriteFileAtomic(file, ToJson(lists, aside, replayed.last)))
          return false;
        return EmptyJournal(journal);
      },
      Teller(nullptr), "history-fold");
}

bool ResultHistory::Record(const std::string& bank, const std::string& list, HistoryEntry entry) {
  // Nothing drawn is not a failure, so it reports true without writing a line.
  if (entry.results.empty()) return true;
  if (entry.results.size() > static_cast<size_t>(kMaxResults)) {
    // Taken before the cut, or the full count would be lost. The first kMaxResults results stay,
    // and EntryJson stores drawn because it now exceeds their number.
    entry.drawn = static_cast<int>(entry.results.size());
    entry.results.resize(static_cast<size_t>(kMaxResults));
  }
  return Change({{"op", "add"}, {"bank", bank}, {"list", list}, {"entry", EntryJson(entry)}});
}

std::vector<HistoryEntry> ResultHistory::Latest(const std::string& bank, const std::string& list,
                                                int count) {
  std::vector<HistoryEntry> out;
  Lists& lists = Loaded();
  auto it = lists.find({bank, list});
  if (it == lists.end()) return out;
  // Walks from the back, so the newest comes first; a count of zero or less gives an empty result.
  for (auto e = it->second.rbegin(); e != it->second.rend() && static_cast<int>(out.size()) < count;
       ++e)
    out.push_back(*e);
  return out;
}

std::optional<HistoryEntry> ResultHistory::Last(const std::string& bank, const std::string& list) {
  Lists& lists = Loaded();
  auto it = lists.find({bank, list});
  // A list can be present without entries, as when the file holds an empty array for it, and
  // back() on an empty deque is undefined.
  if (it == lists.end() || it->second.empty()) return std::nullopt;
  return it->second.back();
}

bool ResultHistory::RenameList(const std::string& bank, const std::string& from,
                               const std::string& to) {
  if (from == to) return true;
  Lists& lists = Loaded();
  // History under the new name alone is reason enough to go on: Apply then erases it, so the
  // renamed list starts without another's results.
  if (lists.find({bank, from}) == lists.end() && lists.find({bank, to}) == lists.end()) return true;
  return Change({{"op", "rename"}, {"bank", bank}, {"from", from}, {"to", to}});
}

bool ResultHistory::RemoveList(const std::string& bank, const std::string& list) {
  // True also when there was nothing to remove; false is left for a change that failed. SetAside
  // and TakeBack answer the same way.
  if (Loaded().count({bank, list}) == 0) return true;
  return Change({{"op", "remove"}, {"bank", bank}, {"list", list}});
}

bool ResultHistory::SetAside(const RemovedKey& removed) {
  if (Loaded().count({removed.bank, removed.list}) == 0) return true;
  return Change(
      {{"op", "aside"}, {"bank", removed.bank}, {"list", removed.list}, {"at", removed.removedAt}});
}

bool ResultHistory::TakeBack(const RemovedKey& removed, const std::string& restoredAs) {
  // Called for its effect: aside_ is filled only once the history has been loaded.
  Loaded();
  if (aside_.count(removed) == 0) return true;
  return Change({{"op", "back"},
                 {"bank", removed.bank},
                 {"list", removed.list},
                 {"at", removed.removedAt},
                 {"as", restoredAs}});
}

bool ResultHistory::KeepAsideOnly(const std::string& bank, const std::vector<RemovedKey>& kept) {
  Loaded();
  // Looked up first so that a call with nothing to drop writes no line.
  const bool drops = std::any_of(aside_.begin(), aside_.end(), [&](const auto& item) {
    return item.first.bank == bank && std::find(kept.begin(), kept.end(), item.first) == kept.end();
  });
  if (!drops) return true;
  json keys = json::array();
  for (const RemovedKey& key : kept)
    if (key.bank == bank) keys.push_back({{"list", key.list}, {"at", key.removedAt}});
  return Change({{"op", "keep"}, {"bank", bank}, {"kept", std::move(keys)}});
}

ResultHistory::State ResultHistory::Memory() {
  // Items in braces are evaluated from left to right, so Loaded has filled aside_ before it is
  // read.
  return {Loaded(), aside_};
}

void ResultHistory::Reload() {
  lists_.reset();
  aside_.clear();
  // Reset along with the lists: a number left from before would make the next replay pass over
  // lines that are needed.
  lastLine_ = 0;
  linesSinceFold_ = 0;
  writeWhole_ = false;
}

void ResultHistory::SetMemory(State state) {
  // Setting lists_ also makes the history count as loaded, so the files are not read over it.
  // lastLine_ stays, and new lines go on from the highest number.
  lists_ = std::move(state.lists);
  aside_ = std::move(state.aside);
}

std::string ResultHistory::Text() {
  return ToJson(Loaded(), aside_, lastLine_);
}

bool ResultHistory::Move(const std::string& bank, const std::string& from, const std::string& to) {
  Lists& lists = Loaded();
  // False here means that nothing changed, unlike RenameList, where the same case reports true.
  // The operation below gets no number and never reaches the journal.
  if (from == to || (lists.count({bank, from}) == 0 && lists.count({bank, to}) == 0)) return false;
  return Apply(lists, aside_, {{"op", "rename"}, {"bank", bank}, {"from", from}, {"to", to}});
}

bool ResultHistory::PutAside(const RemovedKey& removed) {
  Lists& lists = Loaded();
  // Checked here because Apply returns true even when it finds no such list, and the caller is to
  // learn whether memory changed.
  if (lists.count({removed.bank, removed.list}) == 0) return false;
  return Apply(
      lists, aside_,
      {{"op", "aside"}, {"bank", removed.bank}, {"list", removed.list}, {"at", removed.removedAt}});
}

bool ResultHistory::BringBack(const RemovedKey& removed, const std::string& restoredAs) {
  Lists& lists = Loaded();
  if (aside_.count(removed) == 0) return false;
  return Apply(lists, aside_,
               {{"op", "back"},
                {"bank", removed.bank},
                {"list", removed.list},
                {"at", removed.removedAt},
                {"as", restoredAs}});
}

bool ResultHistory::ForgetAsideBut(const std::vector<RemovedKey>& kept) {
  Loaded();
  // Covers the set-aside histories of all banks at once, where KeepAsideOnly is limited to one; an
  // empty kept therefore drops everything set aside.
  return std::erase_if(aside_, [&](const auto& item) {
           return std::find(kept.begin(), kept.end(), item.first) == kept.end();
         }) > 0;
}

}  // namespace Model
