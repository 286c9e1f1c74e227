/*
 * Downloads the configured sheets at start and stores each one's text under its JSON file name,
 * keeping question sheets out so the user's own lists survive. Start turns the sheet names in the
 * settings into a list without duplicates, and EveryTimeDownload hands that list to the
 * downloader. Its callback passes each text to IOManagerSaveFileToJson, which writes it in the
 * background and, on success, sets the advertisement update flag. The file store and data store
 * are looked up on first need and then kept.
 */
#include "model/JsonManager.h"

#include <algorithm>
#include <memory>

#include "core/DataManager.h"
#include "core/SingletonManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "model/DownLoadSheetToJson.h"
#include "model/IOManager.h"

bool JsonManager::IsQuestionSheet(const std::string& sheetName) {
  return sheetName == ESheetNameFactory::DEFAULT_SHEET_NAME ||
         sheetName == ESheetNameFactory::UNLIMITED_SHEET_NAME;
}

std::vector<std::string> JsonManager::GetListSheetName(const std::vector<ESheetName>& sheets) {
  std::vector<std::string> names;
  names.reserve(sheets.size());
  for (ESheetName sheet : sheets) names.push_back(m_ESheetNameFactory.GetSheetName(sheet));
  return names;
}

// Null while there is no registry to ask; a null result is not final, since the next call looks
// again. Callers must check it.
Model::IOManager* JsonManager::FileStore() {
  if (!m_AndroidIOManager)
    if (SingletonManager* registry = SingletonManager::TryInstance())
      m_AndroidIOManager = registry->IOManager();
  return m_AndroidIOManager;
}

Model::DataManager* JsonManager::InformationStore() {
  if (!data_)
    if (SingletonManager* registry = SingletonManager::TryInstance())
      data_ = registry->DataManager();
  return data_;
}

// A missing file store gives the same false as a missing file.
bool JsonManager::CheckIOFileExist(ESheetName sheet) {
  Model::IOManager* io = FileStore();
  return io && io->CheckFileNameExist(GetJsonFileName(m_ESheetNameFactory.GetSheetName(sheet)));
}

void JsonManager::Start() {
  m_ESheetNameFactory = ESheetNameFactory();
  m_DownLoadSheetToJson = DownLoadSheetToJson::AddComponent_DownLoadSheetToJson(GetNode());
  FileStore();
  InformationStore();
  // Settings present before Start are kept; otherwise the registry's are copied, or defaults used
  // when it has none.
  if (!settings_) {
    SingletonManager* registry = SingletonManager::TryInstance();
    const Model::SheetSettings* fromRegistry = registry ? registry->SheetSettings() : nullptr;
    settings_ = fromRegistry ? *fromRegistry : Model::SheetSettings();
  }
  m_DownLoadSheetToJson->SetScriptUrl(settings_->sheetEndpoint);
  m_DownLoadSheetToJson->SetSheetUrl(settings_->sheetUrl);
  m_DownLoadSheetToJson->SetMaxBytes(settings_->sheetMaxBytes);
  everyTimeDownload_.clear();
  // A text table in the list stands for the table of the language in use.
  Model::DataManager* data = InformationStore();
  const ELanguage language = data ? data->GetInfo<ELanguage>() : ELanguage::CHINESE;
  ESheetName table{};
  // A language whose sheet name matches no ESheetName falls back to the Chinese table.
  if (!EnumFromName(m_ESheetNameFactory.GetSheetName(language), table)) table = ESheetName::Chinese;
  for (const std::string& name : settings_->everyTimeDownload) {
    ESheetName sheet{};
    if (!EnumFromName(name, sheet)) {
      engine::Log::Error("JsonManager: \"" + name + "\" is not a sheet of the app; not downloaded");
      continue;
    }
    // Replaced before the duplicate search: two text tables in the settings both become the
    // language's table, so the second is found and left out.
    if (ESheetNameFactory::IsTextSheet(name)) sheet = table;
    if (std::find(everyTimeDownload_.begin(), everyTimeDownload_.end(), sheet) ==
        everyTimeDownload_.end())
      everyTimeDownload_.push_back(sheet);
  }
  EveryTimeDownload();
}

void JsonManager::EveryTimeDownload() {
  std::vector<std::string> names;
  for (const std::string& name : GetListSheetName(everyTimeDownload_)) {
    if (IsQuestionSheet(name))
      engine::Log::Error(name +
                         ": a question sheet is never downloaded over the user's lists; skipped");
    else
      names.push_back(name);
  }
  // The download can outlast this component, so the callback holds a weak reference and drops the
  // text once the component is gone.
  std::weak_ptr<Component> weak = weak_from_this();
  m_DownLoadSheetToJson->DownLoadSheetFile(
      names,
      [weak](const std::string& sheetName, const std::string& text) {
        if (auto self = weak.lock())
          static_cast<JsonManager&>(*self).IOManagerSaveFileToJson(sheetName, text);
      },
      false);
}

void JsonManager::IOManagerSaveFileToJson(const std::string& sheetName, const std::string& text) {
  // Checked again here, apart from the filter on requests, because this is the step that would
  // overwrite a list.
  if (IsQuestionSheet(sheetName)) {
    engine::Log::Error(sheetName +
                       ": a downloaded question sheet is not written over the user's lists");
    return;
  }
  Model::IOManager* io = FileStore();
  if (!io) {
    engine::Log::Error("JsonManager: no file store; " + sheetName + " not written");
    return;
  }
  // Written off the frame; what follows a write is done when it is on disk.
  io->WriteInBackground(GetJsonFileName(sheetName), text,
                        [self = Handle<JsonManager>(), sheetName](bool ok) {
                          JsonManager* manager = self.Get();
                          if (!ok || !manager) return;
                          // A failed write returns above, so it is neither counted nor announced
                          // as an update.
                          ++manager->writes_[sheetName];
                          engine::Log::Info(sheetName + ", Write File Finished");
                          if (Model::DataManager* data = manager->InformationStore())
                            data->SetInfo<EAdvertisementUpdate>(EAdvertisementUpdate::TRUE);
                        });
}
