/*
 * Packs float samples into an in-memory mono WAV, a 44-byte header and then the data, with every
 * number written through Put.
 */
#include "Wav.h"

#include <algorithm>
#include <cstdint>

namespace soundgen {

namespace {

// Low byte first, as RIFF needs: 0x1234 in 2 bytes becomes 34 12.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

std::string EncodeWav(const Buffer& samples) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // Counts what follows this field: 44 - 8 header bytes, plus data.
  Put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);  // fmt chunk size
  Put(out, 1, 2);   // PCM
  Put(out, 1, 2);   // mono
  Put(out, kSampleRate, 4);
  Put(out, kSampleRate * 2, 4);  // bytes per second
  Put(out, 2, 2);                // block align
  Put(out, 16, 2);               // bits per sample
  out += "data";
  Put(out, dataBytes, 4);
  for (float x : samples) {
    // Without the clamp, loud peaks would wrap in int16; 1.5 gives 32767, -1 gives -32767.
    const long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
    Put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFFu, 2);
  }
  return out;
}

}  // namespace soundgen
