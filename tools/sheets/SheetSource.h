#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheets {

using CsvRow = std::vector<std::string>;

struct CsvTable {
  std::vector<CsvRow> rows;
  std::string error;  // empty when the text parsed; otherwise names the line
  bool ok() const { return error.empty(); }
};

// RFC 4180 CSV: comma separated, CRLF or LF line ends, fields in double quotes may hold commas,
// line breaks and doubled quotes. A UTF-8 byte order mark at the start is skipped and empty
// lines are ignored.
CsvTable ParseCsv(std::string_view text);

struct Conversion {
  std::string json;  // {"Items":[...]} with members in header order
  std::string error;
  bool ok() const { return error.empty(); }
};

// A sheet exported as CSV, header "Key,Data" or "Key,ImageUrl,Url", as the endpoint's JSON.
Conversion CsvToItemsJson(std::string_view csv);

// A sheet name maps straight to a file name, so anything that could leave the folder is refused.
bool IsSafeSheetName(std::string_view name);

// A path below /files/, already URL-decoded; refuses empty, "." and ".." segments and
// backslashes. Returns the relative path to open.
std::optional<std::filesystem::path> SafeRelativePath(std::string_view path);

struct Answer {
  int status = 200;
  std::string body;
  std::string contentType;
};

// The sheets of one folder: NAME.json is served as it is, NAME.csv converted.
class SheetSource {
 public:
  explicit SheetSource(std::filesystem::path root) : root_(std::move(root)) {}

  // `sheetName` is nullopt when the request had none.
  Answer Sheet(const std::optional<std::string>& sheetName) const;
  // A file of root/files; `path` is the part after "/files/".
  Answer StaticFile(std::string_view path) const;

 private:
  std::filesystem::path root_;
};

}  // namespace sheets
