#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/SheetRow.h"

namespace Model {

// All lists of one question bank. A list is found by its position; its stored name is the
// visible name followed by a two-digit number that keeps equal visible names apart.
class QuestionsClass {
 public:
  static constexpr int RN_LENGTH = 2;
  static constexpr int kNumbers = 100;  // two digits: 00 to 99

  // One list: its stored name and its options. The options read from a file stay in the
  // file's text, shared by every list read from it and never changed; options added later
  // live in the list's own block. Either way an option costs a place in one array rather
  // than an allocation of its own.
  class RowAppender;
  class ListOptionClass {
   public:
    explicit ListOptionClass(const SheetRow& row) : m_sListName(row.Key) {
      AddOptionToList(row.Data);
    }
    ListOptionClass(std::string name, const std::vector<std::string>& options)
        : m_sListName(std::move(name)) {
      ResetListOptions(options);
    }
    // A list whose options may lie in source (read only, shared).
    ListOptionClass(std::string name, std::shared_ptr<const std::string> source)
        : m_sListName(std::move(name)), source_(std::move(source)) {}

    const std::string& ListName() const { return m_sListName; }
    // A copy of the options, in order.
    std::vector<std::string> ListOptions() const;
    size_t OptionCount() const { return spans_.size(); }
    // Valid until the list changes; i below OptionCount().
    std::string_view Option(size_t i) const {
      const Span& s = spans_[i];
      const char* base = (s.begin & kInSource) != 0 ? source_->data() : text_.data();
      return {base + (s.begin & ~kInSource), s.size};
    }
    void ResetListOptions(const std::vector<std::string>& options);
    void RenameListName(std::string name) { m_sListName = std::move(name); }
    void AddOptionToList(const SheetRow& row) { AddOptionToList(std::string_view(row.Data)); }
    // Copied, unless it lies in the list's source (then only its place is kept).
    void AddOptionToList(std::string_view option) {
      if (source_ && InSource(option)) {
        spans_.push_back(
            {static_cast<size_t>(option.data() - source_->data()) | kInSource, option.size()});
        return;
      }
      spans_.push_back({text_.size(), option.size()});
      text_.append(option);
    }
    // Same name, same options in order (wherever their bytes are kept).
    bool operator==(const ListOptionClass& other) const;

   private:
    friend class RowAppender;
    static constexpr size_t kInSource = size_t{1} << (sizeof(size_t) * 8 - 1);
    struct Span {
      size_t begin;  // in text_, or in source_ when kInSource is set
      size_t size;
    };
    // Where option is kept: in the source, or copied to the end of the list's own bytes.
    Span Keep(std::string_view option) {
      if (source_ && InSource(option))
        return {static_cast<size_t>(option.data() - source_->data()) | kInSource, option.size()};
      const Span s{text_.size(), option.size()};
      text_.append(option);
      return s;
    }
    bool InSource(std::string_view option) const {
      const auto at = reinterpret_cast<std::uintptr_t>(option.data());
      const auto from = reinterpret_cast<std::uintptr_t>(source_->data());
      return at >= from && at - from <= source_->size() &&
             option.size() <= source_->size() - (at - from);
    }
    std::string m_sListName;
    std::shared_ptr<const std::string> source_;  // the text of the file the list was read from
    std::string text_;                           // the bytes of options not in source_
    std::vector<Span> spans_;                    // where each option is, in order
  };

  // Adds rows one by one as the constructor does (stored names as they are), without a row
  // ever being made: a bank file's values go straight into their lists. Options that lie in
  // source are kept where they are; any other is copied at once. The places of a run of rows
  // with one name are added to their list together when the run ends (a row of another name,
  // or Finish), so a long list grows once rather than step by step.
  class RowAppender {
   public:
    explicit RowAppender(QuestionsClass& lists, std::shared_ptr<const std::string> source = {})
        : lists_(lists), source_(std::move(source)) {}
    void Append(std::string_view storedName, std::string_view option) {
      ListFor(storedName);
      AppendToLast(option);
    }
    // The same as Append with the stored name of the previous Append.
    void AppendToLast(std::string_view option) {
      if (last_) run_.push_back(last_->Keep(option));
    }
    // Adds the last run: the lists are whole only after this.
    void Finish() { Place(); }

   private:
    // Makes the list of that stored name the last one (made when it is new); none for an
    // empty name.
    void ListFor(std::string_view storedName);
    void Place();
    QuestionsClass& lists_;
    std::shared_ptr<const std::string> source_;
    std::unordered_map<std::string, size_t> byName_;  // every name's list, once indexed_
    bool indexed_ = false;
    size_t lastIndex_ = 0;             // rows of one list mostly come together: no lookup for those
    ListOptionClass* last_ = nullptr;  // the previous Append's list (none for an empty name)
    std::vector<ListOptionClass::Span> run_;  // places of last_'s options not added yet
  };

  QuestionsClass() = default;
  // Rows with the same (stored) name form one list, in row order; rows with an empty Key are
  // skipped. With _bAddRandomNumber every Key gets the number "00" first (sheet rows).
  QuestionsClass(std::vector<SheetRow> rows, bool _bAddRandomNumber);

  // Appends a list; false (logged) when the name has no free number left.
  bool AddListOption(const std::string& name, std::vector<std::string> options);
  void ResetListOptions(int index, std::vector<std::string> options);
  // False (logged) for a bad index or when the name has no free number left.
  bool RenameList(int index, const std::string& name);
  void RemoveList(int index);
  // Puts a list back: at index when that place exists (0 to Count()), else at the end; under
  // storedName when no list has it, else under its visible name with the next free number.
  // Its place, or none (logged) when that name has no free number left.
  std::optional<int> InsertList(int index, const std::string& storedName,
                                std::vector<std::string> options);

  // name followed by the smallest number (at least RN_LENGTH digits) that no stored name in
  // storedNames with the same visible name uses; none when 00 to 99 are all taken.
  static std::optional<std::string> GetNameWithRandomNumber(
      const std::vector<std::string>& storedNames, const std::string& name);
  // The stored name without its last RN_LENGTH characters (empty when it is shorter).
  static std::string GetNameWithoutRandomNumber(const std::string& _sListName);

  std::vector<std::string> GetAllListNames() const;
  // The options of a list; none (logged) for a bad index.
  std::vector<std::string> GetListOptions(int index) const;
  // A list without a copy; none (logged) for a bad index.
  const ListOptionClass* ListAt(int index) const;
  std::vector<SheetRow> AllListOptionsClassToArrSheetRow() const;

  int Count() const { return static_cast<int>(m_ListListOptions.size()); }
  const std::vector<ListOptionClass>& m_ListListOptionsView() const { return m_ListListOptions; }
  const std::vector<std::string>& m_ListListNamesView() const { return m_ListListNames; }

 private:
  bool ValidIndex(int index, const char* operation) const;
  // Keeps the numbers in use per visible name, so a new name costs the same however many
  // lists there are.
  void Track(const std::string& stored, int delta);
  std::optional<std::string> FreeName(const std::string& name) const;
  // Whether a list may have this stored name already (always, for a name without a number).
  bool MayHold(const std::string& stored) const;
  std::vector<ListOptionClass> m_ListListOptions;
  std::vector<std::string> m_ListListNames;
  // A bit per number in use (two words hold 00 to 99), so a bank of many names stays small;
  // a stored name held by more than one list counts its extra lists in sharedNames_.
  std::unordered_map<std::string, std::array<std::uint64_t, 2>> usedNumbers_;
  std::unordered_map<std::string, int> sharedNames_;
};

}  // namespace Model
