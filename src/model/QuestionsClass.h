#pragma once

#include <array>
#include <cstdint>
#include <deque>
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

  // One list: its stored name and its options. The options' bytes live in one block with
  // the end of each, so a bank of many small options costs a few allocations per list rather
  // than one per option.
  class ListOptionClass {
   public:
    explicit ListOptionClass(const SheetRow& row) : m_sListName(row.Key) {
      AddOptionToList(row.Data);
    }
    ListOptionClass(std::string name, const std::vector<std::string>& options)
        : m_sListName(std::move(name)) {
      ResetListOptions(options);
    }

    const std::string& ListName() const { return m_sListName; }
    // A copy of the options, in order.
    std::vector<std::string> ListOptions() const;
    size_t OptionCount() const { return ends_.size(); }
    // Valid until the list changes; i below OptionCount().
    std::string_view Option(size_t i) const {
      const size_t begin = i == 0 ? 0 : ends_[i - 1];
      return {text_.data() + begin, ends_[i] - begin};
    }
    void ResetListOptions(const std::vector<std::string>& options);
    void RenameListName(std::string name) { m_sListName = std::move(name); }
    void AddOptionToList(const SheetRow& row) { AddOptionToList(std::string_view(row.Data)); }
    void AddOptionToList(std::string_view option) {
      text_.append(option);
      ends_.push_back(text_.size());
    }
    // Room for options of that many bytes in all.
    void Reserve(size_t count, size_t bytes) {
      ends_.reserve(count);
      text_.reserve(bytes);
    }
    size_t OptionBytes() const { return text_.size(); }
    bool operator==(const ListOptionClass&) const = default;

   private:
    std::string m_sListName;
    std::string text_;          // the options' bytes, one after the other
    std::vector<size_t> ends_;  // where each option ends in text_
  };

  // Adds rows one by one as the constructor does (stored names as they are), without a row
  // ever being made: a bank file's values go straight into their lists. The options of a run
  // of rows with one name are placed together, with room made once, when the run ends (a row
  // of another name, or Finish): until then an option's bytes must stay where they are, as
  // a file's text does, unless it is marked transient (then it is copied at once).
  class RowAppender {
   public:
    explicit RowAppender(QuestionsClass& lists) : lists_(lists) {}
    void Append(std::string_view storedName, std::string_view option, bool transient = false) {
      hasLast_ = ListFor(storedName) != nullptr;
      AppendToLast(option, transient);
    }
    // The same as Append with the stored name of the previous Append.
    void AppendToLast(std::string_view option, bool transient = false) {
      if (!hasLast_) return;
      if (transient) option = kept_.emplace_back(option);
      run_.push_back(option);
      runBytes_ += option.size();
    }
    // Places the last run: the lists are whole only after this.
    void Finish() { Place(); }

   private:
    // The list of that stored name, made when it is new; none for an empty name.
    ListOptionClass* ListFor(std::string_view storedName);
    void Place();
    QuestionsClass& lists_;
    std::unordered_map<std::string, size_t> byName_;
    size_t last_ = 0;       // rows of one list mostly come together: no lookup for those
    bool hasLast_ = false;  // the previous Append had a list (its name was not empty)
    std::vector<std::string_view> run_;  // options of list last_ not placed yet
    size_t runBytes_ = 0;
    std::deque<std::string> kept_;  // copies of the run's transient options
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
  std::vector<ListOptionClass> m_ListListOptions;
  std::vector<std::string> m_ListListNames;
  std::unordered_map<std::string, std::array<std::uint16_t, kNumbers>> usedNumbers_;
};

}  // namespace Model
