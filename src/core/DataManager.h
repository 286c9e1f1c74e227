#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeindex>

#include "core/Enums.h"

namespace engine {
class Preferences;
class World;
}  // namespace engine

namespace Model {

// The information store: one value per type, carried between pages for one run. Only the
// first-play flag and the language the user chose live on, in the preference store.
class DataManager {
 public:
  static constexpr const char* firstPlayKey = "FirstPlayAPPKey";
  // The language the user chose on the character page (an ELanguage number).
  static constexpr const char* languageKey = "Language";

  // Told of every language set in the store (the text table switches with it).
  using LanguageChanged = std::function<void(ELanguage)>;

  // Looks at the scene active while it is built: a game scene opened directly takes its game,
  // and its start-data object's character and list, into the store.
  DataManager(engine::World& world, LanguageChanged onLanguage, engine::Preferences* preferences);

  template <typename T>
  void SetInfo(T value) {
    if constexpr (std::is_same_v<T, ELanguage>) SwitchLanguage(value);
    m_DictInfo[std::type_index(typeid(T))] = value;
  }

  template <typename T>
  T GetInfo() const {
    auto it = m_DictInfo.find(std::type_index(typeid(T)));
    if (it == m_DictInfo.end()) return T{};
    return std::any_cast<T>(it->second);
  }

  template <typename T>
  bool HasInfo() const {
    return m_DictInfo.contains(std::type_index(typeid(T)));
  }

  bool IsFirstPlay() const;
  void SetIsFirstPlay(bool first);
  // The language the user chose, kept across runs; none before a first choice (or when the
  // kept number is no language).
  std::optional<ELanguage> KeptLanguage() const;
  void KeepLanguage(ELanguage language);

 private:
  void SwitchLanguage(ELanguage language);
  std::map<std::type_index, std::any> m_DictInfo;
  LanguageChanged onLanguage_;
  engine::Preferences* preferences_;
};

}  // namespace Model
