#pragma once

#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"

namespace engine {

class Graphic;
class InputField;
struct DrawItem;

// What a pointer handler is told. Positions are screen points (reference pixels, y up).
struct PointerEventData {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // since the last drag event
  bool dragging = false;
  Ref<Node> pressTarget;  // the node that received the down
  Ref<Node> dragTarget;   // the node that receives drag events
  float clickTime = 0;
  // A handler that takes a drag may hand it to a parent by setting this false.
  bool used = false;
};

// Handlers by interface: the nearest node on the ancestor chain of the touched target that
// has a component implementing the interface receives the event.
struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e, float wheelDelta) = 0;
};
// A selectable that holds keyboard focus (text fields).
struct IFocusable {
  virtual ~IFocusable() = default;
  // The edit ends (its end-of-edit event runs) when focus moves away.
  virtual void OnFocusLost() = 0;
  // Called once per frame while focused, after pointer events, with the frame's keys/text.
  virtual void OnFocusedUpdate() = 0;
};

// Finds the nearest component on n's ancestor chain (n included) implementing I.
template <typename I>
I* FindHandler(Node* n, Node** owner = nullptr) {
  for (; n; n = n->Parent()) {
    if (!n->ActiveInHierarchy()) continue;
    for (const auto& c : n->Components()) {
      if (!c->IsActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<I*>(c.get())) {
        if (owner) *owner = n;
        return h;
      }
    }
  }
  return nullptr;
}

// Turns the frame's pointer input into handler calls, once per frame (an Input-phase hook).
class EventSystem : public Component {
 public:
  // Drag threshold in reference pixels.
  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float px) { dragThreshold_ = px; }

  // The front-most raycast target at a screen point, or none.
  static Graphic* RaycastTop(World& world, Vec2 screen);
  // Every raycast target at the point, front to back.
  static std::vector<Graphic*> RaycastAll(World& world, Vec2 screen);
  // The same over a set of draw items (one canvas's, say), front to back.
  static std::vector<Graphic*> RaycastAll(const std::vector<DrawItem>& items, Vec2 screen);

  // What a tap reaches now, front-most first: every node that takes a click or a press
  // through a raycast target whose centre is on screen, with its screen box.
  struct TapArea {
    Node* node = nullptr;
    Rect screen;
    Vec2 centre;
  };
  static std::vector<TapArea> TapAreas(World& world);

  void SetFocus(IFocusable* focusable, Ref<Node> owner);
  IFocusable* Focused() const;
  Node* CurrentPressTarget() const { return pointer_.pressTarget.Get(); }
  bool IsPointerOverUi() const;

  static EventSystem* Current(World& world);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Process();
  void PointerDown(Vec2 p);
  void PointerUp(Vec2 p);
  void PointerMove(Vec2 p);
  void UpdateHover(Vec2 p);

  float dragThreshold_ = 10;
  int hookId_ = 0;
  PointerEventData pointer_;
  bool pressed_ = false;
  Ref<Node> pressHandlerNode_;   // got the down
  Ref<Node> clickHandlerNode_;   // would get the click
  Ref<Node> potentialDragNode_;  // would get drags
  Ref<Node> hovered_;
  Ref<Node> focusOwner_;
  IFocusable* focus_ = nullptr;
};

}  // namespace engine
