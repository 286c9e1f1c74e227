#pragma once

#include <array>
#include <cstdint>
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

  class ListOptionClass {
   public:
    explicit ListOptionClass(const SheetRow& row) : m_sListName(row.Key), m_ListOptions{row.Data} {}
    ListOptionClass(std::string name, std::vector<std::string> options)
        : m_sListName(std::move(name)), m_ListOptions(std::move(options)) {}

    const std::string& ListName() const { return m_sListName; }
    const std::vector<std::string>& ListOptions() const { return m_ListOptions; }
    void ResetListOptions(std::vector<std::string> options) { m_ListOptions = std::move(options); }
    void RenameListName(std::string name) { m_sListName = std::move(name); }
    void AddOptionToList(const SheetRow& row) { m_ListOptions.push_back(row.Data); }
    void AddOptionToList(std::string option) { m_ListOptions.push_back(std::move(option)); }
    void AddOptionToList(std::string_view option) { m_ListOptions.emplace_back(option); }

   private:
    std::string m_sListName;
    std::vector<std::string> m_ListOptions;
  };

  // Adds rows one by one as the constructor does (stored names as they are), without a row
  // ever being made: a bank file's values go straight into their lists.
  class RowAppender {
   public:
    explicit RowAppender(QuestionsClass& lists) : lists_(lists) {}
    void Append(std::string_view storedName, std::string_view option);
    void Append(std::string_view storedName, std::string&& option);

   private:
    // The list of that stored name, made when it is new; none for an empty name.
    ListOptionClass* ListFor(std::string_view storedName);
    QuestionsClass& lists_;
    std::unordered_map<std::string, size_t> byName_;
    size_t last_ = 0;  // rows of one list mostly come together: no lookup for those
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
  // The options of a list without a copy; none (logged) for a bad index.
  const std::vector<std::string>* ListOptionsAt(int index) const;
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
