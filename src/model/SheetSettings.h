#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Model {

// Where the sheets come from and which are fetched at every start, from the app's JSON
// settings file (--config):
//   {"sheetEndpoint": "http://127.0.0.1:8765/exec", "sheetUrl": "...",
//    "everyTimeDownload": ["Chinese", "Advertisement"]}
// Other members of the file belong to other settings and are ignored here. The defaults work
// offline: no endpoint, so nothing is downloaded.
struct SheetSettings {
  std::string sheetEndpoint;  // the sheet-to-JSON endpoint
  std::string sheetUrl;       // the spreadsheet's address
  std::vector<std::string> everyTimeDownload{"Chinese", "Advertisement"};
  // The most decoded bytes one sheet answer may have ("sheetMaxBytes").
  size_t sheetMaxBytes = 16 * 1024 * 1024;

  // The settings of the file; an empty path gives the defaults. A file that cannot be read or
  // parsed gives the defaults, a member of the wrong type keeps its default; both are logged.
  static SheetSettings Load(const std::string& path);
  static SheetSettings Parse(std::string_view json, const std::string& origin);
};

}  // namespace Model
