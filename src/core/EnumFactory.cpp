/*
 * Turns enumeration values into the strings and objects the app looks things up by, and reads some
 * of them back from text. Characters, sheets and languages are answered from comparisons written
 * here, while games and pages are looked up in GameCatalog and PageCatalog on each call, so those
 * answers depend on what has been registered by then. A value without an entry gets a quiet
 * fallback, such as the member's name, an empty string or a null pointer.
 */
#include "core/EnumFactory.h"

#include "core/GameCatalog.h"
#include "core/PageCatalog.h"

// The int overload casts without a range check, so a number that is no character can arrive here:
// 9 passes the switch and comes back as "9".
std::string ECharacterFactory::GetStringKey(ECharacter value) {
  switch (value) {
    case ECharacter::LUMO:
      return "Character_nameLumo";
    case ECharacter::ORANGE:
      return "Character_name桔子";
    case ECharacter::CHESTNUT:
      return "Character_name栗子";
    case ECharacter::PIG:
      return "Character_name撲滿豬";
    case ECharacter::SEVEN:
      return "Character_name小7";
  }
  return EnumName(value);
}

std::string ECharacterFactory::GetSpriteName(ECharacter value) {
  switch (value) {
    case ECharacter::LUMO:
      return "Character_picLumo";
    case ECharacter::ORANGE:
      return "Character_pic桔子";
    case ECharacter::CHESTNUT:
      return "Character_pic栗子";
    case ECharacter::PIG:
      return "Character_pic撲滿豬";
    case ECharacter::SEVEN:
      return "Character_pic小7";
  }
  // Unlike the text key, an unknown character gives an empty name, not its number.
  return {};
}

std::string EGameFactory::GetGameDescriptionKey(EGame value) {
  const GameEntry* entry = GameCatalog::Instance().Find(value);
  return entry ? entry->descriptionKey : std::string();
}

std::unique_ptr<Controller::GameController> EGameFactory::GetGameController(EGame value) {
  const GameEntry* entry = GameCatalog::Instance().Find(value);
  // Both tests are needed: an entry may be registered without a maker, and calling an empty
  // std::function throws. The caller owns the controller and must expect null.
  return entry && entry->makeController ? entry->makeController() : nullptr;
}

OptionButtonSpriteNames EGameFactory::GetOptionButtonSpriteNames(EGame value) {
  const GameEntry* entry = GameCatalog::Instance().Find(value);
  // An unregistered game gets the default names of a fresh GameEntry, which keeps them written in
  // one place.
  return entry ? entry->optionButton : GameEntry().optionButton;
}

GameToolbarSpriteNames EGameFactory::GetGameToolbarSpriteNames(EGame) {
  // Filled by position, so the order must follow the struct's fields: "Back_button" lands in
  // g_Home.
  return {"Again_button",      "Again_button_light", "Back_button",
          "Back_button_light", "Share_button",       "Share_button_light"};
}

std::string ESheetNameFactory::GetSheetName(ESheetName value) {
  switch (value) {
    case ESheetName::DefaultQuestion:
      return DEFAULT_SHEET_NAME;
    case ESheetName::Unlimited:
      return UNLIMITED_SHEET_NAME;
    case ESheetName::Chinese:
      return CHINESE;
    case ESheetName::Advertisement:
      return AD;
    case ESheetName::English:
      return ENGLISH;
  }
  return {};
}

std::string ESheetNameFactory::GetSheetName(ELanguage value) {
  switch (value) {
    case ELanguage::CHINESE:
      return CHINESE;
    case ELanguage::ENGLISH:
      return ENGLISH;
  }
  return {};
}

// A language added to GetSheetName needs its sheet here too, or its table does not count as text.
bool ESheetNameFactory::IsTextSheet(const std::string& sheetName) {
  return sheetName == CHINESE || sheetName == ENGLISH;
}

std::string ELanguageFactory::GetResourcePackName(ELanguage value) {
  // Packs are named after the text sheet, not the member: ENGLISH gives "English", and so
  // GetFileName gives "English.json".
  return ESheetNameFactory().GetSheetName(value);
}

ELanguage ELanguageFactory::FromLocale(std::string_view locale) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (locale.size() < 2 || lower(locale[0]) != 'e' || lower(locale[1]) != 'n')
    return ELanguage::CHINESE;
  // "en" itself, or followed by a territory, a code set or a modifier.
  if (locale.size() == 2) return ELanguage::ENGLISH;
  // The third character tells "en_US" from a longer code that merely starts the same way, such as
  // "enm", which gives Chinese.
  const char next = locale[2];
  return next == '_' || next == '-' || next == '.' || next == '@' ? ELanguage::ENGLISH
                                                                  : ELanguage::CHINESE;
}

// The match is exact, so "EN" or "zh" fails, and out keeps its old value on failure.
bool ELanguageFactory::FromCode(std::string_view code, ELanguage& out) {
  if (code == "zh-TW") {
    out = ELanguage::CHINESE;
    return true;
  }
  if (code == "en") {
    out = ELanguage::ENGLISH;
    return true;
  }
  return false;
}

std::string ELanguageFactory::GetCode(ELanguage value) {
  return value == ELanguage::ENGLISH ? "en" : "zh-TW";
}

std::string EPageFactory::GetSceneName(EPage value) {
  const PageEntry* entry = PageCatalog::Instance().Find(value);
  return entry && !entry->scene.empty() ? entry->scene : EnumName(value);
}

std::string EPageFactory::GetResourcePackName(EPage value) {
  const PageEntry* entry = PageCatalog::Instance().Find(value);
  return entry && !entry->pack.empty() ? entry->pack : EnumName(value);
}

// Tries the pages in value order, so the lowest page wins when two share a scene name. An unknown
// name also gives MAIN, which the caller cannot tell from a real match.
EPage EPageFactory::GetEPageBySceneName(const std::string& sceneName) {
  for (int i = 0; i < EnumCount<EPage>(); ++i)
    if (GetSceneName(static_cast<EPage>(i)) == sceneName) return static_cast<EPage>(i);
  return EPage::MAIN;
}
