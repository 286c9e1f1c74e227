#pragma once

#include <string>

// One row of a question sheet, a bank file or the text table.
struct SheetRow {
  std::string Key;
  std::string Data;
  bool operator==(const SheetRow&) const = default;
};

// One row of the advertisement sheet.
struct ADSheetRow {
  std::string Key;
  std::string ImageUrl;
  std::string Url;
  bool operator==(const ADSheetRow&) const = default;
};
