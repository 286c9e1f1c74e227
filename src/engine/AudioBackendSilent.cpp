/*
 * Stands in for a sound device: loading a clip only measures its length, while playing, halting
 * and volume changes do nothing. Load tries the WAV reader first and turns to the Ogg reader only
 * for a file that begins with the Ogg signature. Both readers need just the file, not an open
 * device. As KnowsPlaying is false, the caller has to time voices from the lengths found here.
 */
#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/Audio.h"
#include "engine/AudioBackend.h"

namespace engine {

namespace {

class SilentBackend : public AudioBackend {
 public:
  bool Silent() const override { return true; }

  bool Load(const std::string& path, float& seconds, std::unique_ptr<AudioClipData>& data,
            std::string& error) override {
    data.reset();
    if (ReadWavDuration(path, seconds, error)) return true;
    // SDL reads WAV only; an Ogg file's length is in its headers.
    if (!HasOggSignature(path)) return false;
    // The Ogg reader overwrites the error, so the first message is saved and both are reported
    // when neither reader succeeds.
    std::string wavError = error;
    if (EstimateOggDuration(path, seconds, error)) return true;
    error = wavError + "; " + error;
    return false;
  }

  void Grow(int) override {}
  bool Play(int, const AudioClip&, bool, float, std::string&) override { return true; }
  void Halt(int) override {}
  void SetVolume(int, float) override {}
  bool KnowsPlaying() const override { return false; }
  bool Playing(int) const override { return false; }
};

// Builds a little-endian number from its highest byte down: the bytes 44 AC 00 00 give 0xAC44,
// which is 44100. The caller must have checked that at + size lies within the string. The cast to
// unsigned char keeps bytes above 0x7F from being sign-extended.
uint64_t ReadLe(const std::string& bytes, size_t at, int size) {
  uint64_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// The fixed part of a page header; the segment table follows it.
constexpr size_t kOggPageHeader = 27;

}  // namespace

// Also false for a file that cannot be opened or has fewer than four bytes, because the read
// fails.
bool HasOggSignature(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[4] = {};
  return in.read(magic, 4) && std::string(magic, 4) == "OggS";
}

std::unique_ptr<AudioBackend> MakeSilentBackend() {
  return std::make_unique<SilentBackend>();
}

bool ReadWavDuration(const std::string& path, float& seconds, std::string& error) {
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
    error = SDL_GetError();
    return false;
  }
  // Only the length and the format are needed, so the samples are freed before any early return.
  SDL_FreeWAV(buffer);
  double frameBytes = static_cast<double>(spec.channels) * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  if (spec.freq <= 0 || frameBytes <= 0) {
    error = "WAV file without a sample rate or format";
    return false;
  }
  seconds = static_cast<float>(length / frameBytes / spec.freq);
  return true;
}

// Length = the last page's granule position (samples per channel) over the sample rate of the
// Vorbis identification header on the first page.
bool EstimateOggDuration(const std::string& path, float& seconds, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < kOggPageHeader || bytes.compare(0, 4, "OggS") != 0) {
    error = "not an Ogg file";
    return false;
  }
  // Byte 26 holds the number of one-byte entries in the segment table: with 1 entry the first
  // packet starts at 28.
  size_t segments = static_cast<unsigned char>(bytes[26]);
  size_t packet = kOggPageHeader + segments;
  // 0x01 "vorbis", version (4), channels (1), sample rate (4).
  if (bytes.size() < packet + 16 || bytes.compare(packet, 7, "\x01vorbis") != 0) {
    error = "Ogg file without a Vorbis stream";
    return false;
  }
  uint64_t rate = ReadLe(bytes, packet + 12, 4);
  size_t last = bytes.rfind("OggS");
  if (rate == 0 || last == std::string::npos || last + kOggPageHeader > bytes.size()) {
    error = "Ogg file without a sample rate or a last page";
    return false;
  }
  uint64_t granule = ReadLe(bytes, last + 6, 8);
  // All bits set means that no packet ends on the page, so dividing this value would give an
  // absurd length.
  if (granule == ~uint64_t{0}) {
    error = "Ogg file whose last page has no position";
    return false;
  }
  // A position of 96000 at a rate of 48000 gives 2 seconds.
  seconds = static_cast<float>(static_cast<double>(granule) / static_cast<double>(rate));
  return true;
}

}  // namespace engine
