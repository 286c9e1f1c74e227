#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace engine {

// An ordered list of callbacks. Invoke runs a copy, so a callback may add or remove callbacks
// (the change applies from the next call) or destroy whatever owns the list.
template <typename... Args>
class Listeners {
 public:
  int Add(std::function<void(Args...)> fn) {
    int id = nextId_++;
    entries_.push_back({id, std::move(fn)});
    return id;
  }
  bool Remove(int id) {
    return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
  }
  void Clear() { entries_.clear(); }
  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  void Invoke(Args... args) const {
    auto copy = entries_;
    for (const auto& e : copy)
      if (e.fn) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    std::function<void(Args...)> fn;
  };
  std::vector<Entry> entries_;
  int nextId_ = 1;
};

// A tappable control: swaps its target image to the pressed sprite while held and runs its
// click listeners, in the order they were added, on a click.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  bool Interactable() const { return interactable_; }
  // A button that is not interactable ignores touches (and drops a press in progress).
  void SetInteractable(bool on);

  // Defaults to the Image on the button's own node.
  Image* TargetGraphic() const;
  void SetTargetGraphic(Image* image);
  // Shown when not pressed; when unset, the target's own sprite at the press is restored.
  std::shared_ptr<Sprite> NormalSprite() const { return normalSprite_; }
  void SetNormalSprite(std::shared_ptr<Sprite> s) { normalSprite_ = std::move(s); }
  // Shown while pressed; none keeps the sprite as it is.
  std::shared_ptr<Sprite> PressedSprite() const { return pressedSprite_; }
  void SetPressedSprite(std::shared_ptr<Sprite> s) { pressedSprite_ = std::move(s); }
  bool IsPressed() const { return pressed_; }

  int AddListener(std::function<void()> fn) { return listeners_.Add(std::move(fn)); }
  bool RemoveListener(int id) { return listeners_.Remove(id); }
  void RemoveAllListeners() { listeners_.Clear(); }
  size_t ListenerCount() const { return listeners_.Count(); }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;

  // What a click does; subclasses add to it (a click sound) and call this to run the listeners.
  virtual void OnClick();

 protected:
  void OnDisable() override;

 private:
  void Release();

  bool interactable_ = true;
  bool pressed_ = false;
  Ref<Image> target_;
  bool targetSet_ = false;
  std::shared_ptr<Sprite> normalSprite_;
  std::shared_ptr<Sprite> pressedSprite_;
  std::shared_ptr<Sprite> restoreSprite_;
  Listeners<> listeners_;
};

}  // namespace engine
