/*
 * Holds lists taken out of question banks so that they can be put back, in memory and in one JSON
 * file. The first use loads the file; Put, TakeOut and Prune then change memory alone, while Add
 * and Take also write the whole file through Save. Prune enforces both limits, age and number per
 * bank, whereas Of leaves out expired lists without dropping them. ToJson and FromJson are the two
 * sides of one format and have to change together.
 */
#include "model/RemovedLists.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "model/IOManager.h"

namespace Model {

namespace {
constexpr const char* kRemoved = "Removed";
}  // namespace

std::string RemovedLists::ToJson(const std::vector<RemovedList>& lists) {
  nlohmann::json items = nlohmann::json::array();
  for (const RemovedList& l : lists)
    items.push_back({{"bank", l.bank},
                     {"name", l.storedName},
                     {"options", l.options},
                     {"index", l.index},
                     {"removedAt", l.removedAt}});
  nlohmann::json doc{{kRemoved, std::move(items)}};
  // An option that is not UTF-8 must not make the file unwritable.
  return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool RemovedLists::FromJson(const std::string& text, std::vector<RemovedList>& lists,
                            std::string* why) {
  auto fail = [why](const std::string& what) {
    if (why) *why = what;
    return false;
  };
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return fail("not JSON");
  if (!doc.is_object() || !doc.contains(kRemoved) || !doc[kRemoved].is_array())
    return fail("no \"Removed\" array");
  // Filled apart from the caller's lists and moved over at the end, so one bad entry rejects the
  // whole text and leaves those lists as they were.
  std::vector<RemovedList> out;
  for (const nlohmann::json& e : doc[kRemoved]) {
    // Each contains comes before its e[...]: on a const object, [] with a missing key is undefined
    // behaviour.
    const bool shaped = e.is_object() && e.contains("bank") && e["bank"].is_string() &&
                        e.contains("name") && e["name"].is_string() && e.contains("options") &&
                        e["options"].is_array() && e.contains("index") &&
                        e["index"].is_number_integer() && e.contains("removedAt") &&
                        e["removedAt"].is_number_integer();
    if (!shaped) return fail("entry " + std::to_string(out.size()) + " is not a removed list");
    RemovedList l;
    l.bank = e["bank"].get<std::string>();
    l.storedName = e["name"].get<std::string>();
    for (const nlohmann::json& o : e["options"]) {
      if (!o.is_string()) return fail("an option of entry " + std::to_string(out.size()));
      l.options.push_back(o.get<std::string>());
    }
    // Read as 64 bits and checked before narrowing, so 2147483648 is refused instead of becoming
    // some other int.
    const auto index = e["index"].get<std::int64_t>();
    if (index < 0 || index > INT32_MAX) return fail("a place out of range");
    l.index = static_cast<int>(index);
    l.removedAt = e["removedAt"].get<std::int64_t>();
    out.push_back(std::move(l));
  }
  lists = std::move(out);
  return true;
}

void RemovedLists::Load() {
  if (loaded_) return;
  // Set before the read, so a missing or damaged file is not tried again until Reload.
  loaded_ = true;
  if (!io_.CheckFileNameExist(kFileName)) return;
  std::optional<std::string> text = io_.ReadAllStringFromFile(kFileName);
  std::string why = "cannot be read";
  if (text && FromJson(*text, lists_, &why)) {
    // The file's order is the order of removal.
    std::stable_sort(lists_.begin(), lists_.end(), [](const RemovedList& a, const RemovedList& b) {
      return a.removedAt < b.removedAt;
    });
    return;
  }
  lists_.clear();
  engine::Log::Error(std::string(kFileName) + " is damaged (" + why +
                     "); the recently removed lists start empty");
  io_.SetAsideCorruptFile(kFileName);
}

bool RemovedLists::Kept(std::int64_t removedAt, std::int64_t now) {
  // Both ends count as kept. With now at 10,000,000 the range is 7,408,000 (30 days back) to
  // 10,086,400 (one day ahead); near the ends of the type the bound is clamped instead of
  // wrapping.
  const std::int64_t oldest = now < INT64_MIN + kMaxAgeSeconds ? INT64_MIN : now - kMaxAgeSeconds;
  const std::int64_t newest =
      now > INT64_MAX - kMaxAheadSeconds ? INT64_MAX : now + kMaxAheadSeconds;
  return removedAt >= oldest && removedAt <= newest;
}

const std::vector<RemovedList>& RemovedLists::All() {
  Load();
  return lists_;
}

void RemovedLists::Put(RemovedList list, std::int64_t now) {
  Load();
  lists_.push_back(std::move(list));
  Prune(now);
}

bool RemovedLists::TakeOut(const RemovedList& list) {
  Load();
  // Every field has to match, removedAt included; of identical entries only the first is erased.
  auto it = std::find(lists_.begin(), lists_.end(), list);
  if (it == lists_.end()) return false;
  lists_.erase(it);
  return true;
}

bool RemovedLists::Prune(std::int64_t now) {
  Load();
  const size_t before = lists_.size();
  std::erase_if(lists_, [now](const RemovedList& l) { return !Kept(l.removedAt, now); });
  std::map<std::string, int> kept;
  // Newest first: each bank keeps its newest lists.
  for (auto it = lists_.rbegin(); it != lists_.rend();) {
    // The 21st list met of a bank, counting from the back, is the first to go. A reverse iterator
    // refers to the element before its base, so next(it).base() is the element itself, and the
    // rebuilt iterator goes on with the next older one.
    if (++kept[it->bank] > kMaxPerBank)
      it = std::make_reverse_iterator(lists_.erase(std::next(it).base()));
    else
      ++it;
  }
  return lists_.size() != before;
}

bool RemovedLists::Save() {
  bool ok = true;
  // ok is a local, so the callback may set it only when it runs before this method returns, which
  // is the case without a writer. With a writer the result is true and a later failure is only
  // logged.
  io_.WriteInBackground(kFileName, ToJson(lists_), [&ok, now = !io_.HasWriter()](bool written) {
    if (now) ok = written;
    if (!written)
      engine::Log::Error(std::string("the recently removed lists could not be saved to ") +
                         kFileName);
  });
  return ok;
}

std::vector<RemovedList> RemovedLists::Of(const std::string& bank, std::int64_t now) {
  Load();
  std::vector<RemovedList> out;
  // Filtered, not pruned: forgetting is a step of its own (QuestionBank::RecentlyRemoved).
  for (auto it = lists_.rbegin(); it != lists_.rend(); ++it)
    if (it->bank == bank && Kept(it->removedAt, now)) out.push_back(*it);
  return out;
}

bool RemovedLists::Add(RemovedList list, std::int64_t now) {
  Put(std::move(list), now);
  return Save();
}

bool RemovedLists::Take(const RemovedList& list, std::int64_t now) {
  // Pruning first means a list that has just expired can no longer be taken.
  Prune(now);
  if (!TakeOut(list)) {
    engine::Log::Error("RemovedLists: " + list.storedName + " is not among the removed lists");
    return false;
  }
  Save();
  return true;
}

}  // namespace Model
