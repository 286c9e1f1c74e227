/*
 * Declares the app's enumerations and ties each to an array of its member names, which the
 * templates at the end use to turn values into text, text into values, and to count members. A
 * value serves directly as the index into its array, so an enumeration must run from 0 without
 * gaps and its names must stand in the same order.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

// The app's enumerations with their member names (the names are data: factories and logs
// use them).

enum class EPage {
  MAIN = 0,
  CHOOSE_CHARACTER = 1,
  CHOOSE_GAME = 2,
  CHOOSE_OPTION = 3,
  GAME_DART = 4,
  GAME_LOTTERY = 5,
  GAME_MAGIC_LAMP = 6,
  GAME_ROLLING = 7,
  GAME_DISC = 8,
  GAME_HORSE = 9,
  CHOOSE_LIST = 10,
  EDITOR_OPTIONS = 11,
  LOADING = 12,
  TEACH = 13,
};

enum class EProcess { OPTION = 0, SCENE = 1 };
enum class ELoad { START = 0, ENTER_GAME = 1, GAME = 2 };
enum class ELayerName { BACKGROUND = 0, CONTENT = 1, TOOLBAR = 2, LOADING = 3 };
enum class ECharacter { LUMO = 0, ORANGE = 1, CHESTNUT = 2, PIG = 3, SEVEN = 4 };
// Not interchangeable with EPage by a cast: DART is 0 here but GAME_DART is 4. GameEntry holds the
// pairing, and GameCatalog sorts by these values.
enum class EGame { DART = 0, LOTTERY = 1, MAGIC_LAMP = 2, ROLLING = 3, DISC = 4, HORSE = 5 };
enum class ELanguage { CHINESE = 0, ENGLISH = 1 };
enum class EAdvertisementUpdate { FALSE = 0, TRUE = 1 };
enum class EQuestionBank { DEFAULT = 0, UNLIMITED = 1 };
// Members are the sheet names themselves.
enum class ESheetName {
  DefaultQuestion = 0,
  Unlimited = 1,
  Chinese = 2,
  Advertisement = 3,
  English = 4,
};
enum class EInternet { NOT = 0, WIFI = 1, CARRIERDATA = 2 };

// Left undefined on purpose of the lookup: using the templates below on an enumeration without a
// DILLY_ENUM_NAMES line fails to compile.
template <typename T>
struct EnumNames;

// The array takes its size from the names listed, so a new member needs its name added at the same
// position.
#define DILLY_ENUM_NAMES(T, ...)                    \
  template <>                                       \
  struct EnumNames<T> {                             \
    static constexpr std::array names{__VA_ARGS__}; \
  };

DILLY_ENUM_NAMES(EPage, "MAIN", "CHOOSE_CHARACTER", "CHOOSE_GAME", "CHOOSE_OPTION", "GAME_DART",
                 "GAME_LOTTERY", "GAME_MAGIC_LAMP", "GAME_ROLLING", "GAME_DISC", "GAME_HORSE",
                 "CHOOSE_LIST", "EDITOR_OPTIONS", "LOADING", "TEACH")
DILLY_ENUM_NAMES(EProcess, "OPTION", "SCENE")
DILLY_ENUM_NAMES(ELoad, "START", "ENTER_GAME", "GAME")
DILLY_ENUM_NAMES(ELayerName, "BACKGROUND", "CONTENT", "TOOLBAR", "LOADING")
DILLY_ENUM_NAMES(ECharacter, "LUMO", "ORANGE", "CHESTNUT", "PIG", "SEVEN")
DILLY_ENUM_NAMES(EGame, "DART", "LOTTERY", "MAGIC_LAMP", "ROLLING", "DISC", "HORSE")
DILLY_ENUM_NAMES(ELanguage, "CHINESE", "ENGLISH")
DILLY_ENUM_NAMES(EAdvertisementUpdate, "FALSE", "TRUE")
DILLY_ENUM_NAMES(EQuestionBank, "DEFAULT", "UNLIMITED")
DILLY_ENUM_NAMES(ESheetName, "DefaultQuestion", "Unlimited", "Chinese", "Advertisement", "English")
DILLY_ENUM_NAMES(EInternet, "NOT", "WIFI", "CARRIERDATA")

// The member's name as declared; for a value outside the enumeration, its number (as the
// platform prints an undeclared value).
template <typename T>
std::string EnumName(T value) {
  // Signed and wide, so a negative value fails the range test instead of wrapping to a large
  // index. For EPage, 13 gives "TEACH", 14 gives "14" and -1 gives "-1".
  auto i = static_cast<long long>(value);
  const auto& names = EnumNames<T>::names;
  if (i >= 0 && i < static_cast<long long>(names.size())) return names[static_cast<size_t>(i)];
  return std::to_string(i);
}

// Counts the names, not the declared members; loops such as GetEPageBySceneName use it as their
// end.
template <typename T>
constexpr int EnumCount() {
  return static_cast<int>(EnumNames<T>::names.size());
}

// Member by name, exact; false when no member has that name.
template <typename T>
bool EnumFromName(std::string_view name, T& out) {
  // The number text EnumName gives for an undeclared value is not read back, and out is untouched
  // when nothing matches.
  const auto& names = EnumNames<T>::names;
  for (size_t i = 0; i < names.size(); ++i)
    if (name == names[i]) {
      out = static_cast<T>(i);
      return true;
    }
  return false;
}
