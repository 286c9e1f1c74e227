/*
 * Scrolls a content node inside a viewport: drags, the wheel and the per-frame Update work out a
 * wanted anchored position and pass it to MoveTo, which applies it through the virtual setter and
 * tells the listeners. Limits come from comparing both rectangles in viewport space, where
 * CalculateOffset gives the correction back to an edge. position_ holds what was asked for and
 * applied_ what the content then reported, so a mismatch with the node reveals an outside move.
 * During a drag Update only measures speed; afterwards the same velocity_ drives coasting and
 * spring-back.
 */
#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace engine {

namespace {

// Returns a reference so that loops over both axes can write through it.
float& Axis(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

// How far the content follows the pointer past an edge: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // Approaches viewSize but does not pass it: in a 400 high view a pull of 100 gives (1 - 1 /
  // 1.1375) * 400, about 48.
  float s = (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize;
  return overStretching < 0 ? -s : s;
}

// A critically damped spring towards target that never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below finite when the elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True once the step reaches or crosses the target from either side; a long frame then ends on
  // it at rest.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

}  // namespace

// Drag and speed belong to the old content, so they are dropped; the next SyncPosition reads the
// new node's position afresh.
void ScrollRect::SetContent(Node* content) {
  content_ = content ? content->Handle() : Ref<Node>();
  positionKnown_ = false;
  dragging_ = false;
  velocity_ = {};
}

Node* ScrollRect::Viewport() const {
  if (Node* v = viewport_.Get()) return v;
  return &GetNode();
}

void ScrollRect::SetViewport(Node* viewport) {
  viewport_ = viewport ? viewport->Handle() : Ref<Node>();
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  Node* c = Content();
  if (!c) return;
  Vec2 current = c->Transform().anchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (!(position == current)) c->Transform().SetAnchoredPosition(position);
}

// Keeps position_ while the node is still where the last move left it, even if a subclass placed
// it elsewhere than asked. Otherwise all three positions restart from the node, prevPosition_ too,
// so that a jump from outside is not measured as drag speed.
void ScrollRect::SyncPosition() {
  Node* c = Content();
  if (!c) return;
  Vec2 actual = c->Transform().anchoredPosition();
  if (positionKnown_ && actual == applied_) return;
  position_ = applied_ = prevPosition_ = actual;
  positionKnown_ = true;
}

void ScrollRect::MoveTo(Vec2 position) {
  Node* c = Content();
  if (!c) return;
  if (!horizontal_) position.x = position_.x;
  if (!vertical_) position.y = position_.y;
  Vec2 before = c->Transform().anchoredPosition();
  // Stored before the virtual call and not read back from the node, so coasting goes on from the
  // requested position.
  position_ = position;
  SetContentAnchoredPosition(position);
  if (!content_.Get()) return;  // the subclass dropped its content
  applied_ = c->Transform().anchoredPosition();
  positionKnown_ = true;
  // Listeners run last, when position_ and applied_ already agree with the move, and only if the
  // node really moved.
  if (!(applied_ == before)) onValueChanged_.Invoke(NormalizedPosition());
}

bool ScrollRect::LocalPointer(Vec2 screen, Vec2& local) const {
  return Viewport()->Transform().ScreenToLocalPoint(screen, local);
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  Rect r = Viewport()->Transform().GetRect();
  return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  Node* c = Content();
  if (!c) return ViewBounds();
  const RectTransform& view = Viewport()->Transform();
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  // Takes the box around all four corners, so a rotated or scaled content is measured by its
  // extent in viewport space.
  for (const Vec3& w : c->Transform().WorldCorners()) {
    Vec2 p = view.InverseTransformPoint(w).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  Bounds vb = ViewBounds();
  Vec2 size = hi - lo, center = (lo + hi) * 0.5f;
  Vec2 pivot = c->Transform().pivot();
  for (int a = 0; a < 2; ++a) {
    float excess = Axis(vb.size(), a) - Axis(size, a);
    if (excess > 0) {
      // Grows the box away from the pivot. With a view of 0..300, content at 200..300 and pivot 1,
      // excess is 200, the center goes from 250 to 150 and the box becomes 0..300: the top edge
      // stays put.
      Axis(center, a) -= excess * (Axis(pivot, a) - 0.5f);
      Axis(size, a) = Axis(vb.size(), a);
    }
  }
  return {center - size * 0.5f, center + size * 0.5f};
}

// ContentBounds is at least as large as the view, so an axis has a gap at one edge at most. With a
// view starting at 0 and content that would start at 20, minOffset is -20, which closes the gap.
// The 0.001 margin absorbs rounding.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movement_ == MovementType::Unrestricted || !Content()) return offset;
  Bounds vb = ViewBounds(), cb = ContentBounds();
  Vec2 min = cb.min + delta, max = cb.max + delta;
  if (horizontal_) {
    float minOffset = vb.min.x - min.x, maxOffset = vb.max.x - max.x;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical_) {
    float maxOffset = vb.max.y - max.y, minOffset = vb.min.y - min.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

Vec2 ScrollRect::NormalizedPosition() const {
  Bounds vb = ViewBounds(), cb = ContentBounds();
  Vec2 out;
  for (int a = 0; a < 2; ++a) {
    // The length that does not fit in the view. For a view of 0..100 and content from -150 to 150,
    // it is 200 and the result is 150 / 200 = 0.75; past an edge the result leaves 0..1.
    float hidden = Axis(cb.size(), a) - Axis(vb.size(), a);
    if (hidden <= 0.001f)
      Axis(out, a) = Axis(vb.min, a) > Axis(cb.min, a) + 0.001f ? 1.0f : 0.0f;
    else
      Axis(out, a) = (Axis(vb.min, a) - Axis(cb.min, a)) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  if (!Content()) return;
  SyncPosition();
  Bounds vb = ViewBounds(), cb = ContentBounds();
  Vec2 position = position_;
  for (int a = 0; a < 2; ++a) {
    float hidden = Axis(cb.size(), a) - Axis(vb.size(), a);
    // Where the content's low edge has to be for p. In a view of 0..100 with 200 hidden, p = 1
    // wants -200; content now at -150 is shifted by -50. p is not clamped.
    float wantMin = Axis(vb.min, a) - Axis(p, a) * hidden;
    Axis(position, a) += wantMin - Axis(cb.min, a);
  }
  MoveTo(position);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  SetNormalizedPosition({x, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  SetNormalizedPosition({NormalizedPosition().x, y});
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  (void)e;
  velocity_ = {};  // a touch stops the coasting
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !Content()) return;
  // Measured from the press, not the current pointer, so travel before the drag was recognized is
  // made up by the first OnDrag.
  if (!LocalPointer(e.pressPosition, pointerStart_)) return;
  // A drag starts from where the content really is.
  positionKnown_ = false;
  SyncPosition();
  contentStart_ = position_;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !IsActiveAndEnabled() || !Content()) return;
  Vec2 local;
  if (!LocalPointer(e.position, local)) return;
  // Computed from the start of the drag each time, so edge corrections do not add up and the
  // content stays matched to the pointer on the way back.
  Vec2 position = contentStart_ + (local - pointerStart_);
  Vec2 offset = CalculateOffset(position - position_);
  position += offset;
  if (movement_ == MovementType::Elastic) {
    Vec2 view = ViewBounds().size();
    // The offset has put the content on the edge; this lets it out again by the damped part of the
    // pull.
    for (int a = 0; a < 2; ++a)
      if (Axis(offset, a) != 0) Axis(position, a) -= RubberDelta(Axis(offset, a), Axis(view, a));
  }
  MoveTo(position);
}

// velocity_ is left as it is for Update to coast on.
void ScrollRect::OnEndDrag(PointerEventData& e) {
  (void)e;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e, float wheelDelta) {
  (void)e;
  if (!IsActiveAndEnabled() || !Content()) return;
  SyncPosition();
  // The wheel turned towards the user shows what comes next: lower down, or further right.
  Vec2 delta = vertical_ ? Vec2{0, -wheelDelta} : Vec2{wheelDelta, 0};
  Vec2 position = position_ + delta * scrollSensitivity_;
  // Applies to Elastic as well: the wheel stops at the edge instead of stretching past it.
  if (movement_ != MovementType::Unrestricted) position += CalculateOffset(position - position_);
  MoveTo(position);
}

void ScrollRect::Update() {
  if (!Content()) return;
  float dt = GetWorld().GetTime().unscaledDeltaTime;
  // The drag speed below divides by dt.
  if (dt <= 0) return;
  SyncPosition();
  if (dragging_) {
    if (inertia_) {
      Vec2 now = (position_ - prevPosition_) / dt;
      // Blends over several frames, about a sixth of the way at 60 frames a second, so one uneven
      // frame does not set the release speed. Holding the pointer still lets it fade.
      velocity_ = Vec2::Lerp(velocity_, now, std::min(1.0f, dt * 10));
    }
    prevPosition_ = position_;
    return;
  }
  Vec2 offset = CalculateOffset({});
  // At rest nothing is moved; this needs both values to be exactly zero, hence the snapping below.
  if (offset == Vec2{} && velocity_ == Vec2{}) {
    prevPosition_ = position_;
    return;
  }
  Vec2 position = position_;
  for (int a = 0; a < 2; ++a) {
    float& v = Axis(velocity_, a);
    if (!(a == 0 ? horizontal_ : vertical_)) {
      v = 0;
      continue;
    }
    float& p = Axis(position, a);
    float off = Axis(offset, a);
    if (movement_ == MovementType::Elastic && off != 0) {
      // The spring takes over the coasting speed in v, so content that runs past an edge slows
      // down and returns without a jerk.
      float target = p + off;
      p = SmoothDamp(p, target, v, elasticity_, dt);
      if (std::fabs(v) < 1) v = 0;
      if (std::fabs(target - p) < 0.01f) {
        p = target;
        v = 0;
      }
    } else if (inertia_) {
      // Raising to dt makes the slowdown independent of frame rate: at 0.135, a speed of 1000 is
      // 135 after one second.
      v *= std::pow(decelerationRate_, dt);
      // Decay alone would approach zero without end, and the early return above would not be
      // reached.
      if (std::fabs(v) < 1) v = 0;
      p += v * dt;
    } else {
      v = 0;
    }
  }
  // Checks the position after the step, and stops only the axis that hit its edge.
  if (movement_ == MovementType::Clamped) {
    Vec2 clamp = CalculateOffset(position - position_);
    position += clamp;
    if (clamp.x != 0) velocity_.x = 0;
    if (clamp.y != 0) velocity_.y = 0;
  }
  MoveTo(position);
  prevPosition_ = position_;
}

// Without this, enabling the view again would resume the old coasting; further drag events are
// ignored until a new drag begins.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

}  // namespace engine
