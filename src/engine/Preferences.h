#pragma once

#include <map>
#include <string>

namespace engine {

class FileWriter;

// Integers by key, kept in preferences.json in the data folder as one JSON object; read at
// start, written atomically on every change (by the writer when there is one).
class Preferences {
 public:
  explicit Preferences(std::string path, FileWriter* writer = nullptr);
  bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
  int GetInt(const std::string& key, int fallback = 0) const;
  void SetInt(const std::string& key, int value);
  void DeleteKey(const std::string& key);
  const std::string& FilePath() const { return path_; }

 private:
  void Load();
  void Save() const;
  std::string path_;
  FileWriter* writer_;
  std::map<std::string, int> values_;
};

}  // namespace engine
