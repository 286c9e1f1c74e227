/*
 * Ties a button's pressed look and its click listeners to pointer events. A press notes which
 * sprite to put back, and Release restores it on pointer up, on disabling, on loss of
 * interactability and before a change of target.
 */
#include "engine/Button.h"

namespace engine {

// Once a target has been set, even to null, the node's own Image is no longer used.
Image* Button::TargetGraphic() const {
  return targetSet_ ? target_.Get() : GetNode().GetComponent<Image>();
}

void Button::SetTargetGraphic(Image* image) {
  // Must run before the target changes, or the old image would keep its pressed sprite.
  Release();
  target_ = image ? image->Handle<Image>() : Ref<Image>();
  targetSet_ = true;
}

void Button::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) Release();
}

void Button::OnPointerDown(PointerEventData& e) {
  (void)e;
  if (!interactable_ || !IsActiveAndEnabled() || pressed_) return;
  pressed_ = true;
  if (Image* img = TargetGraphic()) {
    restoreSprite_ = normalSprite_ ? normalSprite_ : img->GetSprite();
    if (pressedSprite_) img->SetSprite(pressedSprite_);
  }
}

void Button::OnPointerUp(PointerEventData& e) {
  (void)e;
  Release();
}

void Button::OnPointerClick(PointerEventData& e) {
  (void)e;
  if (!interactable_ || !IsActiveAndEnabled()) return;
  // A listener may destroy this button; keep it alive until the click is over.
  auto keep = shared_from_this();
  OnClick();
}

void Button::OnClick() {
  listeners_.Invoke();
}

void Button::OnDisable() {
  Release();
}

void Button::Release() {
  if (!pressed_) return;
  pressed_ = false;
  if (Image* img = TargetGraphic()) {
    if (pressedSprite_ || normalSprite_) img->SetSprite(restoreSprite_);
  }
  restoreSprite_.reset();
}

}  // namespace engine
