#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/Assets.h"
#include "engine/AudioBackend.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

// ---- Audio ----

Audio::Audio(AudioOptions options) {
  if (options.mute || options.headless) {
    Log::Info(options.mute ? "audio: muted" : "audio: silent in headless runs");
  } else {
    std::string error;
    backend_ = OpenMixerBackend(error);
    if (!backend_) Log::Warning("no audio device, playing silently: " + error);
  }
  // From here on backend_ is set, so the other methods use it without a null check.
  if (!backend_) backend_ = MakeSilentBackend();
}

Audio::~Audio() {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].playing) backend_->Halt(static_cast<int>(i));
}

bool Audio::Silent() const {
  return backend_->Silent();
}

std::shared_ptr<AudioClip> Audio::LoadClip(Pack& pack, const std::string& name) {
  // The newline separators keep different folder, pack and name combinations from running together
  // into the same key.
  std::string key = pack.Folder() + '\n' + pack.Name() + '\n' + name;
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  std::string path = pack.AudioPath(name);
  if (path.empty())
    Log::Warning("no audio clip " + name + " in pack " + pack.Name());
  else
    clip = LoadClipFile(name, path);
  // Failures are cached as null too, so a missing clip is searched for and logged once.
  cache_[key] = clip;
  return clip;
}

std::shared_ptr<AudioClip> Audio::LoadClipFile(const std::string& name, const std::string& path) {
  float seconds = 0;
  std::unique_ptr<AudioClipData> data;
  std::string error;
  if (!backend_->Load(path, seconds, data, error)) {
    Log::Warning("cannot load audio clip " + name + " (" + path + "): " + error);
    return nullptr;
  }
  return std::make_shared<AudioClip>(name, seconds, std::move(data));
}

int Audio::OpenVoice() {
  int voice;
  // Closed voices are reused before the list grows. The backend is told a count, not an index: new
  // voice 3 means Grow(4).
  if (!freeVoices_.empty()) {
    voice = freeVoices_.back();
    freeVoices_.pop_back();
  } else {
    voice = static_cast<int>(voices_.size());
    voices_.emplace_back();
    backend_->Grow(voice + 1);
  }
  voices_[voice] = Voice{};
  voices_[voice].open = true;
  return voice;
}

void Audio::CloseVoice(int voice) {
  // The open check makes a second close harmless; without it the number would enter the free list
  // twice and two sources could share a voice.
  if (!Valid(voice) || !voices_[voice].open) return;
  Stop(voice);
  voices_[voice] = Voice{};
  freeVoices_.push_back(voice);
}

void Audio::Play(int voice, std::shared_ptr<AudioClip> clip, bool loop, float volume, double now) {
  if (!Valid(voice) || !voices_[voice].open) return;
  // Whatever was playing ends first, so playing a null clip amounts to a stop.
  Stop(voice);
  if (!clip) return;
  std::string error;
  if (!backend_->Play(voice, *clip, loop, volume, error)) {
    Log::Warning("cannot play audio clip " + clip->Name() + ": " + error);
    return;
  }
  // Recorded only after the backend has accepted the clip, so a failed start leaves the voice
  // idle.
  Voice& v = voices_[voice];
  v.clip = std::move(clip);
  v.loop = loop;
  v.playing = true;
  v.start = now;
}

void Audio::Stop(int voice) {
  if (!Valid(voice)) return;
  Voice& v = voices_[voice];
  // Halted before the clip reference is dropped, since that may free the samples being played.
  if (v.playing) backend_->Halt(voice);
  v.playing = false;
  v.clip.reset();
}

void Audio::SetVolume(int voice, float volume) {
  if (Valid(voice) && voices_[voice].open) backend_->SetVolume(voice, volume);
}

bool Audio::IsPlaying(int voice, double now) const {
  if (!Valid(voice)) return false;
  const Voice& v = voices_[voice];
  if (!v.playing || !v.clip) return false;
  if (backend_->KnowsPlaying()) return backend_->Playing(voice);
  // By the clock, a loop plays until stopped unless its clip has no length; a single run ends once
  // its duration has passed.
  return v.loop ? v.clip->Duration() > 0 : now - v.start < v.clip->Duration();
}

double Audio::Position(int voice, double now) const {
  if (!IsPlaying(voice, now)) return 0;
  const Voice& v = voices_[voice];
  double elapsed = std::max(0.0, now - v.start);
  double length = v.clip->Duration();
  // A 3 second loop started at 10 is at 1.5 when now is 17.5, as 7.5 wraps twice. A single run is
  // capped at the clip's length, as the backend may report playing slightly longer.
  return v.loop ? std::fmod(elapsed, length) : std::min(elapsed, length);
}

// ---- AudioSource ----

AudioSource::~AudioSource() {
  Release();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  // Before the first playback there is no voice to adjust; Begin applies the stored volume later.
  // The scale is included so a one-shot keeps its relative loudness.
  if (Audio* audio = voice_ >= 0 ? Service() : nullptr)
    audio->SetVolume(voice_, volume_ * playVolumeScale_);
}

void AudioSource::Play() {
  Begin(clip_, loop_, 1);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return;
  // Uses the source's single voice, so a one-shot replaces the sound already playing there.
  Begin(clip, false, std::clamp(volumeScale, 0.0f, 1.0f));
}

void AudioSource::Begin(const std::shared_ptr<AudioClip>& clip, bool loop, float volumeScale) {
  if (!IsActiveAndEnabled()) {
    Log::Warning("cannot play on the inactive audio player " + GetNode().Path());
    return;
  }
  Audio* audio = Service();
  if (!audio) return;
  if (voice_ < 0) voice_ = audio->OpenVoice();
  playVolumeScale_ = volumeScale;
  audio->Play(voice_, clip, loop, volume_ * volumeScale, Now());
}

void AudioSource::Stop() {
  if (const Audio* live = LiveService(); live && voice_ >= 0) audio_->Stop(voice_);
}

bool AudioSource::IsPlaying() const {
  const Audio* audio = LiveService();
  return audio && voice_ >= 0 && audio->IsPlaying(voice_, Now());
}

float AudioSource::Time() const {
  const Audio* audio = LiveService();
  return audio && voice_ >= 0 ? static_cast<float>(audio->Position(voice_, Now())) : 0.0f;
}

Audio* AudioSource::Service() {
  // The voice number belongs to the service that issued it, so when that service is gone both are
  // dropped before a new one is looked up.
  if (LiveService()) return audio_;
  audio_ = nullptr;
  voice_ = -1;
  if (Audio* audio = GetWorld().GetService<Audio>()) {
    audio_ = audio;
    audioAlive_ = audio->AliveToken();
    return audio_;
  }
  if (!warnedNoService_) {
    warnedNoService_ = true;
    Log::Warning("no audio service: " + GetNode().Path() + " plays nothing");
  }
  return nullptr;
}

const Audio* AudioSource::LiveService() const {
  return audio_ && !audioAlive_.expired() ? audio_ : nullptr;
}

void AudioSource::Release() {
  // If the service has died, its voices went with it and there is nothing to close.
  if (LiveService() && voice_ >= 0) audio_->CloseVoice(voice_);
  voice_ = -1;
  audio_ = nullptr;
}

double AudioSource::Now() const {
  // Unscaled time keeps position tracking independent of the game's time scale.
  return GetWorld().GetTime().unscaledTime;
}

}  // namespace engine
