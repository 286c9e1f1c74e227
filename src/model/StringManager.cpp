#include "model/StringManager.h"

#include "core/DataManager.h"
#include "core/EnumFactory.h"
#include "engine/Log.h"
#include "model/IOManager.h"
#include "model/JsonHelper.h"
#include "model/SheetFiles.h"

namespace Model {

StringManager::Table StringManager::MakeTable(const std::vector<SheetRow>& rows,
                                              bool logDuplicates) {
  Table table;
  for (const SheetRow& row : rows) {
    if (row.Key.empty() || row.Data.empty()) continue;
    auto [it, added] = table.emplace(row.Key, row.Data);
    if (!added && logDuplicates)
      engine::Log::Warning("Has the same Key :" + row.Key + " , The Value are " + it->second +
                           " and " + row.Data);
  }
  return table;
}

void StringManager::SetLanguagePack(ELanguage language) {
  ELanguageFactory languages;
  const std::string sheet = languages.GetResourcePackName(language);
  const std::string file = languages.GetFileName(language);
  // A failed load still leaves a (empty) table, so lookups do not retry and log on every call.
  m_DictKeyData = Table();
  ++revision_;
  sheet_ = sheet;
  stored_.reset();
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
    io_->WriteInBackground(file, *stored);
    // Parsed from the text itself, so a data folder that cannot be written still gets a table.
    rows = JsonHelper::FromJson<SheetRow>(*stored);
    stored_ = Table();  // the table is the stored copy: nothing to fall back on
  }
  m_DictKeyData = MakeTable(*rows);
}

std::string StringManager::GetString(const std::string& key) {
  if (!m_DictKeyData) {
    if (data_) data_->SetInfo<ELanguage>(ELanguage::CHINESE);
    if (!m_DictKeyData) SetLanguagePack(ELanguage::CHINESE);
  }
  auto it = m_DictKeyData->find(key);
  if (it != m_DictKeyData->end()) return it->second;
  if (key.empty()) return {};
  if (!stored_) {
    std::optional<std::string> text =
        sheet_.empty() ? std::nullopt : StoredSheetText(resources_, sheet_);
    stored_ = text ? MakeTable(JsonHelper::FromJson<SheetRow>(*text), false) : Table();
  }
  if (auto found = stored_->find(key); found != stored_->end()) {
    // Kept in the table so the next lookup of the key is direct.
    return m_DictKeyData->emplace(key, found->second).first->second;
  }
  engine::Log::Error("Can't find Key : \"" + key + "\" Value ");
  return {};
}

}  // namespace Model
