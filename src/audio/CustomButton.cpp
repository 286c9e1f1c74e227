/*
 * Ignores clicks while not interactable; without an audio service the sound is skipped but the
 * listeners still run.
 */
#include "audio/CustomButton.h"

#include "core/IAudioManager.h"
#include "core/SingletonManager.h"

void CustomButton::OnClick() {
  if (!Interactable()) return;
  if (SingletonManager* reg = SingletonManager::TryInstance())
    if (IAudioManager* audio = reg->IAudioManager()) audio->PlayMusic(m_ClickAudio, nullptr);
  engine::Button::OnClick();
}
