#pragma once

#include <array>
#include <string_view>

#include "core/AudioClipNames.h"
#include "core/ConstClass.h"
#include "game/minigames/dart/DartNames.h"
#include "game/minigames/disc/DiscNames.h"
#include "game/minigames/horse/HorseNames.h"
#include "game/minigames/lamp/LampNames.h"
#include "game/minigames/lottery/LotteryNames.h"
#include "game/minigames/reels/ReelsNames.h"
#include "pages/choosecharacter/ChooseCharacterNames.h"
#include "pages/choosegame/ChooseGameNames.h"
#include "pages/main/MainNames.h"
#include "pages/option/OptionNames.h"

// Names of the clips that tools/soundgen writes, per pack. The clip names are the audio
// service's names, byte for byte (some have a blank before "sound effect", some do not).
namespace content {

inline constexpr std::string_view kSoundPackDefault = ResourceName::AUDIO_DEFAULT_PACK;
inline constexpr std::string_view kSoundPackGoogle = ResourceName::AUDIO_GOOGLE_PACK;
inline constexpr std::array<std::string_view, 2> kEffectSoundPacks = {kSoundPackDefault,
                                                                      kSoundPackGoogle};

// Short effects; both effect packs hold every one of them.
inline constexpr std::array<std::string_view, 17> kEffectClipNames = {
    AudioClipName::BUTTON, AudioClipName::CHOOSE, AudioClipName::CARD,     AudioClipName::SMOKE,
    AudioClipName::RESULT, AudioClipName::BALL,   AudioClipName::BALL_OUT, AudioClipName::BOARD,
    AudioClipName::DART,   AudioClipName::DISH,   AudioClipName::EDIT,     AudioClipName::HORSE,
    AudioClipName::RANDOM, AudioClipName::REEL,   AudioClipName::RIGHT,    AudioClipName::START,
    AudioClipName::WRONG};

// The effects played on the looping control player; they loop without a click.
inline constexpr std::array<std::string_view, 3> kLoopingEffectClipNames = {
    AudioClipName::BALL, AudioClipName::DISH, AudioClipName::HORSE};

// Character voices, also in both effect packs.
inline constexpr std::array<std::string_view, 5> kVoiceClipNames = {
    AudioClipName::LUMO, AudioClipName::ORANGE, AudioClipName::CHESTNUT, AudioClipName::PIG,
    AudioClipName::SEVEN};

inline constexpr std::string_view kWelcomeMusicName = AudioClipName::BGM_WELCOME;
inline constexpr std::array<std::string_view, 7> kMusicClipNames = {
    kWelcomeMusicName,           minigames::dart::kMusicClip,  minigames::lottery::kMusicClip,
    minigames::lamp::kMusicClip, minigames::reels::kMusicClip, minigames::disc::kMusicClip,
    minigames::horse::kMusicClip};

// Music is looked up in the current page's pack: every page pack holds the welcome music,
// and a game page's pack also holds that game's own loop.
struct PageMusic {
  std::string_view pack;
  std::string_view gameMusic;  // empty when the page has none
};

inline constexpr std::array<PageMusic, 14> kPageMusic = {{
    {pages::main::kPack, ""},
    {pages::choosecharacter::kPack, ""},
    {pages::choosegame::kPack, ""},
    {pages::option::kPack, ""},
    {minigames::dart::kPack, minigames::dart::kMusicClip},
    {minigames::lottery::kPack, minigames::lottery::kMusicClip},
    {minigames::lamp::kPack, minigames::lamp::kMusicClip},
    {minigames::reels::kPack, minigames::reels::kMusicClip},
    {minigames::disc::kPack, minigames::disc::kMusicClip},
    {minigames::horse::kPack, minigames::horse::kMusicClip},
    {"CHOOSE_LIST", ""},
    {"EDITOR_OPTIONS", ""},
    {"LOADING", ""},
    {"TEACH", ""},
}};

}  // namespace content
