/*
 * Times a press by counting down in Update from kLongPressSeconds. Each press restarts the
 * countdown, and a release stops it.
 */
#include "ui/CustomPointerEvent.h"

#include "engine/World.h"

void CustomPointerEvent::OnPointerDown(engine::PointerEventData&) {
  m_bPointerDown = true;
  m_fCurrentTime = kLongPressSeconds;
  PointerDownEvent.Invoke();
}

void CustomPointerEvent::OnPointerUp(engine::PointerEventData&) {
  m_bPointerDown = false;
  PointerUpEvent.Invoke();
}

void CustomPointerEvent::Update() {
  if (!m_bPointerDown) return;
  m_fCurrentTime -= GetWorld().GetTime().deltaTime;
  if (m_fCurrentTime <= 0) {
    // Clearing the flag limits this to one long press per press, and PointerDown() turns false
    // although the pointer is still held. The release is still reported afterwards. With frames of
    // 0.5 s the time goes 1.0, 0.5, 0 and the third update fires.
    m_bPointerDown = false;
    LongPointerDownEvent.Invoke();
  }
}
