/*
 * Keeps a map of integers in memory and mirrors it to a JSON file. The constructor fills the map
 * from disk; from then on reads are served from memory, and a call that alters the map rewrites
 * the entire file, through the writer if one was given and directly otherwise.
 */
#include "engine/Preferences.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/FileWriter.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

namespace {
// A few integers; anything bigger is not a preferences file.
constexpr size_t kMaxPreferencesBytes = 1024 * 1024;
}  // namespace

Preferences::Preferences(std::string path, FileWriter* writer)
    : path_(std::move(path)), writer_(writer) {
  Load();
}

void Preferences::Load() {
  // symlink_status does not follow links, so a dangling link counts as present and goes on to
  // ReadFile instead of passing for a missing file.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path_))) return;
  std::string why;
  auto text = ReadFile(path_, &why, kMaxPreferencesBytes);
  if (!text) {
    // Not moved aside: a special file in its place is not the app's to move.
    Log::Warning("preferences file " + path_ + " cannot be read (" + why + "); using defaults");
    return;
  }
  try {
    auto j = nlohmann::json::parse(*text);
    if (!j.is_object()) throw std::runtime_error("not an object");
    for (auto& [k, v] : j.items()) {
      // Values of other types are skipped, so the next Save drops them from the file.
      if (v.is_number_integer()) values_[k] = v.get<int>();
    }
  } catch (const std::exception& e) {
    std::string aside = KeepAsideDamaged(path_);
    Log::Warning("preferences file " + path_ + " is damaged (" + e.what() + "); kept as " + aside +
                 ", using defaults");
    values_.clear();
  }
}

void Preferences::Save() const {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [k, v] : values_) j[k] = v;
  if (writer_)
    writer_->Write(path_, j.dump(2) + "\n");
  else
    WriteFileAtomic(path_, j.dump(2) + "\n");
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void Preferences::SetInt(const std::string& key, int value) {
  auto it = values_.find(key);
  // An unchanged value costs no write. A key not yet in the map is stored even if its value equals
  // the fallback callers use.
  if (it != values_.end() && it->second == value) return;
  values_[key] = value;
  Save();
}

void Preferences::DeleteKey(const std::string& key) {
  if (values_.erase(key)) Save();
}

}  // namespace engine
