#include "model/StringManager.h"

#include "core/DataManager.h"
#include "core/EnumFactory.h"
#include "engine/Log.h"
#include "model/IOManager.h"
#include "model/JsonHelper.h"
#include "model/SheetFiles.h"

namespace Model {

void StringManager::SetLanguagePack(ELanguage language) {
  ELanguageFactory languages;
  const std::string sheet = languages.GetResourcePackName(language);
  const std::string file = languages.GetFileName(language);
  std::unordered_map<std::string, std::string> table;
  // A failed load still leaves a (empty) table, so lookups do not retry and log on every call.
  m_DictKeyData = std::unordered_map<std::string, std::string>();
  if (sheet.empty()) {
    engine::Log::Error("StringManager: no text sheet for the language " + EnumName(language));
    return;
  }
  if (!io_) {
    engine::Log::Error("StringManager: no file store; the text table stays empty");
    return;
  }
  std::optional<std::vector<SheetRow>> rows = ReadSheetRowsFile(*io_, file);
  if (!rows) {
    std::optional<std::string> stored = StoredSheetText(resources_, sheet);
    if (!stored) {
      engine::Log::Error("StringManager: no stored copy of the sheet " + sheet);
      return;
    }
    io_->WriteAllStringToFile(file, *stored);
    // Parsed from the text itself, so a data folder that cannot be written still gets a table.
    rows = JsonHelper::FromJson<SheetRow>(*stored);
  }
  for (const SheetRow& row : *rows) {
    if (row.Key.empty() || row.Data.empty()) continue;
    auto [it, added] = table.emplace(row.Key, row.Data);
    if (!added)
      engine::Log::Warning("Has the same Key :" + row.Key + " , The Value are " + it->second +
                           " and " + row.Data);
  }
  m_DictKeyData = std::move(table);
}

std::string StringManager::GetString(const std::string& key) {
  if (!m_DictKeyData) {
    if (data_) data_->SetInfo<ELanguage>(ELanguage::CHINESE);
    if (!m_DictKeyData) SetLanguagePack(ELanguage::CHINESE);
  }
  auto it = m_DictKeyData->find(key);
  if (it != m_DictKeyData->end()) return it->second;
  if (!key.empty()) engine::Log::Error("Can't find Key : \"" + key + "\" Value ");
  return {};
}

}  // namespace Model
