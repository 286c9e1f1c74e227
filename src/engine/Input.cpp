/*
 * Collects pointer, key, text and wheel input for the frame. HandleEvent translates SDL events
 * into the Inject calls, and scripted input can make the same calls, so both leave the same state
 * behind. BeginFrame clears what belongs to a single frame and so has to run before that frame's
 * events are handed in. The pointer position, the held flag and the IME composition carry over
 * from frame to frame.
 */
#include "engine/Input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Renderer.h"

namespace engine {

void Input::BeginFrame() {
  wentDown_ = wentUp_ = false;
  wheel_ = 0;
  keys_.clear();
  text_.clear();
  events_.clear();
}

bool Input::KeyWentDown(Key key) const {
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

void Input::InjectPointerDown(Vec2 s) {
  position_ = s;
  held_ = true;
  wentDown_ = true;
  events_.push_back({PointerEvent::Down, s});
}

void Input::InjectPointerUp(Vec2 s) {
  position_ = s;
  held_ = false;
  // A tap within one frame leaves both flags set while held_ is already false again.
  wentUp_ = true;
  events_.push_back({PointerEvent::Up, s});
}

void Input::InjectPointerMove(Vec2 s) {
  position_ = s;
  events_.push_back({PointerEvent::Move, s});
}

void Input::InjectKey(Key key) {
  keys_.push_back(key);
}
void Input::InjectText(const std::string& utf8) {
  text_ += utf8;
  // Committed text replaces the composition; kept, it would be shown a second time beside the text
  // it became.
  composition_.clear();
}
void Input::InjectComposition(const std::string& utf8) {
  composition_ = utf8;
}
void Input::InjectWheel(float dy) {
  wheel_ += dy;
}

// C, X, V and A count only with Ctrl or the GUI key held. Otherwise they become Other, which
// HandleEvent drops, because letters arrive as SDL_TEXTINPUT.
static Key MapKey(const SDL_KeyboardEvent& k) {
  bool ctrl = (k.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  switch (k.keysym.sym) {
    case SDLK_ESCAPE:
      return Key::Back;
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return (k.keysym.mod & KMOD_SHIFT) ? Key::ShiftLeft : Key::Left;
    case SDLK_RIGHT:
      return (k.keysym.mod & KMOD_SHIFT) ? Key::ShiftRight : Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_F9:
      return Key::F9;
    case SDLK_F10:
      return Key::F10;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_c:
      return ctrl ? Key::Copy : Key::Other;
    case SDLK_x:
      return ctrl ? Key::Cut : Key::Other;
    case SDLK_v:
      return ctrl ? Key::Paste : Key::Other;
    case SDLK_a:
      return ctrl ? Key::SelectAll : Key::Other;
    default:
      return Key::Other;
  }
}

void Input::HandleEvent(const SDL_Event& e, const Renderer* renderer) {
  auto toScreen = [&](float wx, float wy) {
    // Without a renderer the window is taken as 1280 high and y is flipped: (100, 280) becomes
    // (100, 1000).
    return renderer ? renderer->WindowToScreen({wx, wy}) : Vec2{wx, 1280.0f - wy};
  };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL can report a touch as a mouse event too; the finger cases below already handle it, so
      // counting both would double each tap.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      InjectPointerDown(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      InjectPointerUp(toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      InjectPointerMove(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // One pointer: only the first finger counts unless multi-touch is on.
      if (e.type == SDL_FINGERDOWN && fingerId_ < 0)
        fingerId_ = static_cast<long long>(e.tfinger.fingerId);
      // Other fingers are dropped here, so lifting a second one does not release the pointer.
      if (static_cast<long long>(e.tfinger.fingerId) != fingerId_) break;
      Vec2 out = renderer ? renderer->OutputSize() : Vec2{720, 1280};
      // SDL gives finger positions as fractions of the window: (0.5, 0.25) of 720 by 1280 is (360,
      // 320) before the flip.
      Vec2 s = toScreen(e.tfinger.x * out.x, e.tfinger.y * out.y);
      if (e.type == SDL_FINGERDOWN)
        InjectPointerDown(s);
      else if (e.type == SDL_FINGERUP) {
        InjectPointerUp(s);
        // Given up only after the release has passed the check above; the next finger down can
        // then become the pointer.
        fingerId_ = -1;
      } else
        InjectPointerMove(s);
      break;
    }
    case SDL_MOUSEWHEEL:
      InjectWheel(static_cast<float>(e.wheel.y));
      break;
    case SDL_KEYDOWN: {
      Key k = MapKey(e.key);
      if (k != Key::Other) InjectKey(k);
      break;
    }
    case SDL_TEXTINPUT:
      InjectText(e.text.text);
      break;
    case SDL_TEXTEDITING:
      InjectComposition(e.edit.text);
      break;
    default:
      break;
  }
}

}  // namespace engine
