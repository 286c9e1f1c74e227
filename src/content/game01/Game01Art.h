// Names of the pictures of the pack "Game01" (the dart wheel), drawn by tools/artgen. The
// generator and this list are checked against each other by the artgen tests.
#pragma once

#include <array>
#include <string_view>

#include "content/ArtNames.h"

namespace content::game01 {

struct Art {
  static constexpr std::string_view SHOOT_BASE = "Shoot_base";          // page background
  static constexpr std::string_view TALK = "對話框";                    // announcement bubble
  static constexpr std::string_view ROULETTE_FRAME = "Roulette_frame";  // rim and hub, 640 x 640
  // One round white sector, 576 x 576 (radius 288): radially filled and tinted per sector.
  static constexpr std::string_view ROULETTE_SECTOR = "Roulette_sector";
  static constexpr std::string_view SHOOT_BUTTON = "Shoot_button";
  static constexpr std::string_view SHOOT_BUTTON_LIGHT = "Shoot_button_light";
};

struct CharacterDartArt {
  std::string_view dartHolder;  // holding a dart up, ready to throw
  std::string_view dart;        // the dart alone in the character's colours, point at (0.35, 0.92)
  std::string_view cheer;       // the announcing pose that slides in at the end
};

// In ECharacter order: LUMO, ORANGE, CHESTNUT, PIG, SEVEN.
inline constexpr std::array<CharacterDartArt, 5> kCharacterDartArt{{
    {kCharacterArt[0].dartHolder, "Dart_Lumo", "DartCheer_Lumo"},
    {kCharacterArt[1].dartHolder, "Dart_桔子", "DartCheer_桔子"},
    {kCharacterArt[2].dartHolder, "Dart_栗子", "DartCheer_栗子"},
    {kCharacterArt[3].dartHolder, "Dart_撲滿豬", "DartCheer_撲滿豬"},
    {kCharacterArt[4].dartHolder, "Dart_小7", "DartCheer_小7"},
}};

// Every picture of the pack.
inline constexpr std::array<std::string_view, 29> kSprites{
    Art::SHOOT_BASE,
    Art::TALK,
    Art::ROULETTE_FRAME,
    Art::ROULETTE_SECTOR,
    Art::SHOOT_BUTTON,
    Art::SHOOT_BUTTON_LIGHT,
    GameButtonArt::AGAIN,
    GameButtonArt::AGAIN_LIGHT,
    GameButtonArt::HOME,
    GameButtonArt::HOME_LIGHT,
    GameButtonArt::SHARE,
    GameButtonArt::SHARE_LIGHT,
    GameButtonArt::CONFIRM,
    GameButtonArt::CONFIRM_LIGHT,
    kCharacterDartArt[0].dartHolder,
    kCharacterDartArt[0].dart,
    kCharacterDartArt[0].cheer,
    kCharacterDartArt[1].dartHolder,
    kCharacterDartArt[1].dart,
    kCharacterDartArt[1].cheer,
    kCharacterDartArt[2].dartHolder,
    kCharacterDartArt[2].dart,
    kCharacterDartArt[2].cheer,
    kCharacterDartArt[3].dartHolder,
    kCharacterDartArt[3].dart,
    kCharacterDartArt[3].cheer,
    kCharacterDartArt[4].dartHolder,
    kCharacterDartArt[4].dart,
    kCharacterDartArt[4].cheer,
};

}  // namespace content::game01
