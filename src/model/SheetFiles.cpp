/*
 * Supplies sheet data from two places: the rows of a file in the data folder, and the raw text of
 * the copy stored with the app. A reader asks for the file first and turns to the stored copy when
 * it gets none, as StringManager::SetLanguagePack does. File rows are accepted all together or not
 * at all.
 */
#include "model/SheetFiles.h"

#include "core/ConstClass.h"
#include "core/ResourceManager.h"
#include "core/ResourcePack.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "model/IOManager.h"
#include "model/JsonHelper.h"

namespace Model {

std::optional<std::vector<SheetRow>> ReadSheetRowsFile(IOManager& io, const std::string& fileName) {
  // A missing file is an ordinary case, so nothing is logged or set aside here.
  if (!io.CheckFileNameExist(fileName)) return std::nullopt;
  std::optional<std::string> text = io.ReadAllStringFromFile(fileName);
  // This reason stands when no text came back; a parse that fails or drops rows replaces it.
  std::string why = "cannot be read";
  if (text) {
    auto parsed = JsonHelper::Parse<SheetRow>(*text);
    // One bad row means the file is not what the app wrote: loading the rest would let the next
    // save write the loss over it.
    if (parsed.ok && parsed.droppedRows == 0) return std::move(parsed.rows);
    why = parsed.ok ? std::to_string(parsed.droppedRows) + " rows are not rows of a sheet"
                    : parsed.error;
  }
  engine::Log::Error(fileName + " is damaged (" + why + "); starting again from the stored sheet");
  io.SetAsideCorruptFile(fileName);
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
