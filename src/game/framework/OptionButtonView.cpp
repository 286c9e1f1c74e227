/*
 * Connects a confirm button and a small dialog to their widgets. A press on either one's button
 * hides its own view; the confirm button also runs two callbacks. Touches are switched on the
 * button's target graphic, which AcceptsTouches reads back. A widget that is not set makes a call
 * do nothing, or return null or false.
 */
#include "game/framework/OptionButtonView.h"

#include "engine/Text.h"
#include "game/framework/ToolbarView.h"

namespace Game {

void OptionButtonView::InitOptionButton(std::function<void()> first, std::function<void()> second) {
  if (!m_BtnConfirm) return;
  m_BtnConfirm->AddListener([this, first = std::move(first), second = std::move(second)] {
    // Hiding comes before the callbacks, so a callback that shows the view again is not undone.
    ShowOff();
    if (first) first();
    if (second) second();
  });
}

void OptionButtonView::ChangeSprite(engine::Button* button, std::shared_ptr<engine::Sprite> normal,
                                    std::shared_ptr<engine::Sprite> light) {
  View::ToolbarView::ChangeSprite(button, std::move(normal), std::move(light));
}

void OptionButtonView::RaycastSwitch(bool on) {
  if (!m_BtnConfirm) return;
  if (engine::Image* img = m_BtnConfirm->TargetGraphic()) img->SetRaycastTarget(on);
}

bool OptionButtonView::AcceptsTouches() const {
  engine::Image* img = m_BtnConfirm ? m_BtnConfirm->TargetGraphic() : nullptr;
  // A raycast flag alone is not enough: a button hidden by ShowOff keeps its flag but takes no
  // touches.
  return img && img->RaycastTarget() && GetNode().ActiveInHierarchy();
}

void DialogView::InitDialog() {
  if (m_BtnClose) m_BtnClose->AddListener([this] { ShowOff(); });
}

void DialogView::ChangeCharacter(std::shared_ptr<engine::Sprite> picture) {
  if (!m_CharacterImage) return;
  // A null picture hides the image and leaves its old sprite in place.
  m_CharacterImage->GetNode().SetActive(picture != nullptr);
  if (picture) m_CharacterImage->SetSprite(std::move(picture));
}

void DialogView::ChangeTalk(const std::string& text) {
  if (m_DialogText) m_DialogText->SetText(text);
}

engine::RectTransform* DialogView::GetButtonRect() const {
  return m_BtnClose ? &m_BtnClose->Transform() : nullptr;
}

engine::RectTransform* DialogView::GetCharacterRect() const {
  return m_CharacterImage ? &m_CharacterImage->Transform() : nullptr;
}

engine::RectTransform* DialogView::GetDialogRect() const {
  return m_DialogText ? &m_DialogText->Transform() : nullptr;
}

}  // namespace Game
