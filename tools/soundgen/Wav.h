#pragma once

#include <string>

#include "Dsp.h"

namespace soundgen {

// A whole WAV file: RIFF header, 16-bit PCM, mono, kSampleRate.
std::string EncodeWav(const Buffer& samples);

}  // namespace soundgen
