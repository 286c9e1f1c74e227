#pragma once

#include <array>
#include <string_view>

// Names of the clips that tools/soundgen writes, per pack. The clip names are the audio
// service's names, byte for byte (some have a blank before "sound effect", some do not).
namespace content {

inline constexpr std::string_view kSoundPackDefault = "Audio_Default";
inline constexpr std::string_view kSoundPackGoogle = "Audio_Google";
inline constexpr std::array<std::string_view, 2> kEffectSoundPacks = {kSoundPackDefault,
                                                                      kSoundPackGoogle};

// Short effects; both effect packs hold every one of them.
inline constexpr std::array<std::string_view, 17> kEffectClipNames = {
    "Button_sound effect", "Chose_sound effect", "Card_sound effect",    "Smoke_sound effect",
    "Result_sound effect", "Ball_sound effect",  "BallOut_sound effect", "Board_sound effect",
    "Dart_sound effect",   "Dish_sound effect",  "Edit _sound effect",   "Horse_sound effect",
    "Random_sound effect", "Reel_sound effect",  "Right_sound effect",   "Start_sound effect",
    "Wrong_sound effect"};

// The effects played on the looping control player; they loop without a click.
inline constexpr std::array<std::string_view, 3> kLoopingEffectClipNames = {
    "Ball_sound effect", "Dish_sound effect", "Horse_sound effect"};

// Character voices, also in both effect packs.
inline constexpr std::array<std::string_view, 5> kVoiceClipNames = {
    "Character_Lumosound effect", "Character_桔子sound effect", "Character_栗子 sound effect",
    "Character_撲滿豬sound effect", "Character_小7 sound effect"};

inline constexpr std::string_view kWelcomeMusicName = "Bgm1";
inline constexpr std::array<std::string_view, 7> kMusicClipNames = {
    kWelcomeMusicName, "Game01", "Game02", "Game03", "Game04", "Game05", "Game06"};

// Music is looked up in the current page's pack: every page pack holds the welcome music,
// and a game page's pack also holds that game's own loop.
struct PageMusic {
  std::string_view pack;
  std::string_view gameMusic;  // empty when the page has none
};

inline constexpr std::array<PageMusic, 14> kPageMusic = {{
    {"Main", ""},
    {"ChooseCharacter", ""},
    {"ChooseGame", ""},
    {"Option", ""},
    {"Game01", "Game01"},
    {"Game02", "Game02"},
    {"Game03", "Game03"},
    {"Game04", "Game04"},
    {"Game05", "Game05"},
    {"Game06", "Game06"},
    {"CHOOSE_LIST", ""},
    {"EDITOR_OPTIONS", ""},
    {"LOADING", ""},
    {"TEACH", ""},
}};

}  // namespace content
