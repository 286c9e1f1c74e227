#include "services/EditorShare.h"

#include "engine/Browser.h"
#include "engine/Clipboard.h"
#include "engine/Log.h"

void EditorShare::GetShare() {
  if (!HasContent()) {
    engine::Log::Warning("Share Error: attempting to share nothing!");
    return;
  }
  // The device's own share sheet where it has one (a phone's browser), the screenshot with it.
  if (engine::Browser::ShareWithDevice(m_sTitle, m_sText,
                                       m_ListFiles.empty() ? std::string() : m_ListFiles.front())) {
    engine::Log::Info("Shared through the device");
    return;
  }
  if (clipboard_ && !m_sText.empty()) clipboard_->SetText(m_sText);
  if (toast_) toast_();
  engine::Log::Info("Shared!");
}

void EditorShare::MissingFile(const std::string& path) {
  engine::Log::Error("File does not exist at path or permission denied: " + path);
}
