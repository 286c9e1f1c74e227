/*
 * Reads the settings file in two passes over the same text: the sheet settings parse it for
 * themselves, then the other keys are picked out of a JSON document one by one. Every field starts
 * at its default and is replaced only by a value of the right type, so one bad entry does not cost
 * the others.
 */
#include "app/AppSettings.h"

#include <nlohmann/json.hpp>

#include "core/EnumFactory.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace app {

AppSettings AppSettings::Load(const std::string& path) {
  AppSettings settings;
  if (path.empty()) return settings;
  std::optional<std::string> text = engine::ReadFile(path);
  if (!text) {
    engine::Log::Error("settings: cannot read " + path + "; sheet settings left at their defaults");
    return settings;
  }
  settings.sheets = Model::SheetSettings::Parse(*text, path);
  // With exceptions off, broken JSON gives a discarded value, which is not an object, so the keys
  // below keep their defaults.
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_object()) {
    for (auto [name, flag] : {std::pair{"mute", &settings.mute}, {"debug", &settings.debug}}) {
      auto it = doc.find(name);
      if (it != doc.end() && it->is_boolean()) *flag = it->get<bool>();
    }
    for (auto [name, text] : {std::pair{"shareAppName", &settings.share.appName},
                              {"shareLink", &settings.share.link}}) {
      auto it = doc.find(name);
      if (it == doc.end()) continue;
      if (it->is_string())
        *text = it->get<std::string>();
      else
        engine::Log::Error(std::string("settings: \"") + name + "\" is not a text; default kept");
    }
    if (auto it = doc.find("language"); it != doc.end()) {
      ELanguage language{};
      if (it->is_string() && ELanguageFactory::FromCode(it->get<std::string>(), language))
        settings.language = language;
      else
        engine::Log::Error(
            "settings: \"language\" is neither \"zh-TW\" nor \"en\"; the "
            "system's language is used");
    }
  }
  return settings;
}

}  // namespace app
