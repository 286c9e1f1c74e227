#pragma once

#include <string_view>

#include "Dsp.h"

namespace soundgen {

// The music loop of that name ("Bgm1", "Game01".."Game06"); empty for an unknown name.
Buffer MakeMusic(std::string_view name);

// Loudness the music is brought to: quieter than the effects.
inline constexpr double kMusicLufs = -23.0;

}  // namespace soundgen
