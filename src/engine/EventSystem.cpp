/*
 * Turns a frame's pointer and wheel input into calls on handler components, found by casting a
 * point through the graphics from front to back. A hook in the Input phase runs Process, which
 * replays the pointer events in order, then the wheel, then updates the focused field. PointerDown
 * picks the nodes that will take the press, click and drag and keeps them as handles; PointerMove
 * and PointerUp deliver to those, so a gesture stays with the nodes it began on.
 */
#include "engine/EventSystem.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/World.h"

namespace engine {

namespace {

// Asks this one node and does not climb to its parents, unlike FindHandler. It serves nodes
// remembered from an earlier event, so a null, inactive or disabled one simply yields no call.
template <typename I>
I* HandlerOn(Node* n) {
  if (!n || !n->ActiveInHierarchy()) return nullptr;
  for (const auto& c : n->Components()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<I*>(c.get())) return h;
  }
  return nullptr;
}

Node* NodeOf(Graphic* g) {
  return g ? &g->GetNode() : nullptr;
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(World& world, Vec2 screen) {
  return RaycastAll(CurrentGraphics(world), screen);
}

// The items are walked backwards so that the last one comes first in the result, which lets
// RaycastTop take front().
std::vector<Graphic*> EventSystem::RaycastAll(const std::vector<DrawItem>& items, Vec2 screen) {
  std::vector<Graphic*> hits;
  Vec2 worldXY = ScreenToWorld(screen).xy();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    Graphic* g = it->graphic;
    if (!g->RaycastTarget() || it->ClipsOut(screen)) continue;
    Vec2 local;
    if (!ProjectToPlane(it->localToWorld, worldXY, local)) continue;
    if (it->rect.Contains(local)) hits.push_back(g);
  }
  return hits;
}

Graphic* EventSystem::RaycastTop(World& world, Vec2 screen) {
  auto hits = RaycastAll(world, screen);
  return hits.empty() ? nullptr : hits.front();
}

EventSystem* EventSystem::Current(World& world) {
  return world.GetService<EventSystem>();
}

void EventSystem::Awake() {
  GetWorld().SetService<EventSystem>(this);
  hookId_ = GetWorld().AddFrameHook(FramePhase::Input, [this]() { Process(); });
}

void EventSystem::OnDestroy() {
  GetWorld().RemoveFrameHook(hookId_);
  // Another EventSystem may have registered since; its entry must stay.
  if (GetWorld().GetService<EventSystem>() == this) GetWorld().SetService<EventSystem>(nullptr);
}

std::vector<EventSystem::TapArea> EventSystem::TapAreas(World& world) {
  std::vector<TapArea> out;
  std::vector<Node*> seen;
  const std::vector<DrawItem> items = CollectGraphics(world);
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->graphic->RaycastTarget()) continue;
    Node* owner = nullptr;
    Node* at = &it->graphic->GetNode();
    if (!FindHandler<IPointerClickHandler>(at, &owner) &&
        !FindHandler<IPointerDownHandler>(at, &owner))
      continue;
    // Several graphics can lead up to one handler node, such as a button's background and its
    // label; only the first one met counts.
    if (!owner || std::find(seen.begin(), seen.end(), owner) != seen.end()) continue;
    seen.push_back(owner);
    Rect r = owner->Transform().GetRect();
    Vec2 centre = WorldToScreen(
        owner->Transform().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
    const bool onScreen = centre.x >= 0 && centre.x <= kReferenceWidth && centre.y >= 0 &&
                          centre.y <= kReferenceHeight;
    if (!onScreen || it->ClipsOut(centre)) continue;
    out.push_back({owner, owner->Transform().ScreenBounds(), centre});
  }
  return out;
}

// The fields change before OnFocusLost runs, so a callback that reads Focused() or sets focus
// again works on the new state. The old focusable is a raw pointer and is called only while its
// owner handle still holds.
void EventSystem::SetFocus(IFocusable* focusable, Ref<Node> owner) {
  if (focus_ == focusable && focusOwner_ == owner) return;
  IFocusable* old = focusOwner_ ? focus_ : nullptr;
  focus_ = focusable;
  focusOwner_ = owner;
  if (old && old != focusable) old->OnFocusLost();
}

IFocusable* EventSystem::Focused() const {
  return focusOwner_ ? focus_ : nullptr;
}

bool EventSystem::IsPointerOverUi() const {
  Input* in = GetWorld().GetInput();
  return in && RaycastTop(GetWorld(), in->PointerPosition()) != nullptr;
}

void EventSystem::Process() {
  Input* in = GetWorld().GetInput();
  if (!in || !IsActiveAndEnabled()) return;
  if (!focusOwner_) focus_ = nullptr;
  for (const auto& e : in->PointerEvents()) {
    switch (e.kind) {
      case Input::PointerEvent::Down:
        PointerDown(e.position);
        break;
      case Input::PointerEvent::Up:
        PointerUp(e.position);
        break;
      case Input::PointerEvent::Move:
        PointerMove(e.position);
        break;
    }
  }
  if (in->Wheel() != 0) {
    Node* target = NodeOf(RaycastTop(GetWorld(), in->PointerPosition()));
    Node* owner = nullptr;
    if (auto* h = FindHandler<IScrollHandler>(target, &owner)) {
      PointerEventData data;
      data.position = in->PointerPosition();
      h->OnScroll(data, in->Wheel());
    }
  }
  if (IFocusable* f = Focused()) f->OnFocusedUpdate();
}

// Hover belongs to the nearest node with an enter handler, so moving between its plain children
// sends nothing. Exit goes to the old node before enter goes to the new one.
void EventSystem::UpdateHover(Vec2 p) {
  Node* target = NodeOf(RaycastTop(GetWorld(), p));
  Node* enterOwner = nullptr;
  FindHandler<IPointerEnterHandler>(target, &enterOwner);
  Node* old = hovered_.Get();
  if (old == enterOwner) return;
  PointerEventData data;
  data.position = p;
  if (auto* h = HandlerOn<IPointerExitHandler>(old)) h->OnPointerExit(data);
  hovered_ = enterOwner ? enterOwner->Handle() : Ref<Node>();
  if (auto* h = HandlerOn<IPointerEnterHandler>(enterOwner)) h->OnPointerEnter(data);
}

void EventSystem::PointerDown(Vec2 p) {
  // A second down without an up first ends the earlier press at its last known position, so its
  // handlers get their release.
  if (pressed_) PointerUp(pointer_.position);
  Node* target = NodeOf(RaycastTop(GetWorld(), p));
  UpdateHover(p);
  // A tap outside the focused field ends its edit before the tap is handled.
  if (Node* owner = focusOwner_.Get()) {
    bool inside = target && (target == owner || target->IsChildOf(owner));
    if (!inside) SetFocus(nullptr, {});
  }
  pointer_ = PointerEventData{};
  pointer_.position = p;
  pointer_.pressPosition = p;
  pointer_.clickTime = GetWorld().GetTime().unscaledTime;
  pressed_ = true;

  Node* downOwner = nullptr;
  if (auto* h = FindHandler<IPointerDownHandler>(target, &downOwner)) {
    pointer_.pressTarget = downOwner->Handle();
    h->OnPointerDown(pointer_);
  }
  // Press, click and drag are looked up separately and may land on different nodes, for example a
  // button inside a scrolling list.
  Node* clickOwner = nullptr;
  FindHandler<IPointerClickHandler>(target, &clickOwner);
  pressHandlerNode_ = downOwner ? downOwner->Handle() : Ref<Node>();
  clickHandlerNode_ = clickOwner ? clickOwner->Handle() : Ref<Node>();

  Node* dragOwner = nullptr;
  FindHandler<IDragHandler>(target, &dragOwner);
  potentialDragNode_ = dragOwner ? dragOwner->Handle() : Ref<Node>();
  if (dragOwner) {
    pointer_.dragTarget = potentialDragNode_;
    if (auto* h = HandlerOn<IInitializePotentialDragHandler>(dragOwner))
      h->OnInitializePotentialDrag(pointer_);
  }
}

void EventSystem::PointerMove(Vec2 p) {
  Vec2 delta = p - pointer_.position;
  if (!pressed_) {
    pointer_.position = p;
    UpdateHover(p);
    return;
  }
  pointer_.position = p;
  pointer_.delta = delta;
  Node* dragNode = potentialDragNode_.Get();
  // With the default threshold of 10, a press at (100, 100) moved to (103, 104) is 5 away and
  // stays a press; at (106, 108) it is exactly 10 away and the drag begins.
  if (!pointer_.dragging && dragNode && (p - pointer_.pressPosition).Length() >= dragThreshold_) {
    pointer_.dragging = true;
    // A drag is never a click; a pressed button under the finger lets go.
    clickHandlerNode_.Reset();
    if (Node* press = pressHandlerNode_.Get(); press && press != dragNode) {
      if (auto* h = HandlerOn<IPointerUpHandler>(press)) h->OnPointerUp(pointer_);
      pressHandlerNode_.Reset();
    }
    if (auto* h = HandlerOn<IBeginDragHandler>(dragNode)) h->OnBeginDrag(pointer_);
    // The first OnDrag carries the whole way from the press, so the distance spent under the
    // threshold is not lost: in two steps of (3, 4), OnBeginDrag sees (3, 4) and OnDrag then (6,
    // 8).
    pointer_.delta = p - pointer_.pressPosition;
  }
  if (pointer_.dragging) {
    if (auto* h = HandlerOn<IDragHandler>(potentialDragNode_.Get())) h->OnDrag(pointer_);
  }
}

void EventSystem::PointerUp(Vec2 p) {
  if (!pressed_) return;
  // A release somewhere new counts as a move first, so a jump past the threshold can become a drag
  // instead of a click.
  if (!(p == pointer_.position)) PointerMove(p);
  pointer_.position = p;
  if (auto* h = HandlerOn<IPointerUpHandler>(pressHandlerNode_.Get())) h->OnPointerUp(pointer_);
  if (!pointer_.dragging) {
    if (Node* clickNode = clickHandlerNode_.Get()) {
      // The release must lead to the same click node as the press; sliding off a button before
      // letting go cancels the click.
      Node* target = NodeOf(RaycastTop(GetWorld(), p));
      Node* owner = nullptr;
      FindHandler<IPointerClickHandler>(target, &owner);
      if (owner == clickNode)
        if (auto* h = HandlerOn<IPointerClickHandler>(clickNode)) h->OnPointerClick(pointer_);
    }
  } else if (auto* h = HandlerOn<IEndDragHandler>(potentialDragNode_.Get())) {
    h->OnEndDrag(pointer_);
  }
  pressed_ = false;
  pointer_.dragging = false;
  pressHandlerNode_.Reset();
  clickHandlerNode_.Reset();
  potentialDragNode_.Reset();
}

}  // namespace engine
