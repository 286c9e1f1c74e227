#pragma once

#include <map>
#include <string>

#include "core/Enums.h"

namespace Model {

// The text table: every visible text by key. (The loading from the stored and downloaded
// sheets comes with the data layer; until then the table is empty.)
class StringManager {
 public:
  void SetLanguagePack(ELanguage language);
  std::string GetString(const std::string& key);
  bool HasTable() const { return loaded_; }

 private:
  std::map<std::string, std::string> table_;
  bool loaded_ = false;
  ELanguage language_ = ELanguage::CHINESE;
};

}  // namespace Model
