#pragma once

#include <optional>
#include <string>

#include "core/Enums.h"
#include "model/SheetSettings.h"
#include "services/ShareManager.h"

namespace app {

// The app's settings file (--config), read once at start-up: what the engine needs from it
// and what the app's services need.
struct AppSettings {
  bool mute = false;   // "mute": true turns sound off like --mute
  bool debug = false;  // "debug": true turns the development aids on like --debug
  // "language": "zh-TW" or "en", over the system's language (a choice made on the character
  // page still wins).
  std::optional<ELanguage> language;
  Model::SheetSettings sheets;
  // "shareAppName", "shareLink": the last line of the share message.
  ShareManager::Settings share;

  // An empty path gives the defaults; an unreadable or broken file too, logged.
  static AppSettings Load(const std::string& path);
};

}  // namespace app
