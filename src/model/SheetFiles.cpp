#include "model/SheetFiles.h"

#include <utility>

#include "core/ConstClass.h"
#include "core/ResourceManager.h"
#include "core/ResourcePack.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "model/IOManager.h"
#include "model/JsonHelper.h"

namespace Model {

namespace {

// Reads the file and hands its text to parse, whose result says whether it is whole; a file
// that is not is logged, kept aside and reported as missing.
template <typename Parse, typename Take>
auto ReadItemsFile(IOManager& io, const std::string& fileName, Parse parse, Take take,
                   const std::string& next = "starting again from the stored sheet",
                   bool leaveInPlace = false)
    -> std::optional<decltype(take(std::declval<decltype(parse(std::string{}))&>()))> {
  if (!io.CheckFileNameExist(fileName)) return std::nullopt;
  std::optional<std::string> text = io.ReadAllStringFromFile(fileName);
  std::string why = "cannot be read";
  if (text) {
    auto parsed = parse(std::move(*text));
    // One bad row means the file is not what the app wrote: loading the rest would let the next
    // save write the loss over it.
    if (parsed.ok && parsed.droppedRows == 0) return take(parsed);
    why = parsed.ok ? std::to_string(parsed.droppedRows) + " rows are not rows of a sheet"
                    : parsed.error;
  }
  engine::Log::Error(fileName + " is damaged (" + why + "); " + next);
  io.SetAsideCorruptFile(fileName, leaveInPlace);
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<SheetRow>> ReadSheetRowsFile(IOManager& io, const std::string& fileName) {
  return ReadItemsFile(
      io, fileName, [](std::string_view text) { return JsonHelper::Parse<SheetRow>(text); },
      [](auto& parsed) { return std::move(parsed.rows); });
}

std::optional<QuestionsClass> ReadSheetListsFile(IOManager& io, const std::string& fileName,
                                                 const std::string& next, bool leaveInPlace) {
  return ReadItemsFile(
      io, fileName, [](std::string&& text) { return JsonHelper::ParseLists(std::move(text)); },
      [](auto& parsed) { return std::move(parsed.lists); }, next, leaveInPlace);
}

std::optional<QuestionsClass> ParseWholeSheetLists(std::string_view text, std::string* why) {
  JsonHelper::ListsResult parsed = JsonHelper::ParseLists(std::string(text));
  if (parsed.ok && parsed.droppedRows == 0) return std::move(parsed.lists);
  if (why)
    *why = parsed.ok ? std::to_string(parsed.droppedRows) + " rows are not rows of a sheet"
                     : parsed.error;
  return std::nullopt;
}

std::optional<std::string> StoredSheetText(ResourceManager* resources,
                                           const std::string& sheetName) {
  if (!resources) {
    engine::Log::Error("no resource packs to take the stored sheet " + sheetName + " from");
    return std::nullopt;
  }
  ResourcePack* pack = resources->GetResourcePack(ResourceName::JSON);
  if (!pack) return std::nullopt;
  auto asset = pack->GetObject<engine::TextAsset>(sheetName);
  if (!asset) return std::nullopt;
  // Returned unparsed, so a caller can write the same text to the data folder and parse it too.
  return asset->Text();
}

}  // namespace Model
