/*
 * Plays sounds by EAudio value on four kinds of player: one for music, one for character voices,
 * one for looping control sounds and a reused list for short effects. PlayMusic chooses the player
 * by category, while ControlPlayMusic goes straight to the looping one. Both get their clip from
 * GetAudioClip, which looks in the cache of the current sound set and calls GetClip on a miss.
 * GetClip picks the pack, and ClipFrom loads from it by name. The stored ESound value and
 * m_CurrentDic describe the same choice and have to change together.
 */
#include "audio/AudioManager.h"

#include "core/AudioClipNames.h"
#include "core/ConstClass.h"
#include "core/EnumFactory.h"
#include "core/GameCatalog.h"
#include "core/ResourceManager.h"
#include "core/ResourcePack.h"
#include "core/SingletonManager.h"
#include "engine/World.h"

namespace Controller {

namespace {
// Gives null when there is no singleton registry, so callers test the result before reading or
// storing settings.
Model::DataManager* Data() {
  SingletonManager* reg = SingletonManager::TryInstance();
  return reg ? reg->DataManager() : nullptr;
}
}  // namespace

AudioManager::AudioManager(ResourcePack* pack, engine::Node& persistentParent, IUpdate*)
    : m_Pack(pack) {
  InitPlayer(persistentParent);
}

// The holder node comes first because the music player and the pooled players are both created
// under it.
void AudioManager::InitPlayer(engine::Node& parent) {
  engine::Node* holder =
      engine::Node::Create(parent.GetWorld(), ResourceName::AUDIO_OBJECT, &parent);
  audioObject_ = holder->Handle();
  SetBackGround(*holder);
  SetShotPool(*holder);
  m_DicDefaultClip.clear();
  m_DicGoogleClip.clear();
  m_CurrentDic = &m_DicDefaultClip;
}

// A missing pack, template or component leaves the music handle empty, and ChangeBGM then does
// nothing. Volume and looping are set once here, since ChangeBGM only swaps the clip.
void AudioManager::SetBackGround(engine::Node& holder) {
  auto tpl = m_Pack ? m_Pack->GetObject<engine::Template>(ResourceName::AUDIO_BACKGROUND) : nullptr;
  engine::Node* node = tpl ? tpl->Instantiate(holder) : nullptr;
  engine::AudioSource* player = node ? node->GetComponent<engine::AudioSource>() : nullptr;
  if (!player) return;
  player->SetVolume(ConstClass::BACKGROUND_VOL);
  player->SetLoop(true);
  m_BGAudioSource = player->Handle<engine::AudioSource>();
}

// Prepares the pool that supplies the voice, control and effect players, all from one template.
// Volume and looping are set in GetShotAudioSource when a player is taken out.
void AudioManager::SetShotPool(engine::Node& holder) {
  auto tpl = m_Pack ? m_Pack->GetObject<engine::Template>(ResourceName::AUDIO_SHOT) : nullptr;
  m_ShotPool = std::make_unique<ObjectPool<engine::AudioSource*>>(
      std::make_shared<TemplateFactory<engine::AudioSource>>(tpl, &holder));
}

// Fixed sounds are matched in the switch. Any other value is looked up in the game catalog, and
// one that no game has registered gives an empty name.
std::string AudioManager::GetResourceName(EAudio audio) {
  switch (audio) {
    case EAudio::BUTTON:
      return AudioClipName::BUTTON;
    case EAudio::CHOOSE:
      return AudioClipName::CHOOSE;
    case EAudio::CARD:
      return AudioClipName::CARD;
    case EAudio::SMOKE:
      return AudioClipName::SMOKE;
    case EAudio::RESULT:
      return AudioClipName::RESULT;
    case EAudio::BGM_WELCOME:
      return AudioClipName::BGM_WELCOME;
    case EAudio::LUMO:
      return AudioClipName::LUMO;
    case EAudio::ORANGE:
      return AudioClipName::ORANGE;
    case EAudio::CHESTNUT:
      return AudioClipName::CHESTNUT;
    case EAudio::PIG:
      return AudioClipName::PIG;
    case EAudio::SEVEN:
      return AudioClipName::SEVEN;
    case EAudio::BALL:
      return AudioClipName::BALL;
    case EAudio::BALL_OUT:
      return AudioClipName::BALL_OUT;
    case EAudio::BOARD:
      return AudioClipName::BOARD;
    case EAudio::DART:
      return AudioClipName::DART;
    case EAudio::DISH:
      return AudioClipName::DISH;
    case EAudio::EDIT:
      return AudioClipName::EDIT;
    case EAudio::HORSE:
      return AudioClipName::HORSE;
    case EAudio::RANDOM:
      return AudioClipName::RANDOM;
    case EAudio::REEL:
      return AudioClipName::REEL;
    case EAudio::RIGHT:
      return AudioClipName::RIGHT;
    case EAudio::START:
      return AudioClipName::START;
    case EAudio::WRONG:
      return AudioClipName::WRONG;
    default:
      break;
  }
  // A game's music is named by the game's own registration.
  const GameEntry* game = GameCatalog::Instance().FindByMusic(audio);
  return game ? game->musicClip : std::string();
}

// The answer decides two things: PlayMusic uses the background player, and GetClip searches the
// current page's pack instead of the sound set's pack.
bool AudioManager::IsBGM(EAudio audio) {
  // The welcome loop, and every game's music member as its registration names it.
  return audio == EAudio::BGM_WELCOME || GameCatalog::Instance().FindByMusic(audio) != nullptr;
}

// These values share one player, so a new voice cuts off the previous one. A value left out here
// and in IsBGM is played as an ordinary effect.
bool AudioManager::IsCharacter(EAudio audio) {
  switch (audio) {
    case EAudio::LUMO:
    case EAudio::ORANGE:
    case EAudio::CHESTNUT:
    case EAudio::PIG:
    case EAudio::SEVEN:
      return true;
    default:
      return false;
  }
}

ResourcePack* AudioManager::GetSFXPack(ESound set) {
  SingletonManager* reg = SingletonManager::TryInstance();
  if (!reg) return nullptr;
  // The leading :: is needed because the nested AudioManager::ResourceName hides the global one,
  // which holds the pack names.
  return reg->ResourceManager()->GetResourcePack(set == ESound::GOOGLE
                                                     ? ::ResourceName::AUDIO_GOOGLE_PACK
                                                     : ::ResourceName::AUDIO_DEFAULT_PACK);
}

// A null pack returns null without a log. With a pack, a missing audio service and a missing clip
// both end in the pack's warning and a null result.
std::shared_ptr<engine::AudioClip> AudioManager::ClipFrom(ResourcePack* pack, EAudio audio) {
  if (!pack) return nullptr;
  SingletonManager* reg = SingletonManager::TryInstance();
  engine::Audio* service = reg ? reg->World().GetService<engine::Audio>() : nullptr;
  std::string name = GetResourceName(audio);
  auto clip = service ? service->LoadClip(pack->Engine(), name) : nullptr;
  if (!clip) pack->LogNotFindObjectWarning(name);
  return clip;
}

// Looks the clip up without the cache. Music depends on the page stored in the data manager, other
// sounds on the stored sound set; without a data manager these fall back to MAIN and DEFAULT.
std::shared_ptr<engine::AudioClip> AudioManager::GetClip(EAudio audio) {
  Model::DataManager* data = Data();
  if (IsBGM(audio)) {
    EPage page = data ? data->GetInfo<EPage>() : EPage::MAIN;
    SingletonManager* reg = SingletonManager::TryInstance();
    ResourcePack* pack =
        reg ? reg->ResourceManager()->GetResourcePack(EPageFactory().GetResourcePackName(page))
            : nullptr;
    return ClipFrom(pack, audio);
  }
  return ClipFrom(GetSFXPack(data ? data->GetInfo<ESound>() : ESound::DEFAULT), audio);
}

// The key is the EAudio value alone, so music loaded through one page's pack is reused on later
// pages. A stored null counts as a hit too, which avoids a second load and a second warning.
std::shared_ptr<engine::AudioClip> AudioManager::GetAudioClip(EAudio audio) {
  auto it = m_CurrentDic->find(audio);
  if (it != m_CurrentDic->end()) return it->second;
  auto clip = GetClip(audio);
  (*m_CurrentDic)[audio] = clip;  // a missing clip is remembered as missing
  return clip;
}

// There is no test for the clip already being set, so each call sets it and calls Play again.
void AudioManager::ChangeBGM(std::shared_ptr<engine::AudioClip> clip) {
  engine::AudioSource* bg = m_BGAudioSource.Get();
  if (!bg) return;
  bg->SetClip(std::move(clip));
  bg->Play();
}

// Sets volume and looping on every player it hands out. Callers keep a handle and reuse the player
// rather than giving it back to the pool.
engine::AudioSource* AudioManager::GetShotAudioSource() {
  engine::AudioSource* player = m_ShotPool ? m_ShotPool->GetObject() : nullptr;
  if (!player) return nullptr;
  player->SetVolume(ConstClass::CLIP_VOL);
  player->SetLoop(false);
  return player;
}

void AudioManager::PlayCharacter(std::shared_ptr<engine::AudioClip> clip) {
  if (!m_CharacterAudioSource) {
    if (engine::AudioSource* p = GetShotAudioSource())
      m_CharacterAudioSource = p->Handle<engine::AudioSource>();
  }
  engine::AudioSource* voice = m_CharacterAudioSource.Get();
  if (!voice) return;
  // Stopping first keeps two voices from overlapping on this player.
  voice->Stop();
  voice->PlayOneShot(std::move(clip));
}

// Returns the first idle player and takes a new one from the pool only when none is idle. With
// three effects still sounding, a fourth adds a fourth player; once one of them ends, the next
// effect reuses it. The player counts as busy only after it starts, so a second call before
// playing can return the same one.
engine::AudioSource* AudioManager::GetShotPlayer() {
  for (const auto& ref : m_ListShotAudioSource)
    if (engine::AudioSource* p = ref.Get(); p && !p->IsPlaying()) return p;
  engine::AudioSource* fresh = GetShotAudioSource();
  if (fresh) m_ListShotAudioSource.push_back(fresh->Handle<engine::AudioSource>());
  return fresh;
}

engine::AudioSource* AudioManager::GetControlPlayer() {
  if (!m_ControlAudioSource) {
    if (engine::AudioSource* p = GetShotAudioSource()) {
      // Has to follow GetShotAudioSource, which turns looping off.
      p->SetLoop(true);
      m_ControlAudioSource = p->Handle<engine::AudioSource>();
    }
  }
  return m_ControlAudioSource.Get();
}

void AudioManager::StopControlMusic() {
  // Reads the handle directly, because GetControlPlayer would create a player just to stop it.
  if (engine::AudioSource* p = m_ControlAudioSource.Get()) p->Stop();
}

// There is a single control player, so a second call replaces the first sound, and the function
// returned by either call stops whatever is playing then.
DFunction AudioManager::ControlPlayMusic(EAudio audio) {
  if (engine::AudioSource* p = GetControlPlayer()) {
    p->SetClip(GetAudioClip(audio));
    p->Play();
  }
  // Stops whatever the control player plays when invoked.
  std::weak_ptr<int> alive = alive_;
  // The weak pointer expires with the manager, so a stop function kept longer than the manager
  // does not reach through a dead this.
  return DFunction::Make(alive_, this, [this, alive]() {
    if (!alive.expired()) StopControlMusic();
  });
}

// A clip passed in skips the cache, but audio still selects the player. Music is also recorded in
// the data manager, even when its clip is null; an effect with a null clip is not played.
void AudioManager::PlayMusic(EAudio audio, std::shared_ptr<engine::AudioClip> clip) {
  if (!clip) clip = GetAudioClip(audio);
  if (IsBGM(audio)) {
    ChangeBGM(clip);
    if (Model::DataManager* data = Data()) data->SetInfo<EAudio>(audio);
  } else if (IsCharacter(audio)) {
    PlayCharacter(clip);
  } else if (engine::AudioSource* p = GetShotPlayer()) {
    if (clip) p->PlayOneShot(clip);
  }
}

// Switches between the two sets, so DEFAULT becomes GOOGLE and the next call goes back. GetClip
// reads the stored set and GetAudioClip the cache pointer; changing only one would file clips of
// one set in the other's cache. Each cache keeps its clips across switches.
void AudioManager::ChangeSet() {
  Model::DataManager* data = Data();
  if (!data) return;
  if (data->GetInfo<ESound>() != ESound::DEFAULT) {
    data->SetInfo<ESound>(ESound::DEFAULT);
    m_CurrentDic = &m_DicDefaultClip;
  } else {
    data->SetInfo<ESound>(ESound::GOOGLE);
    m_CurrentDic = &m_DicGoogleClip;
  }
}

}  // namespace Controller
