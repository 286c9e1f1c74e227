#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/Node.h"

// Turns the pointer events of its widget into press, long press (held 1.5 s of frame time)
// and release notifications; subscribers run in the order they subscribed.
class CustomPointerEvent : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
 public:
  using PointerEventHandler = std::function<void()>;
  static constexpr float kLongPressSeconds = 1.5f;

  // Each returns an id for the matching unsubscribe.
  int SubscribePointerDown(PointerEventHandler fn) { return PointerDownEvent.Add(std::move(fn)); }
  int SubscribePointerUp(PointerEventHandler fn) { return PointerUpEvent.Add(std::move(fn)); }
  int SubscribeLongPointerDown(PointerEventHandler fn) {
    return LongPointerDownEvent.Add(std::move(fn));
  }
  bool UnsubscribePointerDown(int id) { return PointerDownEvent.Remove(id); }
  bool UnsubscribePointerUp(int id) { return PointerUpEvent.Remove(id); }
  bool UnsubscribeLongPointerDown(int id) { return LongPointerDownEvent.Remove(id); }

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

  bool PointerDown() const { return m_bPointerDown; }
  float CurrentTime() const { return m_fCurrentTime; }

 protected:
  void Update() override;

 private:
  engine::Listeners<> PointerDownEvent;
  engine::Listeners<> PointerUpEvent;
  engine::Listeners<> LongPointerDownEvent;
  bool m_bPointerDown = false;
  float m_fCurrentTime = 0;
};
