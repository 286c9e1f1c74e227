/*
 * Turns JSON text into SheetSettings, starting from the defaults and overwriting a member only
 * when the document holds a usable value for it. Load fetches the text and Parse does the rest, so
 * text from elsewhere can be parsed directly with origin naming it in the log.
 */
#include "model/SheetSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

namespace Model {

SheetSettings SheetSettings::Load(const std::string& path) {
  if (path.empty()) return {};
  std::optional<std::string> text = engine::ReadFile(path);
  if (!text) {
    engine::Log::Error("settings: cannot read " + path + "; sheet settings left at their defaults");
    return {};
  }
  return Parse(*text, path);
}

SheetSettings SheetSettings::Parse(std::string_view json, const std::string& origin) {
  SheetSettings settings;
  nlohmann::json doc;
  try {
    // Thrown into the catch below, so bad UTF-8 and broken JSON end the same way, with one log
    // entry and the defaults.
    if (!engine::IsValidUtf8(json)) throw std::runtime_error("not valid UTF-8");
    doc = nlohmann::json::parse(json.begin(), json.end());
  } catch (const std::exception& e) {
    engine::Log::Error("settings: " + origin + " is not a JSON file (" + e.what() +
                       "); sheet settings left at their defaults");
    return settings;
  }
  if (!doc.is_object()) {
    engine::Log::Error("settings: " + origin +
                       " does not hold an object; sheet settings left at their defaults");
    return settings;
  }
  // A missing member returns silently; only one of the wrong type is logged. In both cases out
  // keeps its default.
  auto text = [&](const char* name, std::string& out) {
    auto it = doc.find(name);
    if (it == doc.end()) return;
    if (it->is_string())
      out = it->get<std::string>();
    else
      engine::Log::Error(std::string("settings: \"") + name + "\" in " + origin +
                         " is not a string; ignored");
  };
  text("sheetEndpoint", settings.sheetEndpoint);
  text("sheetUrl", settings.sheetUrl);
  if (auto it = doc.find("sheetMaxBytes"); it != doc.end()) {
    // Values such as -5, 1.5 and "16" are not unsigned numbers and are refused; 0 is too, as it
    // would leave no room for an answer.
    if (it->is_number_unsigned() && it->get<size_t>() > 0)
      settings.sheetMaxBytes = it->get<size_t>();
    else
      engine::Log::Error("settings: \"sheetMaxBytes\" in " + origin +
                         " is not a positive whole number; ignored");
  }
  if (auto it = doc.find("everyTimeDownload"); it != doc.end()) {
    if (!it->is_array()) {
      engine::Log::Error("settings: \"everyTimeDownload\" in " + origin +
                         " is not an array; ignored");
    } else {
      // Cleared only once the value is known to be an array: its names replace the defaults
      // instead of joining them, and [] gives an empty list.
      settings.everyTimeDownload.clear();
      for (const auto& name : *it) {
        if (name.is_string())
          settings.everyTimeDownload.push_back(name.get<std::string>());
        else
          engine::Log::Error(
              "settings: a sheet name in \"everyTimeDownload\" is not a string; ignored");
      }
    }
  }
  return settings;
}

}  // namespace Model
