/*
 * Places a node's rectangle relative to its parent's and converts points between local, world and
 * screen space. Rectangles and matrices are not cached here: each call works them out again by
 * walking up the parents, and the walk ends at a screen canvas, whose rectangle and scale are
 * fixed. Setters end in Touch, which raises the version and tells the world that drawing changed.
 */
#include "engine/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace engine {

void RectTransform::Touch() {
  ++version_;
  // Its own extent is kept for its rectangle; those holding it change.
  node_->GetWorld().MarkDrawChanged(*node_, false);
}

Rect RectTransform::ParentRect() const {
  Node* parent = node_->Parent();
  // Without a parent the anchors have nothing to span, so the size comes from sizeDelta_ alone.
  if (!parent) return {};
  return parent->Transform().GetRect();
}

Vec2 RectTransform::AnchorReference() const {
  Rect pr = ParentRect();
  Vec2 amin = pr.min() + Vec2::Scale(anchorMin_, pr.size());
  Vec2 amax = pr.min() + Vec2::Scale(anchorMax_, pr.size());
  // The pivot picks the point between the anchors: with anchors 0 and 1 over a parent running from
  // -360 to 360, a pivot of 0.25 gives -180.
  return amin + Vec2::Scale(amax - amin, pivot_);
}

Rect RectTransform::GetRect() const {
  if (Canvas::IsScreenCanvas(*node_))
    return {-kReferenceWidth / 2, -kReferenceHeight / 2, kReferenceWidth, kReferenceHeight};
  Rect pr = ParentRect();
  // sizeDelta_ is added to the span between the anchors: for a parent 720 wide, anchors 0 and 1
  // and a delta of -40 give 680, and a pivot of 0.5 puts the left edge at -340.
  Vec2 size = Vec2::Scale(anchorMax_ - anchorMin_, pr.size()) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vec2 size) {
  Rect pr = ParentRect();
  // Solves GetRect's size formula for the delta. With the anchors apart, the size still follows
  // later changes of the parent's.
  sizeDelta_ = size - Vec2::Scale(anchorMax_ - anchorMin_, pr.size());
  Touch();
}

Vec2 RectTransform::offsetMin() const {
  return anchoredPosition_ - Vec2::Scale(sizeDelta_, pivot_);
}

Vec2 RectTransform::offsetMax() const {
  return anchoredPosition_ + Vec2::Scale(sizeDelta_, Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 v) {
  // Measured before either field changes, since offsetMin() reads both. Position takes the (1 -
  // pivot) share so that the opposite corner stays put: size 100 at position 0, pivot 0.5, moved
  // from -50 to -30 gives size 80 at position 10, and offsetMax is still 50.
  Vec2 offset = v - offsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += Vec2::Scale(offset, Vec2{1, 1} - pivot_);
  Touch();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - offsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += Vec2::Scale(offset, pivot_);
  Touch();
}

void RectTransform::StretchToParent() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  anchoredPosition_ = {0, 0};
  Touch();
}

Vec3 RectTransform::LocalPosition() const {
  if (Canvas::IsScreenCanvas(*node_)) return {};
  Vec2 p = AnchorReference() + anchoredPosition_;
  return {p.x, p.y, localZ_};
}

void RectTransform::SetLocalPosition(Vec3 p) {
  anchoredPosition_ = p.xy() - AnchorReference();
  localZ_ = p.z;
  Touch();
}

Mat4 RectTransform::LocalMatrix() const {
  return Mat4::TRS(LocalPosition(), localRotation_, localScale_);
}

Mat4 RectTransform::LocalToWorld() const {
  // A screen canvas maps reference pixels to world units, whatever its ancestors.
  if (Canvas::IsScreenCanvas(*node_)) {
    float s = 1.0f / kPixelsPerUnit;
    return Mat4::Scale({s, s, s});
  }
  Mat4 local = LocalMatrix();
  Node* parent = node_->Parent();
  return parent ? parent->Transform().LocalToWorld() * local : local;
}

Vec3 RectTransform::Position() const {
  return LocalToWorld().MultiplyPoint({0, 0, 0});
}

void RectTransform::SetPosition(Vec3 world) {
  Node* parent = node_->Parent();
  Vec3 local = parent ? parent->Transform().InverseTransformPoint(world) : world;
  SetLocalPosition(local);
}

Quat RectTransform::Rotation() const {
  Quat q = localRotation_;
  for (Node* p = node_->Parent(); p; p = p->Parent()) {
    // Ends where LocalToWorld does: a screen canvas contributes scale only, no rotation.
    if (Canvas::IsScreenCanvas(*p)) break;
    q = p->Transform().localRotation_ * q;
  }
  return q;
}

void RectTransform::SetRotation(const Quat& world) {
  Node* parent = node_->Parent();
  Quat parentRot = parent ? parent->Transform().Rotation() : Quat::Identity();
  // World rotation is parent * local, so the parent's inverse goes on the left; normalizing takes
  // out rounding drift.
  SetLocalRotation((parentRot.Inverse() * world).Normalized());
}

Vec3 RectTransform::LossyScale() const {
  Mat4 m = LocalToWorld();
  // Column lengths carry no sign, so a mirrored axis scaled by -2 reports 2.
  return {Vec3{m.at(0, 0), m.at(1, 0), m.at(2, 0)}.Length(),
          Vec3{m.at(0, 1), m.at(1, 1), m.at(2, 1)}.Length(),
          Vec3{m.at(0, 2), m.at(1, 2), m.at(2, 2)}.Length()};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  Rect r = GetRect();
  Mat4 m = LocalToWorld();
  return {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.y + r.height, 0}),
          m.MultiplyPoint({r.x + r.width, r.y + r.height, 0}),
          m.MultiplyPoint({r.x + r.width, r.y, 0})};
}

bool ProjectToPlane(const Mat4& m, Vec2 worldXY, Vec2& local) {
  // world.xy = A * local.xy + t, with A the x/y rows of the first two columns.
  float a = m.at(0, 0), b = m.at(0, 1), c = m.at(1, 0), d = m.at(1, 1);
  float det = a * d - b * c;
  // The determinant also vanishes when an axis is scaled to zero. local is then left as it was, so
  // callers must check the result before using it.
  if (std::fabs(det) < 1e-12f) return false;
  float px = worldXY.x - m.at(0, 3), py = worldXY.y - m.at(1, 3);
  local = {(d * px - b * py) / det, (-c * px + a * py) / det};
  return true;
}

bool RectTransform::ScreenToLocalPoint(Vec2 screen, Vec2& local) const {
  return ProjectToPlane(LocalToWorld(), ScreenToWorld(screen).xy(), local);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  return ScreenToLocalPoint(screen, local) && GetRect().Contains(local);
}

Rect RectTransform::ScreenBounds() const {
  std::array<Vec3, 4> corners = WorldCorners();
  Vec2 lo = WorldToScreen(corners[0]), hi = lo;
  for (const Vec3& c : corners) {
    Vec2 p = WorldToScreen(c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
