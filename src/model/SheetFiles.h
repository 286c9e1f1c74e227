#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/SheetRow.h"

namespace Model {

class IOManager;
class ResourceManager;

// The rows of an "Items" file in the data folder; none when the file is missing. A file that
// cannot be read or parsed (truncated, not JSON, wrong shape, invalid UTF-8, any entry that is
// not a row) is logged, kept
// aside as "<name>.corrupt-<time>" and reported as missing, so its reader starts again from
// the stored sheet copy.
std::optional<std::vector<SheetRow>> ReadSheetRowsFile(IOManager& io, const std::string& fileName);

// The text of the sheet copy stored with the app (a text asset of the pack "Json"); none when
// the pack or the sheet is missing (logged by the pack lookup).
std::optional<std::string> StoredSheetText(ResourceManager* resources,
                                           const std::string& sheetName);

}  // namespace Model
