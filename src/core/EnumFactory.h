#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Enums.h"

namespace Controller {
// A forward declaration is enough to return the pointer, but code that destroys the controller
// must include the full class.
class GameController;
}

// Maps enumeration values to text keys and resource names; by default the member's name.
template <typename T>
class EnumFactory {
 public:
  virtual ~EnumFactory() = default;
  virtual std::string GetStringKey(T value) { return EnumName(value); }
  virtual std::string GetResourcePackName(T value) { return EnumName(value); }
};

class ECharacterFactory : public EnumFactory<ECharacter> {
 public:
  std::string GetStringKey(ECharacter value) override;
  // The cast is not range-checked; an index beyond the members comes back as its number in text.
  std::string GetStringKey(int index) { return GetStringKey(static_cast<ECharacter>(index)); }
  std::string GetSpriteName(ECharacter value);
};

struct GameToolbarSpriteNames {
  // Filled by position in GetGameToolbarSpriteNames, so the order of the fields matters:
  // "Back_button" is third and lands in g_Home.
  std::string g_Again, g_AgainLight, g_Home, g_HomeLight, g_Share, g_ShareLight;
};

struct OptionButtonSpriteNames {
  std::string g_Confirm, g_ConfirmLight;
};

class EGameFactory : public EnumFactory<EGame> {
 public:
  std::string GetResourcePackName(EGame value) override { return EnumName(value); }
  std::string GetGameDescriptionKey(EGame value);
  std::unique_ptr<Controller::GameController> GetGameController(EGame value);
  OptionButtonSpriteNames GetOptionButtonSpriteNames(EGame value);
  GameToolbarSpriteNames GetGameToolbarSpriteNames(EGame value);
};

class ESheetNameFactory : public EnumFactory<ESheetName> {
 public:
  static constexpr const char* DEFAULT_SHEET_NAME = "DefaultQuestion";
  static constexpr const char* UNLIMITED_SHEET_NAME = "Unlimited";
  static constexpr const char* CHINESE = "Chinese";
  static constexpr const char* AD = "Advertisement";
  static constexpr const char* ENGLISH = "English";
  std::string GetSheetName(ESheetName value);
  // The text table of the language; empty for a value that is no language.
  std::string GetSheetName(ELanguage value);
  // True for the sheet of a language's text table.
  static bool IsTextSheet(const std::string& sheetName);
};

class ELanguageFactory : public EnumFactory<ELanguage> {
 public:
  std::string GetResourcePackName(ELanguage value) override;
  std::string GetFileName(ELanguage value) { return GetResourcePackName(value) + ".json"; }
  // English for any English locale ("en", "en_US.UTF-8", "en-GB"); Chinese for any other,
  // and for none.
  static ELanguage FromLocale(std::string_view locale);
  // The codes of the settings file: "zh-TW" and "en". False for any other text.
  static bool FromCode(std::string_view code, ELanguage& out);
  static std::string GetCode(ELanguage value);
};

class EPageFactory : public EnumFactory<EPage> {
 public:
  std::string GetSceneName(EPage value);
  std::string GetResourcePackName(EPage value) override;
  EPage GetEPageBySceneName(const std::string& sceneName);
};
