#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioClip;
class AudioClipData;

// Where voices are heard. Voice numbers are dense from 0 and only grow; the service reuses
// closed ones.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual bool Silent() const = 0;
  // Reads a WAV or OGG file. False with a readable error when it cannot.
  virtual bool Load(const std::string& path, float& seconds, std::unique_ptr<AudioClipData>& data,
                    std::string& error) = 0;
  // Makes room for voice number `count - 1`.
  virtual void Grow(int count) = 0;
  virtual bool Play(int voice, const AudioClip& clip, bool loop, float volume,
                    std::string& error) = 0;
  virtual void Halt(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  // Only the real device knows when a clip has run out; the silent backend leaves it to the
  // service's clock.
  virtual bool KnowsPlaying() const = 0;
  virtual bool Playing(int voice) const = 0;
};

// Opens the default audio device through the mixer; none with the reason when it cannot.
std::unique_ptr<AudioBackend> OpenMixerBackend(std::string& error);
std::unique_ptr<AudioBackend> MakeSilentBackend();

// Clip lengths without a device: WAV through SDL_LoadWAV, Ogg Vorbis from its headers.
bool ReadWavDuration(const std::string& path, float& seconds, std::string& error);
bool HasOggSignature(const std::string& path);
bool EstimateOggDuration(const std::string& path, float& seconds, std::string& error);

}  // namespace engine
