/*
 * Keeps an ordered set of option lists, each stored under its visible name plus a trailing number,
 * so that lists with the same visible name can be told apart. Rows of a sheet go through the
 * RowAppender, which gathers neighbouring rows of one name into one list; the way back flattens
 * the lists into rows again. Names and lists sit in two vectors that must stay in step, index for
 * index. Beside them runs a bit index of the numbers in use, so each edit that adds, renames or
 * removes a list must also tell Track, or the search for a free number goes wrong.
 */
#include "model/QuestionsClass.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/Log.h"

namespace Model {

namespace {

// Bytes of the last `count` UTF-8 characters at the end of s (all of s when shorter).
size_t TailBytes(const std::string& s, int count) {
  size_t end = s.size();
  for (int i = 0; i < count && end > 0; ++i) {
    // Steps onto the character's last byte, then back over continuation bytes (10xxxxxx) to its
    // lead byte, so a multi-byte character is never cut in half.
    --end;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
  }
  return s.size() - end;
}

// Counts the bytes that are not UTF-8 continuation bytes, which gives one for each character
// whatever its length.
int CountCharacters(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

std::vector<std::string> QuestionsClass::ListOptionClass::ListOptions() const {
  std::vector<std::string> out;
  out.reserve(spans_.size());
  for (size_t i = 0; i < spans_.size(); ++i) out.emplace_back(Option(i));
  return out;
}

void QuestionsClass::ListOptionClass::ResetListOptions(const std::vector<std::string>& options) {
  // The total is summed first so that the text is reserved once for all options.
  size_t bytes = 0;
  for (const std::string& o : options) bytes += o.size();
  source_.reset();
  text_.clear();
  text_.reserve(bytes);
  spans_.clear();
  spans_.reserve(options.size());
  for (const std::string& o : options) AddOptionToList(std::string_view(o));
}

// Compares the options by content and in order, so two lists are equal even when their texts are
// stored in different places.
bool QuestionsClass::ListOptionClass::operator==(const ListOptionClass& other) const {
  if (m_sListName != other.m_sListName || spans_.size() != other.spans_.size()) return false;
  for (size_t i = 0; i < spans_.size(); ++i)
    if (Option(i) != other.Option(i)) return false;
  return true;
}

QuestionsClass::QuestionsClass(std::vector<SheetRow> rows, bool _bAddRandomNumber) {
  RowAppender appender(*this);
  const std::string number(RN_LENGTH, '0');
  for (SheetRow& row : rows) {
    if (row.Key.empty()) continue;
    // Every row gets the same zeros, so rows that shared a key still share it and stay one list.
    if (_bAddRandomNumber) row.Key += number;
    appender.Append(row.Key, row.Data);
  }
  // No further name follows the last list to make ListFor place its run, so the end of the rows is
  // told here.
  appender.Finish();
}

// Moves the gathered run into the current list in one insert. last_ must point at a list whenever
// run_ holds something.
void QuestionsClass::RowAppender::Place() {
  if (run_.empty()) return;
  last_->spans_.insert(last_->spans_.end(), run_.begin(), run_.end());
  run_.clear();
}

void QuestionsClass::RowAppender::ListFor(std::string_view storedName) {
  auto& names = lists_.m_ListListNames;
  if (last_ && names[lastIndex_] == storedName) return;
  // The run belongs to the list before, so it is placed while last_ still points there.
  Place();
  last_ = nullptr;
  if (storedName.empty()) return;
  std::string name(storedName);
  // A name whose number is still free is a new list: no index needed. The index of every name
  // is made once, when a name may be met again (its rows apart, which the app's own files never
  // have, or a name without a number).
  if (!indexed_ && lists_.MayHold(name)) {
    indexed_ = true;
    for (size_t i = 0; i < names.size(); ++i) byName_.emplace(names[i], i);
  }
  auto it = indexed_ ? byName_.find(name) : byName_.end();
  if (it != byName_.end()) {
    lastIndex_ = it->second;
  } else {
    lastIndex_ = names.size();
    if (indexed_) byName_.emplace(name, lastIndex_);
    // Both this and the copy into names need the text of name, which the emplace below moves away.
    lists_.Track(name, 1);
    names.push_back(name);
    lists_.m_ListListOptions.emplace_back(std::move(name), source_);
  }
  // Taken only after the emplace, since growth of the vector may move the lists and leave an older
  // pointer dangling.
  last_ = &lists_.m_ListListOptions[lastIndex_];
}

namespace {
// The number a stored name ends in, or -1 (with the visible name it belongs to).
int NumberOf(const std::string& stored) {
  // The length is tested before the last two bytes are read. Bytes of a multi-byte character are
  // no digits, so such an ending gives -1 below.
  if (CountCharacters(stored) < QuestionsClass::RN_LENGTH) return -1;
  const char a = stored[stored.size() - 2], b = stored[stored.size() - 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

// Pads with zeros up to RN_LENGTH. n must not have more digits than that, or the subtraction
// wraps.
std::string WithNumber(const std::string& name, int n) {
  std::string digits = std::to_string(n);
  return name + std::string(QuestionsClass::RN_LENGTH - digits.size(), '0') + digits;
}
}  // namespace

// Each number is one bit under its visible name: 70 is bit 6 of word 1. The bit stands for the
// first holder of a stored name and sharedNames_ counts the others. With three holders the count
// is 2; two removals bring it to 0 and drop the entry, and only the third clears the bit. Names
// without a number are not tracked.
void QuestionsClass::Track(const std::string& stored, int delta) {
  const int n = NumberOf(stored);
  if (n < 0) return;
  std::uint64_t& word =
      usedNumbers_[GetNameWithoutRandomNumber(stored)][static_cast<size_t>(n / 64)];
  const std::uint64_t bit = std::uint64_t{1} << (n % 64);
  if (delta > 0) {
    if ((word & bit) != 0)
      ++sharedNames_[stored];
    else
      word |= bit;
  } else if (delta < 0) {
    auto shared = sharedNames_.find(stored);
    if (shared == sharedNames_.end())
      word &= ~bit;
    else if (--shared->second == 0)
      sharedNames_.erase(shared);
  }
}

bool QuestionsClass::MayHold(const std::string& stored) const {
  const int n = NumberOf(stored);
  // Such a name has no bit to ask, so the answer must be that it may be held.
  if (n < 0) return true;
  auto it = usedNumbers_.find(GetNameWithoutRandomNumber(stored));
  return it != usedNumbers_.end() &&
         (it->second[static_cast<size_t>(n / 64)] & (std::uint64_t{1} << (n % 64))) != 0;
}

// Gives the lowest free number: with 0 and 2 taken, 1. A visible name not yet in the index gets 0
// at once.
std::optional<std::string> QuestionsClass::FreeName(const std::string& name) const {
  auto it = usedNumbers_.find(name);
  if (it == usedNumbers_.end()) return WithNumber(name, 0);
  for (int n = 0; n < kNumbers; ++n)
    if ((it->second[static_cast<size_t>(n / 64)] & (std::uint64_t{1} << (n % 64))) == 0)
      return WithNumber(name, n);
  return std::nullopt;
}

// The same choice of the lowest free number, but worked out from the given names alone, without
// the index.
std::optional<std::string> QuestionsClass::GetNameWithRandomNumber(
    const std::vector<std::string>& storedNames, const std::string& name) {
  std::array<bool, kNumbers> used{};
  for (const std::string& stored : storedNames) {
    const int n = NumberOf(stored);
    if (n >= 0 && GetNameWithoutRandomNumber(stored) == name) used[static_cast<size_t>(n)] = true;
  }
  for (int n = 0; n < kNumbers; ++n)
    if (!used[static_cast<size_t>(n)]) return WithNumber(name, n);
  return std::nullopt;
}

// Cuts by characters, not bytes, and does not check that they are digits. A name shorter than the
// number gives an empty string.
std::string QuestionsClass::GetNameWithoutRandomNumber(const std::string& _sListName) {
  if (CountCharacters(_sListName) < RN_LENGTH) return {};
  return _sListName.substr(0, _sListName.size() - TailBytes(_sListName, RN_LENGTH));
}

bool QuestionsClass::AddListOption(const std::string& name, std::vector<std::string> options) {
  std::optional<std::string> stored = FreeName(name);
  if (!stored) {
    engine::Log::Error("QuestionsClass: every number of the list name \"" + name +
                       "\" is taken; list not added");
    return false;
  }
  Track(*stored, 1);
  // Copied here because the next line moves the name into the list.
  m_ListListNames.push_back(*stored);
  m_ListListOptions.emplace_back(std::move(*stored), options);
  return true;
}

bool QuestionsClass::ValidIndex(int index, const char* operation) const {
  if (index >= 0 && index < Count()) return true;
  engine::Log::Error(engine::FormatArgs("QuestionsClass.{0}: no list {1} (the bank has {2})",
                                        operation, index, Count()));
  return false;
}

void QuestionsClass::ResetListOptions(int index, std::vector<std::string> options) {
  if (!ValidIndex(index, "ResetListOptions")) return;
  m_ListListOptions[static_cast<size_t>(index)].ResetListOptions(options);
}

bool QuestionsClass::RenameList(int index, const std::string& name) {
  if (!ValidIndex(index, "RenameList")) return false;
  const size_t i = static_cast<size_t>(index);
  // The visible name is unchanged, so the list keeps its number and stored name.
  if (GetNameWithoutRandomNumber(m_ListListNames[i]) == name) return true;
  Track(m_ListListNames[i], -1);  // its own number is free for its new name
  std::optional<std::string> stored = FreeName(name);
  if (!stored) {
    // Restores the mark taken off above, so a refused rename leaves the index matching the names.
    Track(m_ListListNames[i], 1);
    engine::Log::Error("QuestionsClass: every number of the list name \"" + name +
                       "\" is taken; list not renamed");
    return false;
  }
  Track(*stored, 1);
  m_ListListNames[i] = *stored;
  m_ListListOptions[i].RenameListName(std::move(*stored));
  return true;
}

void QuestionsClass::RemoveList(int index) {
  if (!ValidIndex(index, "RemoveList")) return;
  // Must come before the erasures, which destroy the name it reads.
  Track(m_ListListNames[static_cast<size_t>(index)], -1);
  m_ListListOptions.erase(m_ListListOptions.begin() + index);
  m_ListListNames.erase(m_ListListNames.begin() + index);
}

std::optional<int> QuestionsClass::InsertList(int index, const std::string& storedName,
                                              std::vector<std::string> options) {
  std::optional<std::string> stored = storedName;
  // The list gets its old stored name back when no list holds it, otherwise a free number under
  // the same visible name. The names themselves are searched, which also finds those without a
  // number.
  if (storedName.empty() || std::find(m_ListListNames.begin(), m_ListListNames.end(), storedName) !=
                                m_ListListNames.end())
    stored = FreeName(GetNameWithoutRandomNumber(storedName));
  if (!stored) {
    engine::Log::Error("QuestionsClass: every number of the list name \"" +
                       GetNameWithoutRandomNumber(storedName) + "\" is taken; list not put back");
    return std::nullopt;
  }
  // An index equal to the count appends; one outside the range, such as -1, also puts the list at
  // the end.
  const int at = index >= 0 && index <= Count() ? index : Count();
  Track(*stored, 1);
  m_ListListNames.insert(m_ListListNames.begin() + at, *stored);
  m_ListListOptions.emplace(m_ListListOptions.begin() + at, std::move(*stored), std::move(options));
  return at;
}

// Lists may share a visible name, so entries can repeat; the position, not the text, identifies a
// list.
std::vector<std::string> QuestionsClass::GetAllListNames() const {
  std::vector<std::string> names;
  names.reserve(m_ListListNames.size());
  for (const std::string& stored : m_ListListNames)
    names.push_back(GetNameWithoutRandomNumber(stored));
  return names;
}

// The pointer goes into the vector, so it must not be kept across an edit that adds or removes
// lists.
const QuestionsClass::ListOptionClass* QuestionsClass::ListAt(int index) const {
  if (!ValidIndex(index, "GetListOptions")) return nullptr;
  return &m_ListListOptions[static_cast<size_t>(index)];
}

std::vector<std::string> QuestionsClass::GetListOptions(int index) const {
  if (!ValidIndex(index, "GetListOptions")) return {};
  return m_ListListOptions[static_cast<size_t>(index)].ListOptions();
}

// Each row carries the full stored name, so lists with the same visible name stay apart when read
// again. A list without options yields no row.
std::vector<SheetRow> QuestionsClass::AllListOptionsClassToArrSheetRow() const {
  std::vector<SheetRow> rows;
  for (const ListOptionClass& list : m_ListListOptions)
    for (size_t i = 0; i < list.OptionCount(); ++i)
      rows.push_back({list.ListName(), std::string(list.Option(i))});
  return rows;
}

}  // namespace Model
