/*
 * Fills banners with links and pictures from the rows of the advertisement sheet. A banner
 * requested before the sheet is readable waits in its own list and joins the active list once rows
 * have loaded. Two functions handed to IUpdate then do the work: one compares the loader's write
 * count and reloads the sheet, the other passes the elapsed time to the active banners. Pictures
 * are cached by key along with the address they came from, so a reload requests only those whose
 * address changed.
 */
#include "services/AdvertisementManager.h"

#include <algorithm>

#include "core/IUpdate.h"
#include "core/ResourcePack.h"
#include "core/SingletonManager.h"
#include "engine/Browser.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "model/IOManager.h"
#include "model/JsonHelper.h"
#include "model/JsonManager.h"
#include "model/SheetFiles.h"
#include "services/AdvertisementClass.h"
#include "services/AdvertisementImage.h"
#include "services/WebMethod.h"

namespace {

// An empty optional means the text did not parse. A sheet that parses to no rows gives an empty
// vector instead, which still counts as read.
std::optional<std::vector<ADSheetRow>> ParseRows(const std::string& text, const std::string& from) {
  auto parsed = Model::JsonHelper::Parse<ADSheetRow>(text);
  if (!parsed.ok) {
    engine::Log::Error("AdvertisementManager: " + from + " is not a banner sheet: " + parsed.error);
    return std::nullopt;
  }
  return parsed.rows;
}

}  // namespace

void AdvertisementManager::Init() {
  // A repeated call stops here, so the update functions are registered once.
  if (initialised_) return;
  initialised_ = true;
  for (AdvertisementImage* image : m_ArrImages)
    if (image) image->Init(m_WebMethod);
  // Without a registry or its IUpdate the sheet is still loaded below, but nothing is registered
  // to reload it or to drive the banners.
  if (SingletonManager* reg = SingletonManager::TryInstance()) {
    if (IUpdate* update = reg->IUpdate()) {
      update->AddUpdateFunction(
          DUpdateFunction::Bind(this, &AdvertisementManager::UpdateADSheetRow));
      update->AddUpdateFunction(
          DUpdateFunctionfloat::Bind(this, &AdvertisementManager::UpdateListAdvertisementClass));
    }
  }
  if (auto* loader = GetWorld().FindFirstObjectOfType<JsonManager>(true))
    sheetLoader_ = loader->Handle<JsonManager>();
  // A file written before the banner existed is read now, like the stored one.
  sheetWritesSeen_ = SheetWritesNow();
  // The result can be ignored: if nothing was readable, the banners wait until UpdateADSheetRow
  // sees a new write.
  LoadAdvertisementSheetData();
}

void AdvertisementManager::OnDestroy() {
  // The registry may already be gone at shutdown. The same object and method pairs as in Init are
  // bound again, so that the registered entries can be matched.
  SingletonManager* reg = SingletonManager::TryInstance();
  if (IUpdate* update = reg ? reg->IUpdate() : nullptr) {
    update->RemoveUpdateFunction(
        DUpdateFunction::Bind(this, &AdvertisementManager::UpdateADSheetRow));
    update->RemoveUpdateFunction(
        DUpdateFunctionfloat::Bind(this, &AdvertisementManager::UpdateListAdvertisementClass));
  }
}

int AdvertisementManager::SheetWritesNow() {
  // Without a loader the count stays 0, so UpdateADSheetRow sees no change and does nothing.
  JsonManager* loader = sheetLoader_.Get();
  return loader ? loader->SheetWrites(SHEET) : 0;
}

AdvertisementImage* AdvertisementManager::GetAdvertisementObject(
    EAdvertisementLocation location) const {
  // Only TOP has an image. For another location the banner is constructed with a null image.
  return location == EAdvertisementLocation::TOP ? m_TopImage : nullptr;
}

std::shared_ptr<AdvertisementClass> AdvertisementManager::AddAllAdvertisement(
    EAdvertisementLocation location) {
  auto banner = std::make_shared<AdvertisementClass>(GetAdvertisementObject(location));
  // With rows at hand the banner is filled and active on return. Otherwise it comes back unfilled,
  // and LoadAdvertisementSheetData fills it later.
  if (SheetRead()) {
    InitAdvertisementClass(*banner);
    m_ListAdvertisementClass.push_back(banner);
  } else {
    m_ListWaitAdvertisementClass.push_back(banner);
  }
  return banner;
}

void AdvertisementManager::RemoveAdvertisement(const std::shared_ptr<AdvertisementClass>& banner) {
  if (!banner) return;
  // The banner can be in either list, depending on whether the sheet was read; erasing from the
  // other one changes nothing.
  std::erase(m_ListAdvertisementClass, banner);
  std::erase(m_ListWaitAdvertisementClass, banner);
  banner->UnActivateAdvertisement();
}

void AdvertisementManager::UpdateADSheetRow() {
  // Only a new write of this sheet's file is read; a missing or broken file leaves the
  // banners waiting for the next one.
  int writes = SheetWritesNow();
  if (writes == sheetWritesSeen_) return;
  // Stored before loading, so a broken file is tried once for each write and not on every update.
  sheetWritesSeen_ = writes;
  LoadAdvertisementSheetData();
}

bool AdvertisementManager::LoadAdvertisementSheetData() {
  SingletonManager* reg = SingletonManager::TryInstance();
  const std::string file = JsonManager::GetJsonFileName(SHEET);
  std::optional<std::vector<ADSheetRow>> rows;
  if (Model::IOManager* io = reg ? reg->IOManager() : nullptr)
    if (std::optional<std::string> text = io->ReadAllStringFromFile(file))
      rows = ParseRows(*text, file);
  // Reached when the file is missing and also when it was read but did not parse.
  if (!rows && reg)
    if (std::optional<std::string> stored = Model::StoredSheetText(reg->ResourceManager(), SHEET))
      rows = ParseRows(*stored, std::string("the stored ") + SHEET + " sheet");
  // With both sources unusable, the rows and banners from an earlier load stay as they are.
  if (!rows) return false;
  // Must be taken before the assignment, after which SheetRead is true in either case.
  const bool reread = SheetRead();
  m_arrSheetRows = std::move(rows);
  if (reread) {
    // A fresh download: every active banner starts over from the new entries.
    for (auto& banner : m_ListAdvertisementClass) {
      banner->Clear();
      InitAdvertisementClass(*banner);
    }
  }
  // Banners move in the order they were added. After the first successful load this list stays
  // empty, because AddAllAdvertisement then adds to the active list directly.
  while (!m_ListWaitAdvertisementClass.empty()) {
    std::shared_ptr<AdvertisementClass> banner = m_ListWaitAdvertisementClass.front();
    m_ListWaitAdvertisementClass.erase(m_ListWaitAdvertisementClass.begin());
    InitAdvertisementClass(*banner);
    m_ListAdvertisementClass.push_back(std::move(banner));
  }
  return true;
}

void AdvertisementManager::InitAdvertisementClass(AdvertisementClass& banner) {
  if (!m_arrSheetRows) return;
  for (const ADSheetRow& row : *m_arrSheetRows) {
    std::string link = row.Url;
    // A bad link costs the row only its link; the picture is still looked up below.
    if (!link.empty() && !engine::Browser::IsWebAddress(link)) {
      engine::Log::Error("not an http or https link; banner " + row.Key +
                         " shown without it: " + link);
      link.clear();
    }
    banner.SetUrl(row.Key, link);
    auto have = m_DictTexture2D.find(row.Key);
    auto from = pictureAddress_.find(row.Key);
    // A cached picture counts only while its address is unchanged. If a key was fetched from
    // address A and the sheet now says B, the row goes on to a new fetch, and the old picture
    // stays cached until the new one arrives.
    const bool current = from != pictureAddress_.end() && from->second == row.ImageUrl;
    if (have != m_DictTexture2D.end() && current) {
      banner.SetTexture2D(row.Key, have->second);
      continue;
    }
    // A row without an address names a picture shipped in the pack "Public": shown offline.
    if (row.ImageUrl.empty()) {
      SingletonManager* reg = SingletonManager::TryInstance();
      ResourcePack* pack = reg ? reg->m_PublicPack() : nullptr;
      std::shared_ptr<engine::Sprite> shipped = pack ? pack->GetSprite(row.Key) : nullptr;
      if (!shipped) {
        engine::Log::Error("banner " + row.Key + " has no address and no shipped picture");
        continue;
      }
      // The empty address is recorded too, so the next banner with this row passes the cache check
      // above and skips the pack.
      pictureAddress_[row.Key] = row.ImageUrl;
      SetTexture2D(row.Key, std::move(shipped));
      // The banner being filled may not be in the active list yet, in which case SetTexture2D did
      // not reach it.
      banner.SetTexture2D(row.Key, m_DictTexture2D[row.Key]);
      continue;
    }
    // One fetch per key at a time; a second banner gets the picture when it arrives.
    if (fetching_.contains(row.Key) || !m_WebMethod) continue;
    // Marked before the request starts, so the last callback finds the key to erase even if it
    // runs at once.
    fetching_.insert(row.Key);
    // The manager may be destroyed while a picture is loading; the callbacks then find nothing to
    // lock and do nothing.
    std::weak_ptr<Component> weak = weak_from_this();
    const std::string key = row.Key, address = row.ImageUrl;
    m_WebMethod->LoadUrlImage(
        key, address,
        [weak, address](const std::string& k, std::shared_ptr<engine::Sprite> picture) {
          if (auto self = weak.lock()) {
            auto& manager = static_cast<AdvertisementManager&>(*self);
            // This is the address that was requested, not the one now in the sheet. If the sheet
            // changed meanwhile, the two differ and the next fill fetches again.
            manager.pictureAddress_[k] = address;
            manager.SetTexture2D(k, std::move(picture));
          }
        },
        [weak, key] {
          if (auto self = weak.lock())
            static_cast<AdvertisementManager&>(*self).fetching_.erase(key);
        });
  }
}

void AdvertisementManager::SetTexture2D(const std::string& key,
                                        std::shared_ptr<engine::Sprite> picture) {
  // Kept for banners filled later, then offered to those active now.
  m_DictTexture2D[key] = picture;
  for (auto& banner : m_ListAdvertisementClass) banner->TrySetTexture2D(key, picture);
}

void AdvertisementManager::UpdateListAdvertisementClass(float elapsed) {
  // A copy: a banner removed by a page during the pass is not touched after.
  auto banners = m_ListAdvertisementClass;
  // The copy also keeps each banner alive and the loop valid if the active list changes; a banner
  // added meanwhile joins on the next update.
  for (auto& banner : banners) banner->UpdateAdvertisementImage(elapsed);
}
