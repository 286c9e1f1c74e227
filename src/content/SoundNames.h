#pragma once

#include <array>
#include <string_view>

#include "core/AudioClipNames.h"
#include "core/ConstClass.h"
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
// Music is looked up in the current page's pack: every page pack holds the welcome music.
// The pages that are no game's; a game's pack (with its own loop) comes from the game's
// music file in its pack folder.
inline constexpr std::array<std::string_view, 8> kPagePacks = {
    pages::main::kPack,
    pages::choosecharacter::kPack,
    pages::choosegame::kPack,
    pages::option::kPack,
    "CHOOSE_LIST",
    "EDITOR_OPTIONS",
    "LOADING",
    "TEACH",
};

}  // namespace content
