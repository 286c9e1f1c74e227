/*
 * Shares on the desktop by copying the text to the clipboard and then running the toast callback.
 * Clipboard and toast are both optional.
 */
#include "services/EditorShare.h"

#include "engine/Clipboard.h"
#include "engine/Log.h"

void EditorShare::GetShare() {
  if (!HasContent()) {
    engine::Log::Warning("Share Error: attempting to share nothing!");
    return;
  }
  // A share with only a file or a subject leaves the clipboard as it was.
  if (clipboard_ && !m_sText.empty()) clipboard_->SetText(m_sText);
  if (toast_) toast_();
  engine::Log::Info("Shared!");
}

void EditorShare::MissingFile(const std::string& path) {
  engine::Log::Error("File does not exist at path or permission denied: " + path);
}
