/*
 * Declares the audio service behind IAudioManager, whose overrides start sounds and switch the
 * sound set. The other public methods are the steps those overrides are built from: finding a
 * clip, then getting a player for it. Players are held as engine::Ref handles that are resolved at
 * each use and tested for null, while clips are shared between the caches and their users.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IAudioManager.h"
#include "core/ObjectPool.h"
#include "engine/Audio.h"
#include "engine/Ref.h"

class IUpdate;
class ResourcePack;

namespace Controller {

// The one audio service: looping music, one voice player, one looping control sound and a
// growing set of effect players, every sound named by an EAudio value.
class AudioManager : public IAudioManager {
 public:
  enum class ESound { DEFAULT = 0, GOOGLE = 1 };

  // Inside the class this hides the global ResourceName, which must be written with a leading ::.
  // The background and shot names have to match the templates registered in the audio pack.
  struct ResourceName {
    static constexpr const char* AUDIO_OBJECT = "AudioObject";
    static constexpr const char* AUDIO_BACKGROUND = "Audio_BackGround";
    static constexpr const char* AUDIO_SHOT = "Audio_Shot";
  };

  AudioManager(ResourcePack* pack, engine::Node& persistentParent, IUpdate* update);

  DFunction ControlPlayMusic(EAudio audio) override;
  void PlayMusic(EAudio audio, std::shared_ptr<engine::AudioClip> clip = nullptr) override;
  void ChangeSet() override;

  std::shared_ptr<engine::AudioClip> GetAudioClip(EAudio audio);
  std::shared_ptr<engine::AudioClip> GetClip(EAudio audio);
  static std::string GetResourceName(EAudio audio);
  ResourcePack* GetSFXPack(ESound set);
  static bool IsBGM(EAudio audio);
  static bool IsCharacter(EAudio audio);
  void ChangeBGM(std::shared_ptr<engine::AudioClip> clip);
  void PlayCharacter(std::shared_ptr<engine::AudioClip> clip);
  engine::AudioSource* GetShotPlayer();
  engine::AudioSource* GetShotAudioSource();
  engine::AudioSource* GetControlPlayer();
  void StopControlMusic();

  // These accessors do not create anything: the character and control players stay null until
  // their first sound asks for one.
  engine::AudioSource* BackgroundPlayer() const { return m_BGAudioSource.Get(); }
  engine::AudioSource* CharacterPlayer() const { return m_CharacterAudioSource.Get(); }
  engine::AudioSource* ControlPlayer() const { return m_ControlAudioSource.Get(); }
  size_t ShotPlayerCount() const { return m_ListShotAudioSource.size(); }

 private:
  using ClipCache = std::map<EAudio, std::shared_ptr<engine::AudioClip>>;
  void InitPlayer(engine::Node& parent);
  void SetBackGround(engine::Node& holder);
  void SetShotPool(engine::Node& holder);
  std::shared_ptr<engine::AudioClip> ClipFrom(ResourcePack* pack, EAudio audio);

  // Not owned, and read only while the constructor sets up the players.
  ResourcePack* m_Pack;
  engine::Ref<engine::Node> audioObject_;
  engine::Ref<engine::AudioSource> m_BGAudioSource;
  engine::Ref<engine::AudioSource> m_ControlAudioSource;
  engine::Ref<engine::AudioSource> m_CharacterAudioSource;
  std::vector<engine::Ref<engine::AudioSource>> m_ListShotAudioSource;
  std::unique_ptr<ObjectPool<engine::AudioSource*>> m_ShotPool;
  ClipCache m_DicDefaultClip;
  ClipCache m_DicGoogleClip;
  // Points at one of the two caches above and is never null, so GetAudioClip uses it unchecked.
  ClipCache* m_CurrentDic = &m_DicDefaultClip;
  // Only its lifetime matters, not its value: stop functions hold it weakly to learn whether the
  // manager still exists.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Controller
