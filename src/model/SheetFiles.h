#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/QuestionsClass.h"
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
// The same file read straight into the lists of a bank (stored names as they are); next says
// in the log what the reader does instead when the file is damaged; with leaveInPlace a
// damaged file is kept aside as a copy and stays, for the reader to write the mended one over.
std::optional<QuestionsClass> ReadSheetListsFile(
    IOManager& io, const std::string& fileName,
    const std::string& next = "starting again from the stored sheet", bool leaveInPlace = false);
// The lists of a bank file's text when it is whole; none, with why in *why, when not.
std::optional<QuestionsClass> ParseWholeSheetLists(std::string_view text, std::string* why);

// The text of the sheet copy stored with the app (a text asset of the pack "Json"); none when
// the pack or the sheet is missing (logged by the pack lookup).
std::optional<std::string> StoredSheetText(ResourceManager* resources,
                                           const std::string& sheetName);

}  // namespace Model
