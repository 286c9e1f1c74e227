#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/IChangePage.h"
#include "core/IToolbar.h"
#include "core/IViewManager.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace engine {
class Component;
class Image;
class Node;
}  // namespace engine
namespace View {
class ViewBehavior;
}  // namespace View

namespace Controller {

// The page manager: navigation, toolbar commands, background and the overlays.
class ViewManager : public IViewManager {
 public:
  struct TemplateNames {
    static constexpr const char* CANVAS_TOOl = "Canvas_Tool";
    static constexpr const char* TOOLBAR = "Toolbar";
    static constexpr const char* NOTIFICATION = "Notification";
    static constexpr const char* CANVAS_BACKGROUND = "Canvas_BackGround";
    static constexpr const char* SPLASH = "封面";
    static constexpr const char* AD = "Advertisement";
  };

  ViewManager();

  void SetCurrentView(View::ViewBehavior* view) override;
  void ClearPageParts() override;
  View::ViewBehavior* CurrentView() const;
  // The process of the page that registered last; kept alive after its scene is gone.
  std::shared_ptr<IChangePage> ProcessOfCurrentView();
  void SetGameResult(const std::string& result, bool sound) override;
  void ChangeBackGround(std::shared_ptr<engine::Sprite> picture) override;
  void Splash() override;
  IToolbar* GetToolbar() override;
  IInputNotification* GetInputNotification() override;
  IGameNotification* GetGameNotifaication() override;
  ICellphoneNotification* GetCellphoneNotification() override;
  std::vector<std::string> GetOption() override;
  ResourcePack* GetResource(const std::string& name) override;
  void GoNextPage(bool next) override;
  void GoTargetPage(EPage page) override;
  std::string GetDebugString() override { return m_sTimeMessage; }
  std::shared_ptr<AdvertisementClass> AddAllAdvertisement(EAdvertisementLocation location) override;
  void RemoveAdvertisement(const std::shared_ptr<AdvertisementClass>& banner) override;
  // The banner manager, made under the tool canvas on first use; none when its template lacks it.
  IAdvertisementManager* GetAdvertisementManager();

  void SetToolbarCommand(EToolBar command);
  // The overlay's component (it shows the notification faces); none when its template lacks it.
  engine::Component* GetNotification();
  void InitTool();
  void InitBG();
  bool ProcessExecutable(const std::shared_ptr<IChangePage>& process) const {
    return process != nullptr;
  }
  EPage GetNextPage(bool next, IChangePage& process, EPage current);
  bool PageAction(IChangePage& process, EPage current, EPage target);
  bool PageAction(bool next, IChangePage& process, EPage current);

  engine::Image* BackGround() const;
  engine::Node* NotificationHolder() const { return m_NotificationCanvasTransform.Get(); }

  std::string m_sTimeMessage;

 private:
  ResourcePack* m_PublicPack = nullptr;
  engine::Ref<engine::Node> m_NotificationCanvasTransform;
  engine::Ref<engine::Node> toolbarNode_;
  engine::Ref<engine::Node> toolNode_;
  engine::Ref<IAdvertisementManager> m_AdvertisementManager;
  bool advertisementFailed_ = false;
  IToolbar* ToolbarInstance = nullptr;
  engine::Ref<engine::Component> m_Notification;
  // Templates found lacking their component: logged once, never instantiated again.
  bool toolbarFailed_ = false;
  bool notificationFailed_ = false;
  bool backgroundFailed_ = false;
  engine::Ref<engine::Node> backgroundNode_;
  engine::Image* m_BackGround = nullptr;
  std::shared_ptr<IChangePage> m_ISceneProcess;
  engine::Ref<View::ViewBehavior> currentView_;
  std::shared_ptr<IChangePage> currentProcess_;
};

}  // namespace Controller
