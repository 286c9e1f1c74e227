#pragma once

#include <array>

#include "engine/Math.h"

namespace engine {

class Node;

// Reference canvas: 720 x 1280 portrait; world units are 128 reference pixels,
// origin at the screen centre, y up.
constexpr float kReferenceWidth = 720.0f;
constexpr float kReferenceHeight = 1280.0f;
constexpr float kPixelsPerUnit = 128.0f;

// Screen = reference canvas, origin bottom-left, y up.
inline Vec2 WorldToScreen(Vec3 world) {
  return {world.x * kPixelsPerUnit + kReferenceWidth / 2,
          world.y * kPixelsPerUnit + kReferenceHeight / 2};
}
inline Vec3 ScreenToWorld(Vec2 screen, float z = 0) {
  return {(screen.x - kReferenceWidth / 2) / kPixelsPerUnit,
          (screen.y - kReferenceHeight / 2) / kPixelsPerUnit, z};
}

// Rectangle layout of a node relative to its parent's rectangle.
class RectTransform {
 public:
  explicit RectTransform(Node& node) : node_(&node) {}

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v) {
    anchorMin_ = v;
    Touch();
  }
  void SetAnchorMax(Vec2 v) {
    anchorMax_ = v;
    Touch();
  }
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Touch();
  }
  // Keeps the local position where it is, like editing the pivot in an editor does not.
  void SetPivot(Vec2 v) {
    pivot_ = v;
    Touch();
  }
  void SetAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    Touch();
  }
  void SetSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    Touch();
  }
  // Makes the rectangle this size whatever the anchors.
  void SetSize(Vec2 size);
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Anchors at the parent's corners, no offsets.
  void StretchToParent();

  // In local space, relative to the pivot.
  Rect GetRect() const;
  Vec2 Size() const { return GetRect().size(); }

  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 p);
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q) {
    localRotation_ = q;
    Touch();
  }
  Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 deg) { SetLocalRotation(Quat::Euler(deg)); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
  }

  // World (camera) space.
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Quat Rotation() const;
  void SetRotation(const Quat& world);
  Vec3 LossyScale() const;

  Mat4 LocalMatrix() const;
  Mat4 LocalToWorld() const;
  Mat4 WorldToLocal() const { return LocalToWorld().InverseAffine(); }
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().MultiplyPoint(world); }
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> WorldCorners() const;
  // The local point of the rectangle's plane seen at a screen point (reference pixels);
  // false when the plane is seen edge-on.
  bool ScreenToLocalPoint(Vec2 screen, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screen) const;
  Vec2 ScreenPosition() const { return WorldToScreen(Position()); }
  // The smallest screen box (reference pixels) holding the rectangle's four corners.
  Rect ScreenBounds() const;

  // Bumped on every change; cheap change detection for layouts and text.
  unsigned Version() const { return version_; }

 private:
  friend class Node;
  Rect ParentRect() const;
  Vec2 AnchorReference() const;
  void Touch();

  Node* node_;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0, 0};
  Vec2 sizeDelta_{100, 100};
  float localZ_ = 0;
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  unsigned version_ = 0;
};

// Solves the local point of a matrix's z=0 plane that projects (orthographically) onto a
// world point. False when the plane is edge-on.
bool ProjectToPlane(const Mat4& localToWorld, Vec2 worldXY, Vec2& local);

}  // namespace engine
