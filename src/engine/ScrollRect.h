#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace engine {

// A drag-to-scroll view: the content node moves inside the viewport node, following drags
// and the mouse wheel, coasting after a release and springing back (or stopping) at the
// edges. Children that do not take drags themselves let them reach the view.
//
// Every move of the content goes through the virtual SetContentAnchoredPosition, so a
// subclass (a recycling list) can turn positions into something else. The view remembers the
// positions it asked for and coasts on from those, so a subclass that keeps its content close
// to one place still coasts smoothly.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  // The content should be a child of the viewport; the viewport defaults to the view's node.
  Node* Content() const { return content_.Get(); }
  void SetContent(Node* content);
  Node* Viewport() const;
  void SetViewport(Node* viewport);

  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType Movement() const { return movement_; }
  void SetMovement(MovementType m) { movement_ = m; }
  // Time in seconds to spring back from past an edge.
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  // Fraction of the speed left after one second of coasting.
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float r) { decelerationRate_ = r; }
  // Reference pixels per wheel notch.
  float ScrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float px) { scrollSensitivity_ = px; }

  // Reference pixels per second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  // 0 at the left / bottom edge, 1 at the right / top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);

  // Runs with the normalized position whenever the content moved.
  int AddOnValueChanged(std::function<void(Vec2)> fn) { return onValueChanged_.Add(std::move(fn)); }
  bool RemoveOnValueChanged(int id) { return onValueChanged_.Remove(id); }

  // The one way the view moves the content (its anchored position); only enabled axes change.
  virtual void SetContentAnchoredPosition(Vec2 position);

  void OnInitializePotentialDrag(PointerEventData& e) override;
  // Subclasses that override it call this to start the drag.
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e, float wheelDelta) override;

  // How far the content must move to be back within its edges, if it moved by delta.
  Vec2 CalculateOffset(Vec2 delta) const;

 protected:
  void Update() override;
  void OnDisable() override;
  // A subclass that moved the content itself: the next move starts from where it really is.
  void ForgetPosition() { positionKnown_ = false; }

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
  };
  Bounds ViewBounds() const;
  // The content's rectangle in viewport space, grown to the viewport's size (about the
  // content's pivot) when smaller.
  Bounds ContentBounds() const;
  bool LocalPointer(Vec2 screen, Vec2& local) const;
  // Picks up moves of the content made by anyone but the view.
  void SyncPosition();
  void MoveTo(Vec2 position);

  Ref<Node> content_;
  Ref<Node> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 40;

  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 position_;  // where the view last asked the content to be
  Vec2 applied_;   // the content's anchored position right after that
  bool positionKnown_ = false;
  Vec2 prevPosition_;  // position_ at the previous frame, for the drag velocity
  Listeners<Vec2> onValueChanged_;
};

}  // namespace engine
