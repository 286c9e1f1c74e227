#include "model/StringManager.h"

namespace Model {

void StringManager::SetLanguagePack(ELanguage language) {
  language_ = language;
  loaded_ = true;
}

std::string StringManager::GetString(const std::string& key) {
  auto it = table_.find(key);
  return it == table_.end() ? std::string() : it->second;
}

}  // namespace Model
