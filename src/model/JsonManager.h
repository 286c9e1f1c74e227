#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/EnumFactory.h"
#include "core/Enums.h"
#include "engine/Node.h"
#include "model/SheetSettings.h"

class DownLoadSheetToJson;

namespace Model {
class DataManager;
class IOManager;
}  // namespace Model

// The sheet loader: when it first runs it downloads the configured sheets and writes each good
// answer as "<sheet>.json" in the data folder.
//
// Settings: SetSettings(), else the registry's, else the defaults
// (no endpoint: nothing is downloaded). HTTP: the world's engine::Http service. File store and
// information store: SetIOManager()/SetDataManager(), else the registry's.
class JsonManager : public engine::Component {
 public:
  static std::string GetJsonFileName(const std::string& sheetName) { return sheetName + ".json"; }
  // True for the sheets behind the question banks, whose files hold the user's lists.
  static bool IsQuestionSheet(const std::string& sheetName);

  std::vector<std::string> GetListSheetName(const std::vector<ESheetName>& sheets);
  bool CheckIOFileExist(ESheetName sheet);
  // The download callback: writes the text unchanged as the sheet's file and raises
  // EAdvertisementUpdate::TRUE. A question sheet is refused (logged): it would replace a bank.
  void IOManagerSaveFileToJson(const std::string& sheetName, const std::string& text);

  void SetIOManager(Model::IOManager* io) { m_AndroidIOManager = io; }
  void SetDataManager(Model::DataManager* data) { data_ = data; }
  void SetSettings(Model::SheetSettings settings) { settings_ = std::move(settings); }
  const std::vector<ESheetName>& m_ListESheetNames_EveryTimeDownload() const {
    return everyTimeDownload_;
  }
  DownLoadSheetToJson* Downloader() const { return m_DownLoadSheetToJson; }
  // How many times this run the sheet's downloaded file was written (readers of one sheet
  // watch their own sheet, not every download).
  int SheetWrites(const std::string& sheetName) const {
    auto it = writes_.find(sheetName);
    return it == writes_.end() ? 0 : it->second;
  }

 protected:
  void Start() override;

 private:
  void EveryTimeDownload();
  Model::IOManager* FileStore();
  Model::DataManager* InformationStore();

  std::vector<ESheetName> everyTimeDownload_{ESheetName::Chinese, ESheetName::Advertisement};
  ESheetNameFactory m_ESheetNameFactory;
  DownLoadSheetToJson* m_DownLoadSheetToJson = nullptr;  // on this node, owned by it
  Model::IOManager* m_AndroidIOManager = nullptr;
  Model::DataManager* data_ = nullptr;
  std::optional<Model::SheetSettings> settings_;
  std::map<std::string, int> writes_;
};
