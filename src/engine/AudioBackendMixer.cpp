/*
 * Plays clips through SDL_mixer, using each voice number as a mixer channel number.
 * OpenMixerBackend starts the audio subsystem, opens the device, records the format it really got
 * and hands that record to the backend. Load decodes a whole file into a chunk and works out its
 * length from the byte count, and Play accepts only clips that carry such a chunk. The backend and
 * its clips share ownership of the device, which closes when the last of them is gone.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Audio.h"
#include "engine/AudioBackend.h"

namespace engine {

namespace {

// The open device. Clips hold it too, so samples are freed before the device is closed,
// whichever of the service and its clips goes last.
struct MixerDevice {
  int frequency = 0;
  int channels = 0;
  int bytesPerSample = 0;
  // Undoes the steps of OpenMixerBackend in reverse order, after halting all channels (-1 means
  // every one).
  ~MixerDevice() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

struct ChunkDeleter {
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};

class MixerClipData : public AudioClipData {
 public:
  MixerClipData(std::shared_ptr<MixerDevice> device, Mix_Chunk* chunk)
      : device_(std::move(device)), chunk_(chunk) {}
  Mix_Chunk* Chunk() const { return chunk_.get(); }

 private:
  std::shared_ptr<MixerDevice> device_;  // declared first: outlives the chunk
  std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk_;
};

// Scales 0..1 to the mixer's 0..128 and rounds: 0.5 gives 64, while 1.5 is clamped first and gives
// 128.
int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class MixerBackend : public AudioBackend {
 public:
  explicit MixerBackend(std::shared_ptr<MixerDevice> device) : device_(std::move(device)) {}
  // Clips may keep the device open after the backend is gone, so the channels are halted here and
  // not left to the device's destructor.
  ~MixerBackend() override { Mix_HaltChannel(-1); }

  bool Silent() const override { return false; }

  bool Load(const std::string& path, float& seconds, std::unique_ptr<AudioClipData>& data,
            std::string& error) override {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      error = Mix_GetError();
      return false;
    }
    auto clip = std::make_unique<MixerClipData>(device_, chunk);
    // The chunk holds samples converted to the device's format.
    double frameBytes = static_cast<double>(device_->channels) * device_->bytesPerSample;
    // Bytes over bytes per frame over frames per second: 352800 bytes of 16-bit stereo at 44100 Hz
    // are 88200 frames, so 2 seconds.
    seconds = static_cast<float>(chunk->alen / frameBytes / device_->frequency);
    data = std::move(clip);
    return true;
  }

  void Grow(int count) override {
    // An argument of -1 only asks for the current number. Without the comparison a smaller count
    // would remove channels and cut off what they play.
    if (Mix_AllocateChannels(-1) < count) Mix_AllocateChannels(count);
  }

  bool Play(int voice, const AudioClip& clip, bool loop, float volume,
            std::string& error) override {
    // The cast gives null both for a clip without data and for data of another backend, so either
    // ends in an error and not in a bad chunk.
    auto* mixer = dynamic_cast<MixerClipData*>(clip.Data());
    if (!mixer) {
      error = "clip " + clip.Name() + " was not loaded for the sound device";
      return false;
    }
    Mix_Volume(voice, MixVolume(volume));
    // The loop argument counts extra repeats: -1 repeats without end, 0 plays once.
    if (Mix_PlayChannel(voice, mixer->Chunk(), loop ? -1 : 0) < 0) {
      error = Mix_GetError();
      return false;
    }
    return true;
  }

  void Halt(int voice) override { Mix_HaltChannel(voice); }
  void SetVolume(int voice, float volume) override { Mix_Volume(voice, MixVolume(volume)); }
  bool KnowsPlaying() const override { return true; }
  bool Playing(int voice) const override { return Mix_Playing(voice) != 0; }

 private:
  std::shared_ptr<MixerDevice> device_;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerBackend(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    // No MixerDevice exists yet to clean up, so this path undoes the earlier steps itself.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto device = std::make_shared<MixerDevice>();
  Uint16 format = 0;
  // Load's length arithmetic needs the format actually opened, which can differ from the one
  // requested.
  Mix_QuerySpec(&device->frequency, &format, &device->channels);
  device->bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  // Channels are made as players appear, one each, so nothing else shares them.
  Mix_AllocateChannels(0);
  return std::make_unique<MixerBackend>(std::move(device));
}

}  // namespace engine
