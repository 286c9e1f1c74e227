#pragma once

#include <memory>
#include <string>

#include "core/IShareManager.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "services/ShareFactory.h"

// The app's name and short link in the share message's last line (settings).
struct ShareSettings {
  std::string appName = "Dilly";
  std::string link = "https://dilly.app";
};

// The share service: the toolbar's share button sends a short message about the app; the
// screenshot routine sends a picture of the current frame.
class ShareManager : public engine::Component, public IShareManager {
 public:
  static constexpr const char* SCREENSHOT_FILE = "LumoScreenShot.png";
  static constexpr const char* COPIED_KEY = "SR_Copied";
  // The message's first two lines.
  static constexpr const char* MESSAGE_KEYS[] = {"SR_Message1", "SR_Message2"};

  using Settings = ShareSettings;

  // Made under the registry's persistent root on first use.
  static ShareManager* GetInstance(const Settings& settings = {});
  static engine::Ref<ShareManager>& Instance();

  void ShareButton() override;
  std::string GetShareMsg() const;
  std::unique_ptr<Share> GetShare(const ShareFactory& factory) const { return factory.ShareType(); }
  void SetNewShare(Share& share) const;
  void SetText(Share& share, const std::string& text) const { share.SetText(text); }
  void StartShare(Share& share) const { share.GetShare(); }
  // At the end of this frame's drawing: writes the frame as a PNG in the temporary folder,
  // attaches it and fires the share.
  void SetScreenShot(std::shared_ptr<Share> share);
  // Where the screenshot is written; empty without a temporary folder.
  std::string ScreenShotPath() const;

  Settings m_Settings;
  std::unique_ptr<ShareFactory> m_ShareFactory;

 protected:
  void Awake() override;

 private:
  void ShowCopied();
};
