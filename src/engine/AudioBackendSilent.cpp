/*
 * Stands in for a sound device by accepting every playback call and doing nothing, while Load
 * still finds how long a clip lasts. A WAV file is measured from its headers where possible and
 * otherwise decoded by SDL; if both fail and the file starts as Ogg, its first and last pages give
 * the length. Those lengths let the service's clock tell when a clip has ended.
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
    // No samples are kept, so the clip carries a length and no data.
    data.reset();
    if (ReadWavDuration(path, seconds, error)) return true;
    // SDL reads WAV only; an Ogg file's length is in its headers.
    if (!HasOggSignature(path)) return false;
    // The Ogg attempt overwrites error, so the WAV reason is saved and both are reported if
    // neither reader succeeds.
    std::string wavError = error;
    if (EstimateOggDuration(path, seconds, error)) return true;
    error = wavError + "; " + error;
    return false;
  }

  void Grow(int) override {}
  // Reports success so that a voice counts as started although nothing sounds.
  bool Play(int, const AudioClip&, bool, float, std::string&) override { return true; }
  void Halt(int) override {}
  void SetVolume(int, float) override {}
  bool KnowsPlaying() const override { return false; }
  bool Playing(int) const override { return false; }
};

// Reads a little-endian number from its highest byte down: 44 AC 00 00 gives 0xAC44 = 44100. The
// unsigned cast keeps bytes above 0x7F from turning negative. The caller must make sure that at +
// size lies within bytes.
uint64_t ReadLe(const std::string& bytes, size_t at, int size) {
  uint64_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

constexpr size_t kOggPageHeader = 27;

}  // namespace

// A file shorter than four bytes fails the read and counts as not Ogg.
bool HasOggSignature(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[4] = {};
  return in.read(magic, 4) && std::string(magic, 4) == "OggS";
}

std::unique_ptr<AudioBackend> MakeSilentBackend() {
  return std::make_unique<SilentBackend>();
}

namespace {
// The length of a plain PCM WAV from its headers alone, without reading its samples: false
// for anything else (compressed, damaged, cut short), which SDL then judges.
bool PlainPcmWavDuration(const std::string& path, float& seconds) {
  // Opened at the end so that tellg gives the file size, which bounds the chunk walk below.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const auto fileBytes = static_cast<uint64_t>(in.tellg());
  in.seekg(0);
  std::string head(12, '\0');
  if (!in.read(head.data(), 12) || head.compare(0, 4, "RIFF") != 0 ||
      head.compare(8, 4, "WAVE") != 0)
    return false;
  uint64_t at = 12;
  uint64_t channels = 0, rate = 0, blockAlign = 0, bits = 0;
  std::string chunk(8, '\0');
  while (at + 8 <= fileBytes && in.seekg(static_cast<std::streamoff>(at)) &&
         in.read(chunk.data(), 8)) {
    const uint64_t size = ReadLe(chunk, 4, 4);
    if (chunk.compare(0, 4, "fmt ") == 0) {
      std::string fmt(16, '\0');
      // Format code 1 is plain PCM; the fields read below all lie within these 16 bytes.
      if (size < 16 || !in.read(fmt.data(), 16) || ReadLe(fmt, 0, 2) != 1) return false;  // PCM
      channels = ReadLe(fmt, 2, 2);
      rate = ReadLe(fmt, 4, 4);
      blockAlign = ReadLe(fmt, 12, 2);
      bits = ReadLe(fmt, 14, 2);
    } else if (chunk.compare(0, 4, "data") == 0) {
      // Channels and rate are still 0 if the samples come before the format chunk, so that order
      // is left to SDL too. For 16-bit stereo, blockAlign must be 2 * 16 / 8 = 4.
      const bool sane = channels > 0 && rate > 0 && (bits == 8 || bits == 16 || bits == 32) &&
                        blockAlign == channels * bits / 8;
      if (!sane || size % blockAlign != 0 || at + 8 + size > fileBytes) return false;
      // 88200 bytes in 2-byte frames at 44100 Hz give 44100 / 44100 = 1 second.
      seconds =
          static_cast<float>(static_cast<double>(size / blockAlign) / static_cast<double>(rate));
      return true;
    }
    // Chunks are padded to an even length: a chunk of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return false;
}
}  // namespace

bool ReadWavDuration(const std::string& path, float& seconds, std::string& error) {
  if (PlainPcmWavDuration(path, seconds)) return true;
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
    error = SDL_GetError();
    return false;
  }
  // Only the length and format are needed, so the decoded samples are released at once.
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
  // Byte 26 counts the entries of the segment table, one byte each, and the first packet follows
  // it. With one entry the packet starts at 27 + 1 = 28.
  size_t segments = static_cast<unsigned char>(bytes[26]);
  size_t packet = kOggPageHeader + segments;
  // 0x01 "vorbis", version (4), channels (1), sample rate (4).
  if (bytes.size() < packet + 16 || bytes.compare(packet, 7, "\x01vorbis") != 0) {
    error = "Ogg file without a Vorbis stream";
    return false;
  }
  // The rate follows 7 signature bytes, 4 of version and 1 of channels, hence offset 12. The size
  // check above covers its four bytes.
  uint64_t rate = ReadLe(bytes, packet + 12, 4);
  size_t last = bytes.rfind("OggS");
  if (rate == 0 || last == std::string::npos || last + kOggPageHeader > bytes.size()) {
    error = "Ogg file without a sample rate or a last page";
    return false;
  }
  uint64_t granule = ReadLe(bytes, last + 6, 8);
  // All bits set means that no packet ends on that page, so it gives no position to measure by.
  if (granule == ~uint64_t{0}) {
    error = "Ogg file whose last page has no position";
    return false;
  }
  // A last position of 441000 at 44100 Hz gives 10 seconds.
  seconds = static_cast<float>(static_cast<double>(granule) / static_cast<double>(rate));
  return true;
}

}  // namespace engine
