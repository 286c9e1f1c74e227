#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

union SDL_Event;

namespace engine {

class Renderer;

enum class Key {
  Back,
  Enter,
  Tab,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Escape,
  Copy,
  Cut,
  Paste,
  SelectAll,
  ShiftLeft,
  ShiftRight,
  F9,   // development aids
  F10,  // logs what is on screen
  Other
};

// Raw input of one frame: the primary pointer in screen points (reference pixels, y up),
// keys and typed text. Real SDL events and scripted input land here alike.
class Input {
 public:
  void BeginFrame();
  void HandleEvent(const SDL_Event& e, const Renderer* renderer);

  void InjectPointerDown(Vec2 screen);
  void InjectPointerUp(Vec2 screen);
  void InjectPointerMove(Vec2 screen);
  void InjectKey(Key key);
  void InjectText(const std::string& utf8);
  void InjectComposition(const std::string& utf8);
  void InjectWheel(float dy);

  bool PointerHeld() const { return held_; }
  bool PointerWentDown() const { return wentDown_; }
  bool PointerWentUp() const { return wentUp_; }
  Vec2 PointerPosition() const { return position_; }
  float Wheel() const { return wheel_; }
  bool BackWentDown() const { return KeyWentDown(Key::Back); }
  bool KeyWentDown(Key key) const;
  const std::vector<Key>& Keys() const { return keys_; }
  const std::string& TypedText() const { return text_; }
  const std::string& Composition() const { return composition_; }
  void SetMultiTouch(bool on) { multiTouch_ = on; }
  bool MultiTouch() const { return multiTouch_; }

  // The order in which pointer events arrived this frame (a tap within one frame is a down
  // and an up).
  struct PointerEvent {
    enum Kind { Down, Up, Move } kind;
    Vec2 position;
  };
  const std::vector<PointerEvent>& PointerEvents() const { return events_; }

 private:
  bool held_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
  Vec2 position_;
  float wheel_ = 0;
  std::vector<Key> keys_;
  std::string text_;
  std::string composition_;
  std::vector<PointerEvent> events_;
  bool multiTouch_ = false;
  long long fingerId_ = -1;
};

}  // namespace engine
