#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class Pack;
class AudioBackend;

struct AudioOptions {
  bool mute = false;
  bool headless = false;
};

// Whatever the backend that loaded a clip keeps for it (decoded samples for the mixer).
class AudioClipData {
 public:
  virtual ~AudioClipData() = default;
};

// A sound read from a WAV or OGG file. The silent backend keeps only its length.
class AudioClip {
 public:
  AudioClip(std::string name, float duration, std::unique_ptr<AudioClipData> data)
      : name_(std::move(name)), duration_(duration), data_(std::move(data)) {}
  const std::string& Name() const { return name_; }
  // Seconds.
  float Duration() const { return duration_; }
  AudioClipData* Data() const { return data_.get(); }

 private:
  std::string name_;
  float duration_ = 0;
  std::unique_ptr<AudioClipData> data_;
};

// The audio service: loads clips and plays them on voices, one voice per AudioSource (a mixer
// channel with the real device). With --mute, in headless runs or without a usable device it
// is silent: nothing is heard but every voice keeps time, so IsPlaying means the same thing.
// Times passed in are the World's unscaled time, so sound keeps going while the game is paused.
class Audio {
 public:
  explicit Audio(AudioOptions options = {});
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool Silent() const;

  // A clip of the pack's audio/ folder by exact name, loaded once; none when it is missing or
  // unreadable (logged once with its name; the failure is remembered).
  std::shared_ptr<AudioClip> LoadClip(Pack& pack, const std::string& name);
  // A clip from a file, not cached; none when unreadable (logged).
  std::shared_ptr<AudioClip> LoadClipFile(const std::string& name, const std::string& path);

  // ---- voices: what AudioSource plays on ----
  int OpenVoice();
  // Stops the voice and lets a later OpenVoice reuse it.
  void CloseVoice(int voice);
  // Starts the clip from its beginning, replacing whatever the voice played.
  void Play(int voice, std::shared_ptr<AudioClip> clip, bool loop, float volume, double now);
  void Stop(int voice);
  void SetVolume(int voice, float volume);
  bool IsPlaying(int voice, double now) const;
  // Seconds into the clip (wrapping when looping); 0 when not playing.
  double Position(int voice, double now) const;
  // Voices made so far (channels allocated), closed ones included.
  int VoiceCount() const { return static_cast<int>(voices_.size()); }

  // Lets players that outlive the service tell it is gone.
  std::weak_ptr<void> AliveToken() const { return alive_; }

 private:
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playing = false;
    bool open = false;
    double start = 0;
  };
  bool Valid(int voice) const { return voice >= 0 && voice < static_cast<int>(voices_.size()); }

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  std::vector<int> freeVoices_;
  std::map<std::string, std::shared_ptr<AudioClip>> cache_;  // pack folder + name; none cached
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// A player on a node: a clip, a volume and a loop flag, played on its own voice. It stops when
// its node is disabled or destroyed. It finds the service as GetWorld().GetService<Audio>().
class AudioSource : public Component {
 public:
  ~AudioSource() override;

  std::shared_ptr<AudioClip> Clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  float Volume() const { return volume_; }
  // Clamped to 0..1; applies to what is playing too.
  void SetVolume(float volume);
  bool Loop() const { return loop_; }
  // Takes effect at the next Play.
  void SetLoop(bool loop) { loop_ = loop; }

  // The clip from its start (a none clip plays nothing and stops what played).
  void Play();
  // The given clip once, without changing Clip(); it replaces what this player played.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  void Stop();
  bool IsPlaying() const;
  // Seconds into what is playing.
  float Time() const;

 protected:
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Release(); }

 private:
  Audio* Service();
  const Audio* LiveService() const;
  void Begin(const std::shared_ptr<AudioClip>& clip, bool loop, float volumeScale);
  void Release();
  double Now() const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float playVolumeScale_ = 1;
  bool loop_ = false;
  Audio* audio_ = nullptr;
  std::weak_ptr<void> audioAlive_;
  int voice_ = -1;
  bool warnedNoService_ = false;
};

}  // namespace engine
