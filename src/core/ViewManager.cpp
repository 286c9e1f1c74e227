/*
 * Runs page navigation and builds the shared canvases around it: tool canvas, toolbar,
 * notification overlay, background and banner manager. The constructor sets up the tool canvas and
 * the scene process, while the other parts are built from templates when first asked for. Toolbar
 * commands come in through SetToolbarCommand and become page moves, a restart or a share. A move
 * is offered first to the scene process and then to the process of the current view. Built parts
 * are held through node or component handles, which are checked before a part is used again.
 */
#include "core/ViewManager.h"

#include <climits>

#include "core/BackgroundManager.h"
#include "core/INotification.h"
#include "core/IQuestionBank.h"
#include "core/IShareManager.h"
#include "core/IToolbar.h"
#include "core/LayerManager.h"
#include "core/PageFactory.h"
#include "core/SingletonManager.h"
#include "core/ViewBehavior.h"
#include "engine/Assets.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace Controller {

// The registry must already be bound, because the pack, the tool canvas and their templates are
// all fetched through it here.
ViewManager::ViewManager() {
  SingletonManager& reg = SingletonManager::Instance();
  m_PublicPack = reg.ResourceManager()->GetResourcePack(ResourceName::GAME_PUBLIC_PACK);
  InitTool();
  m_ISceneProcess = PageFactory::Create(EProcess::SCENE);
}

// Without a child called NotificationCanvas, the tool canvas itself becomes the holder of toolbar
// and overlay. If the tool canvas cannot be made, both handles stay empty, and GetToolbar and
// GetNotification return none.
void ViewManager::InitTool() {
  SingletonManager& reg = SingletonManager::Instance();
  engine::Node* tool = reg.InstantiateObject(reg.GetObject(TemplateNames::CANVAS_TOOl));
  if (tool) toolNode_ = tool->Handle();
  engine::Node* holder = tool ? tool->Find("NotificationCanvas") : nullptr;
  if (tool && !holder) holder = tool;
  if (holder) m_NotificationCanvasTransform = holder->Handle();
}

namespace {
// Said once per template; the caller stops asking for it.
void LogLacking(const char* templateName, const char* what) {
  engine::Log::Error(std::string("template ") + templateName + " has no " + what +
                     "; it is not used");
}
}  // namespace

// The failure flag is set when instantiation yields nothing as well as when the component is
// lacking, so either case ends further attempts. The banner manager goes under the tool canvas if
// there is one, else under the persistent root.
IAdvertisementManager* ViewManager::GetAdvertisementManager() {
  if (m_AdvertisementManager) return m_AdvertisementManager.Get();
  if (advertisementFailed_) return nullptr;
  SingletonManager& reg = SingletonManager::Instance();
  std::shared_ptr<engine::Template> tpl = reg.GetObject(TemplateNames::AD);
  engine::Node* parent = toolNode_ ? toolNode_.Get() : reg.DontDestoryRoot();
  engine::Node* ad = tpl && parent ? tpl->Instantiate(*parent) : nullptr;
  if (!ad) {
    advertisementFailed_ = true;
    return nullptr;
  }
  auto* manager = ad->GetComponentInChildren<IAdvertisementManager>(true);
  if (!manager) {
    LogLacking(TemplateNames::AD, "banner manager");
    advertisementFailed_ = true;
    ad->Destroy();
    return nullptr;
  }
  // The handle is stored before Init runs, so a call back into this getter during Init finds this
  // manager and does not build a second one.
  m_AdvertisementManager = manager->Handle<IAdvertisementManager>();
  manager->Init();
  return manager;
}

std::shared_ptr<AdvertisementClass> ViewManager::AddAllAdvertisement(
    EAdvertisementLocation location) {
  IAdvertisementManager* manager = GetAdvertisementManager();
  return manager ? manager->AddAllAdvertisement(location) : nullptr;
}

// Reads the stored handle instead of calling the getter, so a removal does not create a banner
// manager.
void ViewManager::RemoveAdvertisement(const std::shared_ptr<AdvertisementClass>& banner) {
  if (m_AdvertisementManager && banner) m_AdvertisementManager->RemoveAdvertisement(banner);
}

// Only a template without its picture sets the failure flag; when no canvas could be made, the
// next ChangeBackGround tries again.
void ViewManager::InitBG() {
  if (backgroundFailed_) return;
  SingletonManager& reg = SingletonManager::Instance();
  engine::Node* bg = reg.InstantiateObject(reg.GetObject(TemplateNames::CANVAS_BACKGROUND));
  if (!bg) return;
  auto* manager = bg->GetComponentInChildren<BackgroundManager>(true);
  m_BackGround = manager ? manager->BackGround() : nullptr;
  if (m_BackGround) {
    backgroundNode_ = m_BackGround->GetNode().Handle();
    return;
  }
  LogLacking(TemplateNames::CANVAS_BACKGROUND, "background picture");
  backgroundFailed_ = true;
  bg->Destroy();
}

// The raw picture pointer is given out only while the handle to its node still resolves, so
// callers should ask again instead of keeping it.
engine::Image* ViewManager::BackGround() const {
  return backgroundNode_ ? m_BackGround : nullptr;
}

void ViewManager::ClearPageParts() {
  // Only what was made: nothing is made for this.
  if (toolbarNode_ && ToolbarInstance) ToolbarInstance->SetSaveToolbal(false, false, nullptr);
  // One overlay component may implement several notification interfaces, so each is probed
  // separately and a missing one is skipped.
  if (engine::Component* overlay = m_Notification.Get()) {
    if (auto* toast = dynamic_cast<ICellphoneNotification*>(overlay)) toast->CloseToast();
    if (auto* prompt = dynamic_cast<IInputNotification*>(overlay)) prompt->CloseInputUI();
  }
}

// A null view clears both the view and its process but leaves toolbar and overlay as they are.
void ViewManager::SetCurrentView(View::ViewBehavior* view) {
  if (view) ClearPageParts();
  currentView_ = view ? view->Handle<View::ViewBehavior>() : engine::Ref<View::ViewBehavior>();
  currentProcess_ = view ? view->Process() : nullptr;
}

std::shared_ptr<IChangePage> ViewManager::ProcessOfCurrentView() {
  // Shared, so the option page's process still answers after its scene is unloaded.
  if (View::ViewBehavior* view = CurrentView()) currentProcess_ = view->Process();
  return currentProcess_;
}

View::ViewBehavior* ViewManager::CurrentView() const {
  return currentView_.Get();
}

void ViewManager::SetGameResult(const std::string& result, bool sound) {
  if (IGameNotification* n = GetGameNotifaication())
    n->CallAnnounce(result, sound);
  else
    engine::Log::Warning("no result announcement to show: " + result);
}

// A null picture hides the background node but keeps it, and a later picture switches it on again.
// The native size is set after the sprite so that it follows the new picture.
void ViewManager::ChangeBackGround(std::shared_ptr<engine::Sprite> picture) {
  if (!BackGround()) InitBG();
  engine::Image* bg = BackGround();
  if (!bg) return;
  if (!picture) {
    bg->GetNode().SetActive(false);
    return;
  }
  bg->GetNode().SetActive(true);
  bg->SetSprite(picture);
  bg->SetNativeSize();
}

void ViewManager::Splash() {
  ChangeBackGround(m_PublicPack ? m_PublicPack->GetSprite(TemplateNames::SPLASH) : nullptr);
}

IToolbar* ViewManager::GetToolbar() {
  if (toolbarNode_ && ToolbarInstance) return ToolbarInstance;
  // Must be cleared before building: the search below treats a non-null pointer as found, so a
  // stale one would pass for a new toolbar.
  ToolbarInstance = nullptr;
  if (toolbarFailed_) return nullptr;
  engine::Node* holder = m_NotificationCanvasTransform.Get();
  auto tpl =
      m_PublicPack ? m_PublicPack->GetObject<engine::Template>(TemplateNames::TOOLBAR) : nullptr;
  if (!holder || !tpl) return nullptr;
  engine::Node* node = tpl->Instantiate(*holder);
  if (!node) return nullptr;
  // Looks at the template's root node only, not its children; if several components qualify, the
  // last one wins.
  for (const auto& c : node->Components())
    if (auto* t = dynamic_cast<IToolbar*>(c.get())) ToolbarInstance = t;
  if (!ToolbarInstance) {
    LogLacking(TemplateNames::TOOLBAR, "toolbar");
    toolbarFailed_ = true;
    node->Destroy();
    return nullptr;
  }
  toolbarNode_ = node->Handle();
  // The callback captures this manager by plain pointer, so the manager must outlive the toolbar's
  // use of it.
  ToolbarInstance->SetButton([this](EToolBar command) { SetToolbarCommand(command); });
  return ToolbarInstance;
}

engine::Component* ViewManager::GetNotification() {
  if (auto* n = m_Notification.Get()) return n;
  if (notificationFailed_) return nullptr;
  engine::Node* holder = m_NotificationCanvasTransform.Get();
  auto tpl = m_PublicPack ? m_PublicPack->GetObject<engine::Template>(TemplateNames::NOTIFICATION)
                          : nullptr;
  if (!holder || !tpl) return nullptr;
  engine::Node* node = tpl->Instantiate(*holder);
  if (!node) return nullptr;
  engine::Component* view = nullptr;
  // Takes the first component with the cellphone interface. The input and game getters cast this
  // same component, so they return none unless it implements those interfaces too.
  for (engine::Component* c : node->GetComponentsInChildren<engine::Component>(true))
    if (!view && dynamic_cast<ICellphoneNotification*>(c)) view = c;
  if (!view) {
    LogLacking(TemplateNames::NOTIFICATION, "notification view");
    notificationFailed_ = true;
    node->Destroy();
    return nullptr;
  }
  // Under the toolbar, so the result's game buttons stay on top of the announcement.
  node->SetAsFirstSibling();
  m_Notification = view->Handle<engine::Component>();
  return view;
}

IInputNotification* ViewManager::GetInputNotification() {
  return dynamic_cast<IInputNotification*>(GetNotification());
}

IGameNotification* ViewManager::GetGameNotifaication() {
  return dynamic_cast<IGameNotification*>(GetNotification());
}

ICellphoneNotification* ViewManager::GetCellphoneNotification() {
  return dynamic_cast<ICellphoneNotification*>(GetNotification());
}

// The int held by the data manager serves as the list index, and INT_MAX as the count asks for the
// options without a practical limit.
std::vector<std::string> ViewManager::GetOption() {
  SingletonManager& reg = SingletonManager::Instance();
  int index = reg.DataManager()->GetInfo<int>();
  if (!reg.IQuestionBank()) return {};
  return reg.IQuestionBank()->GetListOptions(index, INT_MAX);
}

ResourcePack* ViewManager::GetResource(const std::string& name) {
  return SingletonManager::Instance().ResourceManager()->GetResourcePack(name);
}

EPage ViewManager::GetNextPage(bool next, IChangePage& process, EPage current) {
  return next ? process.NextPage(current) : process.LastPage(current);
}

// False means nothing was done, which lets the caller try another process. A process that answers
// with the current page therefore declines the move.
bool ViewManager::PageAction(IChangePage& process, EPage current, EPage target) {
  if (target == current || !process.IsProcessable(target)) return false;
  process.GoPage(target);
  return true;
}

bool ViewManager::PageAction(bool next, IChangePage& process, EPage current) {
  return PageAction(process, current, GetNextPage(next, process, current));
}

// The current page is read once, so both processes judge the same starting point. For example, if
// the scene process returns the current page, PageAction gives false and the view's process picks
// its own target.
void ViewManager::GoNextPage(bool next) {
  EPage current = GetInformation<EPage>();
  if (PageAction(*m_ISceneProcess, current, GetNextPage(next, *m_ISceneProcess, current))) return;
  std::shared_ptr<IChangePage> process = ProcessOfCurrentView();
  if (!ProcessExecutable(process)) return;
  PageAction(*process, current, GetNextPage(next, *process, current));
}

void ViewManager::GoTargetPage(EPage page) {
  EPage current = GetInformation<EPage>();
  if (PageAction(*m_ISceneProcess, current, page)) return;
  std::shared_ptr<IChangePage> process = ProcessOfCurrentView();
  if (!ProcessExecutable(process)) return;
  PageAction(*process, current, page);
}

// Leaving is called before any target is looked up, while the view is still the current one. AGAIN
// and SHARE stay on the page and skip it.
void ViewManager::SetToolbarCommand(EToolBar command) {
  if (command == EToolBar::BACK || command == EToolBar::HOME || command == EToolBar::NEXT)
    if (View::ViewBehavior* view = CurrentView()) view->Leaving();
  switch (command) {
    case EToolBar::BACK:
      GoNextPage(false);
      break;
    case EToolBar::NEXT:
    // HOME has no target of its own: like NEXT, it asks the processes for the page after the
    // current one.
    case EToolBar::HOME:
      GoNextPage(true);
      break;
    case EToolBar::AGAIN:
      if (View::ViewBehavior* view = CurrentView()) view->Restart();
      break;
    case EToolBar::SHARE:
      if (IShareManager* share = SingletonManager::Instance().ShareManager())
        share->ShareButton();
      else
        engine::Log::Warning("no share service; nothing shared");
      break;
  }
}

}  // namespace Controller
