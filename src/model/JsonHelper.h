#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/QuestionsClass.h"
#include "model/SheetRow.h"

namespace Model {

// Reads and writes the app's "Items" files: {"Items":[{...},{...}]} with string members.
// Implemented for SheetRow and ADSheetRow.
class JsonHelper {
 public:
  template <typename T>
  struct Wrapper {
    std::vector<T> Items;
  };

  template <typename T>
  struct ParseResult {
    bool ok = false;
    std::string error;  // why the text is not an "Items" file; empty when ok
    std::vector<T> rows;
    int droppedRows = 0;     // entries that were not rows of T (each logged)
    int incompleteRows = 0;  // rows kept that lack a member of T (a row of another shape)
  };

  // Strict reading: the text must be valid UTF-8 JSON holding an object with an "Items" array.
  // Members are read by name; a missing or null member reads as the empty string. An entry that
  // is not an object, or has a member that is not a string, is dropped with a log line.
  // Read with simdjson's On-Demand parser; ParseWithGeneralReader (nlohmann-json's) gives the
  // same result.
  template <typename T>
  static ParseResult<T> Parse(std::string_view json);
  // A bank file read straight into its lists (rows with the same Key form one list, rows
  // with an empty Key are skipped), as QuestionsClass(Parse<SheetRow>(json).rows, false)
  // would hold them; without the rows of the app's own files ever being made.
  struct ListsResult {
    bool ok = false;
    std::string error;
    int droppedRows = 0;
    int incompleteRows = 0;
    QuestionsClass lists;
  };
  // The lists keep options in the text they were read from (held as long as they are).
  static ListsResult ParseLists(std::string json);
  // The same reading done by nlohmann-json's parser, kept as the reference Parse is checked
  // against.
  template <typename T>
  static ParseResult<T> ParseWithGeneralReader(std::string_view json);

  // The "Items" rows; none (logged) when the text is not an "Items" file.
  template <typename T>
  static std::vector<T> FromJson(std::string_view json);

  // The text of a file holding rows: compact, members in declaration order, UTF-8 as it is.
  // Invalid UTF-8 in a value is written as U+FFFD (logged) rather than making a broken file.
  template <typename T>
  static std::string ToJson(const std::vector<T>& rows, bool prettyPrint = false);
  // The lists as rows (list name, option), as ToJson of their rows writes them, without
  // making the rows.
  static std::string ToJson(const QuestionsClass& lists);
};

}  // namespace Model
