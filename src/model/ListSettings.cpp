/*
 * Holds in memory how lists play and writes it as one JSON file through IOManager. Loaded reads
 * the file on first use and keeps the result in state_, which the other methods then read and
 * change. Set and Drawn write after a change, while Put, Move, PutAside, BringBack and
 * ForgetAsideBut touch memory only, leaving the caller to store Text() together with other files.
 * Plain settings get no entry, so a missing entry and a plain one mean the same.
 */
#include "model/ListSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "model/DrawRound.h"
#include "model/IOManager.h"

namespace Model {

namespace {

using nlohmann::json;

constexpr int kFormat = 1;

json SettingJson(const ListSetting& s) {
  json out = json::object();
  if (s.noRepeat) out["noRepeat"] = true;
  if (s.Weighted()) out["weights"] = s.weights;
  if (!s.round.empty()) out["round"] = s.round;
  return out;
}

bool IndicesFrom(const json& j, std::vector<int>& into, int least, int most) {
  if (!j.is_array()) return false;
  for (const json& v : j) {
    if (!v.is_number_integer()) return false;
    // Read wide before the range check: a number such as 4294967297 would turn into 1 if cut to
    // int first.
    const auto n = v.get<std::int64_t>();
    if (n < least || n > most) return false;
    into.push_back(static_cast<int>(n));
  }
  return true;
}

// False for an entry that is not a setting (a weight outside 1..10 is refused here as it is
// in the editor and on import).
bool SettingFrom(const json& j, ListSetting& s, std::string& why) {
  if (auto v = j.find("noRepeat"); v != j.end()) {
    if (!v->is_boolean()) return why = "a switch is not true or false", false;
    s.noRepeat = v->get<bool>();
  }
  if (auto v = j.find("weights");
      v != j.end() && !IndicesFrom(*v, s.weights, ListSetting::kMinWeight, ListSetting::kMaxWeight))
    return why = "a weight is not a whole number from 1 to 10", false;
  // The length of the list is not known here, so a place is only held to 0 up to 2^30, which fits
  // an int.
  if (auto v = j.find("round"); v != j.end() && !IndicesFrom(*v, s.round, 0, 1 << 30))
    return why = "a round holds something that is not an option's place", false;
  return true;
}

std::string TextOf(const json& j, const char* key, bool& ok) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) {
    ok = false;
    return {};
  }
  return it->get<std::string>();
}

}  // namespace

// Places below 0 count once too, which gives an option that Remapped is told was added (-1) the
// weight 1.
int ListSetting::WeightOf(int option) const {
  if (option < 0 || option >= static_cast<int>(weights.size())) return kMinWeight;
  return weights[static_cast<size_t>(option)];
}

bool ListSetting::Weighted() const {
  return std::any_of(weights.begin(), weights.end(), [](int w) { return w != kMinWeight; });
}

// With weights {5, 1, 3}, round {0, 1} and fromBefore {2, -1, 0}, the new weights are {3, 1, 5}.
// Option 0 now stands at place 2 and option 1 is gone, so the round becomes {2}.
ListSetting ListSetting::Remapped(const std::vector<int>& fromBefore) const {
  ListSetting out;
  out.noRepeat = noRepeat;
  for (int before : fromBefore) out.weights.push_back(WeightOf(before));
  if (!out.Weighted()) out.weights.clear();
  for (int drawn : round) {
    auto at = std::find(fromBefore.begin(), fromBefore.end(), drawn);
    if (at != fromBefore.end()) out.round.push_back(static_cast<int>(at - fromBefore.begin()));
  }
  // A round that now holds every option is over.
  const int count = static_cast<int>(fromBefore.size());
  out.round = model::AfterDraw(std::move(out.round), {}, count);
  return out;
}

// With no-repeats the weights run parallel to inPlay, not to the list: for four options with 0 and
// 2 drawn, the first weight is that of option 1. Without them a weight's position is the option's
// place. When no weight differs from 1, none are filled in.
DrawPlan ListSetting::Plan(int optionCount) const {
  DrawPlan plan;
  plan.noRepeat = noRepeat;
  if (noRepeat) {
    plan.inPlay = model::OptionsLeft(round, optionCount);
    plan.roundSize = optionCount;
  }
  if (Weighted()) {
    if (noRepeat) {
      for (int i : plan.inPlay) plan.weights.push_back(WeightOf(i));
    } else {
      for (int i = 0; i < optionCount; ++i) plan.weights.push_back(WeightOf(i));
    }
  }
  return plan;
}

// The shared pointer holds this object's address for dones of writes still under way; they keep
// only a weak reference, so a late one can find out that the settings are gone.
ListSettings::ListSettings(IOManager& io) : io_(io), self_(std::make_shared<ListSettings*>(this)) {}

ListSettings::~ListSettings() {
  *self_ = nullptr;
}

std::string ListSettings::ToJson(const Lists& lists, const Aside& aside) {
  json out = json::array();
  for (const auto& [key, s] : lists) {
    if (s.Plain()) continue;
    json entry = SettingJson(s);
    entry["bank"] = key.first;
    entry["list"] = key.second;
    out.push_back(std::move(entry));
  }
  json doc = {{"version", kFormat}, {"lists", std::move(out)}};
  json removed = json::array();
  for (const auto& [key, s] : aside) {
    if (s.Plain()) continue;
    json entry = SettingJson(s);
    entry["bank"] = key.bank;
    entry["list"] = key.list;
    entry["removedAt"] = key.removedAt;
    removed.push_back(std::move(entry));
  }
  if (!removed.empty()) doc["removed"] = std::move(removed);
  // Bytes in a bank or list name that are not valid UTF-8 are replaced; the library's default
  // would throw here and lose the write.
  return doc.dump(1, '\t', false, json::error_handler_t::replace);
}

// All or nothing: a single bad entry refuses the text, and *aside is assigned only once everything
// was read, so a failed try leaves the caller's map as it was. Should two entries name the same
// list, the later one wins.
std::optional<ListSettings::Lists> ListSettings::FromJson(const std::string& text, std::string* why,
                                                          Aside* aside) {
  auto fail = [why](const std::string& reason) -> std::optional<Lists> {
    if (why) *why = reason;
    return std::nullopt;
  };
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return fail("not JSON");
  if (!doc.is_object()) return fail("not a settings file");
  auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer() || version->get<int>() != kFormat)
    return fail("unknown version");
  auto lists = doc.find("lists");
  if (lists == doc.end() || !lists->is_array()) return fail("no lists");
  Lists out;
  std::string reason;
  for (const json& entry : *lists) {
    if (!entry.is_object()) return fail("a list is not a list");
    bool named = true;
    Key key{TextOf(entry, "bank", named), TextOf(entry, "list", named)};
    if (!named) return fail("a list lacks its bank or name");
    ListSetting s;
    if (!SettingFrom(entry, s, reason)) return fail(reason);
    out[std::move(key)] = std::move(s);
  }
  Aside removed;
  if (auto items = doc.find("removed"); items != doc.end()) {
    if (!items->is_array()) return fail("no removed lists");
    for (const json& entry : *items) {
      if (!entry.is_object()) return fail("a removed list is not a list");
      bool named = true;
      RemovedKey key{TextOf(entry, "bank", named), TextOf(entry, "list", named), 0};
      auto at = entry.find("removedAt");
      if (!named || at == entry.end() || !at->is_number_integer())
        return fail("a removed list lacks its bank, name or time");
      key.removedAt = at->get<std::int64_t>();
      ListSetting s;
      if (!SettingFrom(entry, s, reason)) return fail(reason);
      removed[std::move(key)] = std::move(s);
    }
  }
  if (aside) *aside = std::move(removed);
  return out;
}

ListSettings::State& ListSettings::Loaded() {
  if (state_) return *state_;
  // Filled before the file is read, so a missing or damaged file is looked at once and not on
  // every call.
  state_.emplace();
  if (!io_.CheckFileNameExist(kFileName)) return *state_;
  std::string why = "cannot be read";
  std::optional<std::string> text = io_.ReadAllStringFromFile(kFileName);
  if (text) {
    if (std::optional<Lists> read = FromJson(*text, &why, &state_->aside)) {
      state_->lists = std::move(*read);
      return *state_;
    }
  }
  state_->aside.clear();
  const std::string aside = io_.SetAsideCorruptFile(kFileName);
  std::string from = "the lists play without settings";
  // Version 1 is tried first; a missing, unreadable or damaged one is passed over. What is found
  // stays in memory and reaches the file only with the next write.
  for (int n = 1; n <= kKeptVersions; ++n) {
    const std::string version = IOManager::VersionName(kFileName, n);
    if (!io_.CheckFileNameExist(version)) continue;
    std::optional<std::string> older = io_.ReadAllStringFromFile(version);
    std::optional<Lists> read = older ? FromJson(*older, nullptr, &state_->aside) : std::nullopt;
    if (!read) continue;
    state_->lists = std::move(*read);
    from = "the settings come from its newest whole version " + version;
    break;
  }
  engine::Log::Error(std::string(kFileName) + " is damaged (" + why + "); it is kept aside" +
                     (aside.empty() ? "" : " as " + aside) + " and " + from);
  return *state_;
}

// ok is a local, so the done may touch it only when it runs before this returns, that is without a
// writer. With one, now is null, the result is true for a write merely queued, and a failure goes
// to the log and the listener.
bool ListSettings::Write() {
  std::weak_ptr<ListSettings*> self = self_;
  bool ok = true;
  bool* now = io_.HasWriter() ? nullptr : &ok;
  io_.WriteInBackground(
      kFileName, ToJson(state_->lists, state_->aside),
      [self, now](bool written) {
        if (now) *now = written;
        if (written) return;
        engine::Log::Error(std::string("the list settings could not be saved to ") + kFileName);
        if (auto alive = self.lock(); alive && *alive && (*alive)->onFailure_)
          (*alive)->onFailure_();
      },
      kKeptVersions);
  return ok;
}

ListSetting ListSettings::Of(const std::string& bank, const std::string& list) {
  const Lists& lists = Loaded().lists;
  auto it = lists.find({bank, list});
  return it == lists.end() ? ListSetting{} : it->second;
}

// An unchanged setting is a success without a write.
bool ListSettings::Set(const std::string& bank, const std::string& list, ListSetting setting) {
  if (!Put(bank, list, std::move(setting))) return true;
  return Write();
}

bool ListSettings::Drawn(const std::string& bank, const std::string& list, int optionCount,
                         const std::vector<int>& drawn) {
  ListSetting s = Of(bank, list);
  if (!s.noRepeat) return true;
  s.round = model::AfterDraw(std::move(s.round), drawn, optionCount);
  return Set(bank, list, std::move(s));
}

ListSettings::State ListSettings::Memory() {
  return Loaded();
}

void ListSettings::SetMemory(State state) {
  state_ = std::move(state);
}

void ListSettings::Reload() {
  state_.reset();
}

std::string ListSettings::Text() {
  State& s = Loaded();
  return ToJson(s.lists, s.aside);
}

// Tail weights of 1 are cut first, {1, 3, 1, 1} becoming {1, 3}, so that settings which play alike
// compare equal and cause no write. A plain setting erases the entry, and the result is then true
// only if there was one.
bool ListSettings::Put(const std::string& bank, const std::string& list, ListSetting setting) {
  Lists& lists = Loaded().lists;
  // An option past the end counts once: trailing ones say nothing.
  while (!setting.weights.empty() && setting.weights.back() == ListSetting::kMinWeight)
    setting.weights.pop_back();
  auto it = lists.find({bank, list});
  if (setting.Plain()) {
    if (it == lists.end()) return false;
    lists.erase(it);
    return true;
  }
  if (it != lists.end() && it->second == setting) return false;
  lists[{bank, list}] = std::move(setting);
  return true;
}

bool ListSettings::Move(const std::string& bank, const std::string& from, const std::string& to) {
  Lists& lists = Loaded().lists;
  if (from == to) return false;
  auto it = lists.find({bank, from});
  // A list without a setting has nothing to carry over, but an old entry under the new name must
  // go, or the renamed list would take it on.
  if (it == lists.end()) return lists.erase({bank, to}) > 0;
  ListSetting moved = std::move(it->second);
  lists.erase(it);
  lists[{bank, to}] = std::move(moved);
  return true;
}

// The key includes the time of removal, so lists of one name removed at different times keep
// separate settings. A list without a setting gives false.
bool ListSettings::PutAside(const RemovedKey& removed) {
  State& s = Loaded();
  auto it = s.lists.find({removed.bank, removed.list});
  if (it == s.lists.end()) return false;
  s.aside[removed] = std::move(it->second);
  s.lists.erase(it);
  return true;
}

// restoredAs may differ from the name the list was removed under, so the setting is filed under
// the name it now bears.
bool ListSettings::BringBack(const RemovedKey& removed, const std::string& restoredAs) {
  State& s = Loaded();
  auto it = s.aside.find(removed);
  if (it == s.aside.end()) return false;
  s.lists[{removed.bank, restoredAs}] = std::move(it->second);
  s.aside.erase(it);
  return true;
}

bool ListSettings::ForgetAsideBut(const std::vector<RemovedKey>& kept) {
  return std::erase_if(Loaded().aside, [&](const auto& item) {
           return std::find(kept.begin(), kept.end(), item.first) == kept.end();
         }) > 0;
}

}  // namespace Model
