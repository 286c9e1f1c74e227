#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/Enums.h"
#include "core/IAdvertisementManager.h"
#include "core/SingletonManager.h"

namespace engine {
class Sprite;
}
namespace View {
class ViewBehavior;
}
class IToolbar;
class IInputNotification;
class IGameNotification;
class ICellphoneNotification;
class ResourcePack;

// The page manager as pages see it.
class IViewManager {
 public:
  virtual ~IViewManager() = default;
  // Registers the page that opens; what the last page showed on the shared parts goes.
  virtual void SetCurrentView(View::ViewBehavior* view) = 0;
  // Hides what a page may have shown on the shared parts (the save button, the toast, the
  // text prompt), for a page that opens or a sub-page switch within one scene.
  virtual void ClearPageParts() = 0;
  template <typename T>
  void SetInformation(T value) {
    SingletonManager::Instance().DataManager()->SetInfo<T>(value);
  }
  virtual void SetGameResult(const std::string& result, bool sound) = 0;
  virtual void ChangeBackGround(std::shared_ptr<engine::Sprite> picture) = 0;
  virtual void Splash() = 0;
  virtual IToolbar* GetToolbar() = 0;
  virtual IInputNotification* GetInputNotification() = 0;
  virtual IGameNotification* GetGameNotifaication() = 0;
  virtual ICellphoneNotification* GetCellphoneNotification() = 0;
  virtual std::vector<std::string> GetOption() = 0;
  template <typename T>
  T GetInformation() {
    return SingletonManager::Instance().DataManager()->GetInfo<T>();
  }
  virtual ResourcePack* GetResource(const std::string& name) = 0;
  virtual void GoNextPage(bool next) = 0;
  virtual void GoTargetPage(EPage page) = 0;
  virtual std::string GetDebugString() = 0;
  // A banner at that place; the banner manager is made on the first request.
  virtual std::shared_ptr<AdvertisementClass> AddAllAdvertisement(
      EAdvertisementLocation location) = 0;
  // Stops and hides the banner; nothing when no banner manager was made.
  virtual void RemoveAdvertisement(const std::shared_ptr<AdvertisementClass>& banner) = 0;
};
