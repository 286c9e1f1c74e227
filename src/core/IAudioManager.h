#pragma once

#include <memory>

#include "core/Delegate.h"
#include "core/EAudio.h"

namespace engine {
class AudioClip;
}

// The audio service as pages and buttons see it.
class IAudioManager {
 public:
  virtual ~IAudioManager() = default;
  // Plays on the one looping control player; the returned function stops that player.
  virtual DFunction ControlPlayMusic(EAudio audio) = 0;
  // Plays on the player of the value's kind; without a clip the clip is looked up by value.
  virtual void PlayMusic(EAudio audio, std::shared_ptr<engine::AudioClip> clip = nullptr) = 0;
  virtual void ChangeSet() = 0;
};
