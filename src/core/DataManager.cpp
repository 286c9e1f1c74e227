/*
 * Seeds the information store when a game scene is opened directly, passes language changes on,
 * and keeps two values in the preferences. The preferences pointer may be null: reads then fall
 * back and writes do nothing.
 */
#include "core/DataManager.h"

#include "core/EnumFactory.h"
#include "core/GameCatalog.h"
#include "core/PublicFunction.h"
#include "core/UnitTestingDataForGame.h"
#include "engine/Preferences.h"
#include "engine/World.h"

namespace Model {

// On a page that is no game the store stays empty; in a game scene without a start-data object
// only the game is set.
DataManager::DataManager(engine::World& world, LanguageChanged onLanguage,
                         engine::Preferences* preferences)
    : onLanguage_(std::move(onLanguage)), preferences_(preferences) {
  EPage page = EPageFactory().GetEPageBySceneName(world.ActiveSceneName());
  if (!PublicFunction::IsGamePage(page)) return;
  EGame game = PublicFunction::EPageToEGame(page);
  SetInfo<EGame>(game);
  if (auto* start = world.FindFirstObjectOfType<UnitTestingDataForGame>(true)) {
    SetInfo<ECharacter>(start->GetECharacter());
    SetInfo<int>(start->iOptionListIndex());
    const GameEntry* entry = GameCatalog::Instance().Find(game);
    SetInfo<EQuestionBank>(entry ? entry->bank : EQuestionBank::DEFAULT);
  }
}

// Goes from value to name and back, so a number that matches no name reaches the callback as
// CHINESE.
void DataManager::SwitchLanguage(ELanguage language) {
  ELanguage byName = ELanguage::CHINESE;
  if (!EnumFromName(EnumName(language), byName)) byName = ELanguage::CHINESE;
  if (onLanguage_) onLanguage_(byName);
}

// A missing key reads as 1, so a first run counts as first play.
bool DataManager::IsFirstPlay() const {
  return !preferences_ || preferences_->GetInt(firstPlayKey, 1) == 1;
}

void DataManager::SetIsFirstPlay(bool first) {
  if (preferences_) preferences_->SetInt(firstPlayKey, first ? 1 : 0);
}

std::optional<ELanguage> DataManager::KeptLanguage() const {
  if (!preferences_ || !preferences_->HasKey(languageKey)) return std::nullopt;
  const int kept = preferences_->GetInt(languageKey);
  // Checked before the cast: with a count of 3, only 0 to 2 would pass.
  if (kept < 0 || kept >= EnumCount<ELanguage>()) return std::nullopt;
  return static_cast<ELanguage>(kept);
}

// Stored as a number, so reordering ELanguage would change what a kept choice means.
void DataManager::KeepLanguage(ELanguage language) {
  if (preferences_) preferences_->SetInt(languageKey, static_cast<int>(language));
}

}  // namespace Model
