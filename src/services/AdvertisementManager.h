#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/IAdvertisementManager.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "model/SheetRow.h"

class AdvertisementClass;
class AdvertisementImage;
class JsonManager;
class WebMethod;

// The banners of the run: reads the advertisement sheet, fetches each entry's picture once
// and keeps every active banner rotating.
//
// The sheet is read at once ("Advertisement.json", else the stored copy) and read again when
// the sheet loader writes that sheet's file in this run.
class AdvertisementManager : public IAdvertisementManager {
 public:
  static constexpr const char* SHEET = "Advertisement";

  // Set by the template.
  WebMethod* m_WebMethod = nullptr;
  AdvertisementImage* m_TopImage = nullptr;
  std::vector<AdvertisementImage*> m_ArrImages;

  void Init() override;
  std::shared_ptr<AdvertisementClass> AddAllAdvertisement(EAdvertisementLocation location) override;
  void RemoveAdvertisement(const std::shared_ptr<AdvertisementClass>& banner) override;
  AdvertisementImage* GetAdvertisementObject(EAdvertisementLocation location) const;
  // The picture loader's callback.
  void SetTexture2D(const std::string& key, std::shared_ptr<engine::Sprite> picture);

  void UpdateADSheetRow();
  void UpdateListAdvertisementClass(float elapsed);

  bool SheetRead() const { return m_arrSheetRows.has_value(); }
  const std::vector<std::shared_ptr<AdvertisementClass>>& ActiveBanners() const {
    return m_ListAdvertisementClass;
  }
  bool Fetching(const std::string& key) const { return fetching_.contains(key); }

  std::optional<std::vector<ADSheetRow>> m_arrSheetRows;
  std::map<std::string, std::shared_ptr<engine::Sprite>> m_DictTexture2D;
  std::vector<std::shared_ptr<AdvertisementClass>> m_ListWaitAdvertisementClass;
  std::vector<std::shared_ptr<AdvertisementClass>> m_ListAdvertisementClass;

 protected:
  void OnDestroy() override;

 private:
  // True when the rows were read (from the data folder or the stored copy).
  bool LoadAdvertisementSheetData();
  void InitAdvertisementClass(AdvertisementClass& banner);
  int SheetWritesNow();

  bool initialised_ = false;
  std::set<std::string> fetching_;
  // The address each key's picture was fetched from; a changed address is fetched again.
  std::map<std::string, std::string> pictureAddress_;
  engine::Ref<JsonManager> sheetLoader_;
  int sheetWritesSeen_ = 0;
};
