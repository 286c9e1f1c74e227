#pragma once

#include "core/EAudio.h"
#include "engine/Button.h"

// The app's button: plays its click sound, then runs its click listeners.
class CustomButton : public engine::Button {
 public:
  EAudio m_ClickAudio = EAudio::BUTTON;
  void SetAudio(EAudio audio) { m_ClickAudio = audio; }

 protected:
  void OnClick() override;
};
