/*
 * Puts together text and screenshot shares and fires them through the share that the factory picks
 * for the platform. GetInstance creates the one manager on demand, and Awake gives it the factory,
 * whose toast callback leads back to ShowCopied. ShareButton completes within the call, while
 * SetScreenShot only requests a capture and fires the share from its callback.
 */
#include "services/ShareManager.h"

#include <filesystem>

#include "core/INotification.h"
#include "core/IViewManager.h"
#include "core/SingletonManager.h"
#include "engine/Clipboard.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PngFile.h"
#include "engine/Sprite.h"
#include "engine/World.h"
#include "model/StringManager.h"

// A handle and not an owner: once the component is gone it yields null, and GetInstance makes a
// new one.
engine::Ref<ShareManager>& ShareManager::Instance() {
  static engine::Ref<ShareManager> instance;
  return instance;
}

// The settings count only when the manager is created; a live one keeps those it has. Returns null
// while there is no registry or persistent root.
ShareManager* ShareManager::GetInstance(const Settings& settings) {
  if (ShareManager* live = Instance().Get()) return live;
  SingletonManager* reg = SingletonManager::TryInstance();
  engine::Node* root = reg ? reg->DontDestoryRoot() : nullptr;
  if (!root) return nullptr;
  engine::Node* node = engine::Node::Create(root->GetWorld(), "ShareManager", root);
  auto* manager = node->AddComponent<ShareManager>();
  manager->m_Settings = settings;
  Instance() = manager->Handle<ShareManager>();
  return manager;
}

void ShareManager::Awake() {
  m_ShareFactory =
      std::make_unique<ShareFactory>(engine::Clipboard::Of(GetWorld()), [this] { ShowCopied(); });
}

void ShareManager::ShowCopied() {
  SingletonManager* reg = SingletonManager::TryInstance();
  if (!reg) return;
  Model::StringManager* strings = reg->StringManager();
  ::IViewManager* view = reg->IViewManager();
  ICellphoneNotification* toast = view ? view->GetCellphoneNotification() : nullptr;
  // Without a string table the toast still appears, with an empty text.
  if (toast) toast->ShowToast(strings ? strings->GetString(COPIED_KEY) : std::string());
}

std::string ShareManager::GetShareMsg() const {
  SingletonManager* reg = SingletonManager::TryInstance();
  Model::StringManager* strings = reg ? reg->StringManager() : nullptr;
  std::string message;
  // With the strings "Hi" and "Try it", the name N and the link L, the result is "Hi", "Try it"
  // and "N>>L" on three lines. Without a string table the first two lines are empty and the last
  // one remains.
  for (const char* key : MESSAGE_KEYS) message += (strings ? strings->GetString(key) : "") + "\n";
  return message + m_Settings.appName + ">>" + m_Settings.link;
}

void ShareManager::SetNewShare(Share& share) const {
  SingletonManager* reg = SingletonManager::TryInstance();
  Model::StringManager* strings = reg ? reg->StringManager() : nullptr;
  share.SetTitle(strings ? strings->GetString("SR_ShareTo") : std::string());
}

void ShareManager::ShareButton() {
  // The factory exists only after Awake.
  if (!m_ShareFactory) return;
  std::unique_ptr<Share> share = m_ShareFactory->ShareType();
  std::string message = GetShareMsg();
  SetNewShare(*share);
  SetText(*share, message);
  // Comes last, because firing sends whatever the share's fields hold at that moment.
  StartShare(*share);
}

std::string ShareManager::ScreenShotPath() const {
  const engine::Paths* paths = GetWorld().GetPaths();
  if (!paths || paths->tempDir.empty()) return {};
  return (std::filesystem::path(paths->tempDir) / SCREENSHOT_FILE).string();
}

void ShareManager::SetScreenShot(std::shared_ptr<Share> share) {
  if (!share) return;
  std::weak_ptr<Component> weak = weak_from_this();
  // The callback shares ownership of the share, so the caller may let go of it before the frame is
  // drawn. The manager is held weakly, and if it is gone nothing is sent.
  GetWorld().RequestCapture([weak, share](std::shared_ptr<engine::Sprite> frame) {
    auto self = weak.lock();
    if (!self) return;
    const std::string path = static_cast<ShareManager&>(*self).ScreenShotPath();
    std::string error;
    if (!frame || path.empty()) {
      engine::Log::Error("no screenshot: " +
                         std::string(frame ? "no temporary folder" : "no frame"));
    } else {
      // Written under a temporary name and then renamed, so an interrupted write does not leave
      // half a PNG at the final path.
      const std::string tmp = engine::TemporarySibling(path);
      if (!engine::WritePng(frame->Surface(), tmp, error) || !engine::RenameOver(tmp, path))
        engine::Log::Error("cannot write " + path + ": " + error);
    }
    // Reached after a failed capture too, so the share is still fired with its other content.
    share->AddFile(path, std::nullopt);
    share->GetShare();
  });
}
