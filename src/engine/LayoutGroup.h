#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

// Places the active children of its node. Children are anchored at the group's top-left
// corner and positioned there. A Layout-phase frame hook lays the group out before drawing
// whenever it is dirty: after it is enabled, after SetDirty or a setter, or when the
// children (added, removed, activated, resized) or the group's own size changed since the
// last layout.
class LayoutGroup : public Component {
 public:
  const Padding& GetPadding() const { return padding_; }
  void SetPadding(Padding p) {
    padding_ = p;
    SetDirty();
  }
  TextAnchor ChildAlignment() const { return alignment_; }
  void SetChildAlignment(TextAnchor a) {
    alignment_ = a;
    SetDirty();
  }
  // Resize the group's own height to fit its children (its pivot stays put).
  bool FitHeightToChildren() const { return fitHeight_; }
  void SetFitHeightToChildren(bool on) {
    fitHeight_ = on;
    SetDirty();
  }

  void SetDirty() { dirty_ = true; }
  // Dirty by flag or because the children or the group's size changed.
  bool NeedsLayout() const;
  // Lays the children out now.
  void LayOut();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void Arrange(const std::vector<Node*>& children) = 0;

  // The children that take part: active and not about to be destroyed.
  std::vector<Node*> LayoutChildren() const;
  // Puts a child's rectangle at (x, y) from the group's top-left corner (y grows downward),
  // with the given size.
  void PlaceChild(Node& child, Vec2 offset, Vec2 size) const;
  // Changes the group's own height, keeping its width and pivot.
  void SetOwnHeight(float height);
  // Where a block of this extent starts along an axis, given padding and alignment.
  float StartOffset(int axis, float required) const;
  float AlignmentOnAxis(int axis) const;

 private:
  struct Entry {
    const Node* node;
    bool active;
    Vec2 size;
    Vec2 pivot;
    bool operator==(const Entry&) const = default;
  };
  std::vector<Entry> Signature() const;

  Padding padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool fitHeight_ = false;
  bool dirty_ = true;
  std::vector<Entry> laidOut_;
  int hookId_ = 0;
};

// Children stacked top to bottom with spacing; each keeps its height.
class VerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float s) {
    spacing_ = s;
    SetDirty();
  }
  // The group sets each child's width: the inner width with force-expand, otherwise the
  // child's own width limited to the inner width.
  bool ChildControlWidth() const { return controlWidth_; }
  void SetChildControlWidth(bool on) {
    controlWidth_ = on;
    SetDirty();
  }
  bool ChildForceExpandWidth() const { return forceExpandWidth_; }
  void SetChildForceExpandWidth(bool on) {
    forceExpandWidth_ = on;
    SetDirty();
  }

 protected:
  void Arrange(const std::vector<Node*>& children) override;

 private:
  float spacing_ = 0;
  bool controlWidth_ = false;
  bool forceExpandWidth_ = true;
};

// Children in cells of one size, row by row from the upper-left corner.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount };

  Vec2 CellSize() const { return cellSize_; }
  void SetCellSize(Vec2 s) {
    cellSize_ = s;
    SetDirty();
  }
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 s) {
    spacing_ = s;
    SetDirty();
  }
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint c) {
    constraint_ = c;
    SetDirty();
  }
  // Columns with FixedColumnCount.
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int n) {
    constraintCount_ = n < 1 ? 1 : n;
    SetDirty();
  }
  // Columns the current layout uses (as many as fit the width when flexible).
  int ColumnCount() const;

 protected:
  void Arrange(const std::vector<Node*>& children) override;

 private:
  Vec2 cellSize_{100, 100};
  Vec2 spacing_{0, 0};
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
