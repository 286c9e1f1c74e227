/*
 * Plays clips through SDL_mixer, with each voice number used directly as a channel number.
 * OpenMixerBackend finds the library's functions, starts SDL audio, opens the device and hands it
 * to a MixerDevice, whose destructor undoes those steps. The backend and every clip it loads share
 * that device, and all calls go through the function table it owns.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Audio.h"
#include "engine/AudioBackend.h"
#include "engine/SharedLibrary.h"

namespace engine {

namespace {

// SDL_mixer and its decoders' libraries are loaded only when a sound device is opened, so a
// muted or headless run never loads them.
struct Mixer {
#ifndef __EMSCRIPTEN__
  SharedLibrary library{DILLY_MIXER_LIBRARY};
#endif
  // decltype takes each pointer's type from the SDL_mixer header, so a call through the table is
  // checked like a direct one.
  decltype(&Mix_Init) init = nullptr;
  decltype(&Mix_Quit) quit = nullptr;
  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_QuerySpec) querySpec = nullptr;
  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_Volume) volume = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
  bool ok = false;

#ifdef __EMSCRIPTEN__
  // The browser build links SDL_mixer in: there is nothing to load.
  Mixer()
      : init(&Mix_Init),
        quit(&Mix_Quit),
        openAudio(&Mix_OpenAudio),
        closeAudio(&Mix_CloseAudio),
        querySpec(&Mix_QuerySpec),
        allocateChannels(&Mix_AllocateChannels),
        loadWavRw(&Mix_LoadWAV_RW),
        freeChunk(&Mix_FreeChunk),
        playChannelTimed(&Mix_PlayChannelTimed),
        haltChannel(&Mix_HaltChannel),
        volume(&Mix_Volume),
        playing(&Mix_Playing),
        ok(true) {}
  // ok is always true in this build, so OpenMixerBackend does not ask for an error.
  std::string Error() const {
    return {};
  }
#else
  std::string Error() const {
    return library.Error();
  }
  Mixer() {
    // The chain stops at the first function that is not found, and ok is true only when all of
    // them were.
    ok = library.Find(init, "Mix_Init") && library.Find(quit, "Mix_Quit") &&
         library.Find(openAudio, "Mix_OpenAudio") && library.Find(closeAudio, "Mix_CloseAudio") &&
         library.Find(querySpec, "Mix_QuerySpec") &&
         library.Find(allocateChannels, "Mix_AllocateChannels") &&
         library.Find(loadWavRw, "Mix_LoadWAV_RW") && library.Find(freeChunk, "Mix_FreeChunk") &&
         library.Find(playChannelTimed, "Mix_PlayChannelTimed") &&
         library.Find(haltChannel, "Mix_HaltChannel") && library.Find(volume, "Mix_Volume") &&
         library.Find(playing, "Mix_Playing");
  }
#endif
};

// The open device. Clips hold it too, so samples are freed before the device is closed,
// whichever of the service and its clips goes last.
struct MixerDevice {
  explicit MixerDevice(std::unique_ptr<const Mixer> loaded) : mix(std::move(loaded)) {}
  std::unique_ptr<const Mixer> mix;
  int frequency = 0;
  int channels = 0;
  int bytesPerSample = 0;
  // Undoes the opening in reverse, after halting every channel (-1). A MixerDevice is made only
  // once the device is open, so these calls always have something to close.
  ~MixerDevice() {
    mix->haltChannel(-1);
    mix->closeAudio();
    mix->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

// The free function is known only through the loaded table, so the deleter carries a pointer to
// it. The table must outlive the chunk.
struct ChunkDeleter {
  const Mixer* mix = nullptr;
  void operator()(Mix_Chunk* c) const { mix->freeChunk(c); }
};

class MixerClipData : public AudioClipData {
 public:
  // The deleter reads device_, the member, because the parameter has been moved from by then. This
  // relies on device_ being initialised before chunk_.
  MixerClipData(std::shared_ptr<MixerDevice> device, Mix_Chunk* chunk)
      : device_(std::move(device)), chunk_(chunk, ChunkDeleter{device_->mix.get()}) {}
  Mix_Chunk* Chunk() const { return chunk_.get(); }

 private:
  std::shared_ptr<MixerDevice> device_;  // declared first: outlives the chunk
  std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk_;
};

// Maps 0..1 onto SDL_mixer's 0..128: 0.5 gives 64, and 1.5 is clamped to 128.
int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class MixerBackend : public AudioBackend {
 public:
  // mix_ refers into what device_ holds, so device_ has to stay declared before it.
  explicit MixerBackend(std::shared_ptr<MixerDevice> device)
      : device_(std::move(device)), mix_(*device_->mix) {}
  // Clips still held elsewhere can keep the device open after the backend has gone, so playback is
  // stopped here rather than left to the device's destructor.
  ~MixerBackend() override { mix_.haltChannel(-1); }

  bool Silent() const override { return false; }

  bool Load(const std::string& path, float& seconds, std::unique_ptr<AudioClipData>& data,
            std::string& error) override {
    // The final 1 makes the loader close the file stream, also when loading fails. A file that
    // cannot be opened gives a null stream, which ends up as a null chunk.
    Mix_Chunk* chunk = mix_.loadWavRw(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (!chunk) {
      error = Mix_GetError();
      return false;
    }
    auto clip = std::make_unique<MixerClipData>(device_, chunk);
    // The chunk holds samples converted to the device's format.
    double frameBytes = static_cast<double>(device_->channels) * device_->bytesPerSample;
    // Bytes over bytes per frame over frames per second: 176400 bytes of 16-bit stereo at 44100 Hz
    // are 176400 / 4 / 44100 = 1 second.
    seconds = static_cast<float>(chunk->alen / frameBytes / device_->frequency);
    data = std::move(clip);
    return true;
  }

  void Grow(int count) override {
    // Asking for -1 only reports the present count. Channels are added but never taken away, since
    // a lower count would stop the ones above it.
    if (mix_.allocateChannels(-1) < count) mix_.allocateChannels(count);
  }

  bool Play(int voice, const AudioClip& clip, bool loop, float volume,
            std::string& error) override {
    // A clip with no data, such as one the silent backend loaded, also gives null here and is
    // refused.
    auto* mixer = dynamic_cast<MixerClipData*>(clip.Data());
    if (!mixer) {
      error = "clip " + clip.Name() + " was not loaded for the sound device";
      return false;
    }
    // Set before playback starts, so the clip does not begin at the level left by the channel's
    // last user.
    mix_.volume(voice, MixVolume(volume));
    // Loop count -1 repeats without end and 0 plays once; the last -1 sets no time limit.
    if (mix_.playChannelTimed(voice, mixer->Chunk(), loop ? -1 : 0, -1) < 0) {
      error = Mix_GetError();
      return false;
    }
    return true;
  }

  void Halt(int voice) override { mix_.haltChannel(voice); }
  void SetVolume(int voice, float volume) override { mix_.volume(voice, MixVolume(volume)); }
  bool KnowsPlaying() const override { return true; }
  bool Playing(int voice) const override { return mix_.playing(voice) != 0; }

 private:
  std::shared_ptr<MixerDevice> device_;
  const Mixer& mix_;  // the device's
};

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerBackend(std::string& error) {
  auto mix = std::make_unique<const Mixer>();
  if (!mix->ok) {
    error = mix->Error();
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  mix->init(MIX_INIT_OGG);
  // No MixerDevice exists yet if this fails, so the steps already taken are undone by hand.
  if (mix->openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    mix->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto device = std::make_shared<MixerDevice>(std::move(mix));
  Uint16 format = 0;
  // The device may run at another rate or format than requested. Load computes lengths from these
  // values, so they must be filled in before any clip is loaded.
  device->mix->querySpec(&device->frequency, &format, &device->channels);
  device->bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  // Channels are made as players appear, one each, so nothing else shares them.
  device->mix->allocateChannels(0);
  return std::make_unique<MixerBackend>(std::move(device));
}

}  // namespace engine
