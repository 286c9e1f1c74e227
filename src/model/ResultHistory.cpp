#include "model/ResultHistory.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "model/IOManager.h"

namespace Model {

namespace {

using nlohmann::json;

constexpr int kFormat = 1;

void KeepNewest(std::deque<HistoryEntry>& entries) {
  while (entries.size() > static_cast<size_t>(ResultHistory::kMaxEntries)) entries.pop_front();
}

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
  return entry;
}

json EntriesJson(const std::deque<HistoryEntry>& entries) {
  json out = json::array();
  for (const HistoryEntry& e : entries) {
    json entry = {{"time", e.time}, {"game", e.game}, {"results", e.results}};
    if (e.drawn > static_cast<int>(e.results.size())) entry["drawn"] = e.drawn;
    out.push_back(std::move(entry));
  }
  return out;
}

bool EntriesFrom(const json& entries, std::deque<HistoryEntry>& into) {
  for (const json& e : entries) {
    std::optional<HistoryEntry> entry = EntryFrom(e);
    if (!entry) return false;
    into.push_back(std::move(*entry));
  }
  KeepNewest(into);
  return true;
}

}  // namespace

ResultHistory::ResultHistory(IOManager& io) : io_(io) {}

std::string ResultHistory::ToJson(const Lists& lists, const Aside& aside) {
  json out = json::array();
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
  // Replaced rather than failing on a string that is not UTF-8: the history must still save.
  return doc.dump(1, '\t', false, json::error_handler_t::replace);
}

std::optional<ResultHistory::Lists> ResultHistory::FromJson(const std::string& text,
                                                            std::string* why, Aside* aside) {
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
  if (aside) *aside = std::move(removed);
  return out;
}

ResultHistory::Lists& ResultHistory::Loaded() {
  if (lists_) return *lists_;
  lists_.emplace();
  if (!io_.CheckFileNameExist(FILE_NAME)) return *lists_;
  std::optional<std::string> text = io_.ReadAllStringFromFile(FILE_NAME);
  std::string why = "cannot be read";
  if (text) {
    if (std::optional<Lists> read = FromJson(*text, &why, &aside_)) {
      lists_ = std::move(read);
      return *lists_;
    }
  }
  engine::Log::Error(std::string(FILE_NAME) + " is damaged (" + why +
                     "); the result history starts again");
  io_.SetAsideCorruptFile(FILE_NAME);
  return *lists_;
}

bool ResultHistory::Save() {
  if (io_.WriteAllStringToFile(FILE_NAME, ToJson(Loaded(), aside_))) return true;
  engine::Log::Error(std::string("the result history could not be saved to ") + FILE_NAME);
  return false;
}

bool ResultHistory::Record(const std::string& bank, const std::string& list, HistoryEntry entry) {
  if (entry.results.empty()) return true;
  if (entry.results.size() > static_cast<size_t>(kMaxResults)) {
    entry.drawn = static_cast<int>(entry.results.size());
    entry.results.resize(static_cast<size_t>(kMaxResults));
  }
  std::deque<HistoryEntry>& entries = Loaded()[{bank, list}];
  entries.push_back(std::move(entry));
  KeepNewest(entries);
  return Save();
}

std::vector<HistoryEntry> ResultHistory::Latest(const std::string& bank, const std::string& list,
                                                int count) {
  std::vector<HistoryEntry> out;
  Lists& lists = Loaded();
  auto it = lists.find({bank, list});
  if (it == lists.end()) return out;
  for (auto e = it->second.rbegin(); e != it->second.rend() && static_cast<int>(out.size()) < count;
       ++e)
    out.push_back(*e);
  return out;
}

std::optional<HistoryEntry> ResultHistory::Last(const std::string& bank, const std::string& list) {
  Lists& lists = Loaded();
  auto it = lists.find({bank, list});
  if (it == lists.end() || it->second.empty()) return std::nullopt;
  return it->second.back();
}

ResultHistory::State ResultHistory::Memory() {
  return {Loaded(), aside_};
}

void ResultHistory::SetMemory(State state) {
  lists_ = std::move(state.lists);
  aside_ = std::move(state.aside);
}

std::string ResultHistory::Text() {
  return ToJson(Loaded(), aside_);
}

bool ResultHistory::Move(const std::string& bank, const std::string& from, const std::string& to) {
  if (from == to) return false;
  Lists& lists = Loaded();
  auto it = lists.find({bank, from});
  auto old = lists.find({bank, to});
  if (it == lists.end() && old == lists.end()) return false;
  std::deque<HistoryEntry> moved;
  if (it != lists.end()) {
    moved = std::move(it->second);
    lists.erase(it);
  }
  if (moved.empty())
    lists.erase({bank, to});
  else
    lists[{bank, to}] = std::move(moved);
  return true;
}

bool ResultHistory::PutAside(const RemovedKey& removed) {
  Lists& lists = Loaded();
  auto it = lists.find({removed.bank, removed.list});
  if (it == lists.end()) return false;
  std::deque<HistoryEntry> entries = std::move(it->second);
  lists.erase(it);
  if (!entries.empty()) aside_[removed] = std::move(entries);
  return true;
}

bool ResultHistory::BringBack(const RemovedKey& removed, const std::string& restoredAs) {
  Lists& lists = Loaded();
  auto it = aside_.find(removed);
  if (it == aside_.end()) return false;
  lists[{removed.bank, restoredAs}] = std::move(it->second);
  aside_.erase(it);
  return true;
}

bool ResultHistory::ForgetAsideBut(const std::vector<RemovedKey>& kept) {
  Loaded();
  return std::erase_if(aside_, [&](const auto& item) {
           return std::find(kept.begin(), kept.end(), item.first) == kept.end();
         }) > 0;
}

bool ResultHistory::RenameList(const std::string& bank, const std::string& from,
                               const std::string& to) {
  return !Move(bank, from, to) || Save();
}

bool ResultHistory::RemoveList(const std::string& bank, const std::string& list) {
  if (Loaded().erase({bank, list}) == 0) return true;
  return Save();
}

bool ResultHistory::SetAside(const RemovedKey& removed) {
  return !PutAside(removed) || Save();
}

bool ResultHistory::TakeBack(const RemovedKey& removed, const std::string& restoredAs) {
  return !BringBack(removed, restoredAs) || Save();
}

bool ResultHistory::KeepAsideOnly(const std::string& bank, const std::vector<RemovedKey>& kept) {
  Loaded();
  const size_t before = aside_.size();
  std::erase_if(aside_, [&](const auto& item) {
    return item.first.bank == bank && std::find(kept.begin(), kept.end(), item.first) == kept.end();
  });
  return aside_.size() == before || Save();
}

}  // namespace Model
