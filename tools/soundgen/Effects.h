#pragma once

#include <string_view>

#include "Dsp.h"

namespace soundgen {

// The two effect sets: soft sine, bell and plucked-string sounds, or chip-style square
// waves and stepped noise.
enum class SoundSet { Default, Google };

// The effect or voice clip of that name in that set, normalised; empty for an unknown name.
// The control-sound loops (ball, dish, horse) come back as seamless loops.
Buffer MakeEffect(std::string_view name, SoundSet set);

inline constexpr double kEffectLufs = -16.0;

}  // namespace soundgen
