#include "core/EnumFactory.h"

#include "core/GameCatalog.h"
#include "game/framework/GameController.h"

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
  return {};
}

std::string EGameFactory::GetGameDescriptionKey(EGame value) {
  int v = static_cast<int>(value);
  if (v < 0 || v > 5) return {};
  return "Game0" + std::to_string(v + 1) + "_Description";
}

std::unique_ptr<Controller::GameController> EGameFactory::GetGameController(EGame value) {
  if (const GameEntry* e = GameCatalog::Instance().Find(value); e && e->makeController)
    return e->makeController();
  switch (value) {
    case EGame::DART:
      return std::make_unique<Controller::Game01Controller>();
    case EGame::LOTTERY:
      return std::make_unique<Controller::Game02Controller>();
    case EGame::MAGIC_LAMP:
      return std::make_unique<Controller::Game03Controller>();
    case EGame::ROLLING:
      return std::make_unique<Controller::Game04Controller>();
    case EGame::DISC:
      return std::make_unique<Controller::Game05Controller>();
    case EGame::HORSE:
      return std::make_unique<Controller::Game06Controller>();
  }
  return nullptr;
}

OptionButtonSpriteNames EGameFactory::GetOptionButtonSpriteNames(EGame value) {
  if (value == EGame::ROLLING) return {"Random_button", "Random_button_light"};
  return {"Game_button01", "Game_button01_light"};
}

GameToolbarSpriteNames EGameFactory::GetGameToolbarSpriteNames(EGame) {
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
  }
  return {};
}

std::string ESheetNameFactory::GetSheetName(ELanguage value) {
  return value == ELanguage::CHINESE ? CHINESE : "";
}

std::string ELanguageFactory::GetResourcePackName(ELanguage value) {
  return ESheetNameFactory().GetSheetName(value);
}

namespace {
// Scene and pack of every page that has its own; the rest use the member's name.
struct PageNames {
  EPage page;
  const char* scene;
  const char* pack;
};
constexpr PageNames kPageNames[] = {
    {EPage::MAIN, "Main", "Main"},
    {EPage::CHOOSE_CHARACTER, "ChooseCharacters", "ChooseCharacter"},
    {EPage::CHOOSE_GAME, "ChooseGame", "ChooseGame"},
    {EPage::CHOOSE_OPTION, "ChooseOpition", "Option"},
    {EPage::GAME_DART, "Game01", "Game01"},
    {EPage::GAME_LOTTERY, "Game02", "Game02"},
    {EPage::GAME_MAGIC_LAMP, "Game03", "Game03"},
    {EPage::GAME_ROLLING, "Game04", "Game04"},
    {EPage::GAME_DISC, "Game05", "Game05"},
    {EPage::GAME_HORSE, "Game06", "Game06"},
    {EPage::LOADING, "Loading", nullptr},
};
const PageNames* NamesOf(EPage value) {
  for (const auto& n : kPageNames)
    if (n.page == value) return &n;
  return nullptr;
}
}  // namespace

std::string EPageFactory::GetSceneName(EPage value) {
  const PageNames* n = NamesOf(value);
  return n && n->scene ? n->scene : EnumName(value);
}

std::string EPageFactory::GetResourcePackName(EPage value) {
  const PageNames* n = NamesOf(value);
  return n && n->pack ? n->pack : EnumName(value);
}

EPage EPageFactory::GetEPageBySceneName(const std::string& sceneName) {
  for (int i = 0; i < EnumCount<EPage>(); ++i)
    if (GetSceneName(static_cast<EPage>(i)) == sceneName) return static_cast<EPage>(i);
  return EPage::MAIN;
}
