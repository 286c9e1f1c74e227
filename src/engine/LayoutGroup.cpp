/*
 * Arranges a node's children as a column or a grid, redoing the work only when something that
 * affects the result has changed. While enabled, a Layout-phase frame hook compares a fresh
 * signature of sizes, pivots and active flags with the one stored after the last layout, and runs
 * Arrange on a mismatch or a set dirty flag. Each Arrange measures its block, optionally resizes
 * the group's height, and only then asks for start offsets and places the children.
 */
#include "engine/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace engine {

void LayoutGroup::OnEnable() {
  SetDirty();
  // Zero means no hook is registered, so enabling twice in a row does not add a second one.
  if (hookId_ == 0)
    hookId_ = GetWorld().AddFrameHook(FramePhase::Layout, [this] {
      if (NeedsLayout()) LayOut();
    });
}

void LayoutGroup::OnDisable() {
  if (hookId_ != 0) GetWorld().RemoveFrameHook(hookId_);
  hookId_ = 0;
}

std::vector<Node*> LayoutGroup::LayoutChildren() const {
  std::vector<Node*> out;
  Node& self = GetNode();
  for (size_t i = 0; i < self.ChildCount(); ++i) {
    Node* c = self.Child(i);
    if (c->ActiveSelf() && !c->IsDestroyPending()) out.push_back(c);
  }
  return out;
}

// Only what changes a layout's result: which children take part, their sizes and pivots, and
// the group's own size. Positions are left out, so moving the group (scrolling) or a child
// (a tween) does not re-run the layout.
std::vector<LayoutGroup::Entry> LayoutGroup::Signature() const {
  std::vector<Entry> sig;
  Node& self = GetNode();
  sig.push_back({&self, true, self.Transform().Size(), self.Transform().pivot()});
  for (size_t i = 0; i < self.ChildCount(); ++i) {
    const Node* c = self.Child(i);
    sig.push_back({c, c->ActiveSelf() && !c->IsDestroyPending(), c->Transform().Size(),
                   c->Transform().pivot()});
  }
  return sig;
}

bool LayoutGroup::NeedsLayout() const {
  return dirty_ || Signature() != laidOut_;
}

void LayoutGroup::LayOut() {
  Arrange(LayoutChildren());
  // Taken after Arrange, which may itself resize children and the group; an earlier signature
  // would differ on the next frame and force another layout.
  laidOut_ = Signature();
  dirty_ = false;
}

void LayoutGroup::PlaceChild(Node& child, Vec2 offset, Vec2 size) const {
  RectTransform& t = child.Transform();
  t.SetAnchors({0, 1}, {0, 1});
  t.SetSizeDelta(size);
  Vec2 p = t.pivot();
  // Offsets grow downward but anchored positions grow upward, hence the negated y. Size 100x40
  // with pivot (0.5, 0.5) at offset (10, 20) gives (60, -40).
  t.SetAnchoredPosition({offset.x + size.x * p.x, -offset.y - size.y * (1 - p.y)});
}

void LayoutGroup::SetOwnHeight(float height) {
  RectTransform& t = Transform();
  t.SetSize({t.Size().x, height});
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // Reads the enum as row * 3 + column, so this depends on the order of its values: 5 gives 1.0
  // across and 0.5 down.
  int a = static_cast<int>(alignment_);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
  Vec2 size = Transform().Size();
  float available = axis == 0 ? size.x : size.y;
  float pad = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
  // Negative when the block is larger than the space, so centred content then overflows on both
  // sides.
  float surplus = available - (required + pad);
  return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void VerticalLayoutGroup::Arrange(const std::vector<Node*>& children) {
  float innerWidth = std::max(0.0f, Transform().Size().x - GetPadding().Horizontal());
  std::vector<Vec2> sizes;
  float total = 0;
  for (Node* c : children) {
    Vec2 s = c->Transform().Size();
    if (controlWidth_) s.x = forceExpandWidth_ ? innerWidth : std::min(s.x, innerWidth);
    sizes.push_back(s);
    total += s.y;
  }
  if (!children.empty()) total += spacing_ * static_cast<float>(children.size() - 1);
  // Must come before StartOffset, which reads the group's current height.
  if (FitHeightToChildren()) SetOwnHeight(total + GetPadding().Vertical());

  float y = StartOffset(1, total);
  for (size_t i = 0; i < children.size(); ++i) {
    PlaceChild(*children[i], {StartOffset(0, sizes[i].x), y}, sizes[i]);
    y += sizes[i].y + spacing_;
  }
}

int GridLayoutGroup::ColumnCount() const {
  if (constraint_ == Constraint::FixedColumnCount) return constraintCount_;
  float pitch = cellSize_.x + spacing_.x;
  // Guards the division below against a zero pitch.
  if (pitch <= 0) return 1;
  float inner = Transform().Size().x - GetPadding().Horizontal();
  // The last column needs no spacing after it.
  return std::max(1, static_cast<int>(std::floor((inner + spacing_.x + 0.001f) / pitch)));
}

void GridLayoutGroup::Arrange(const std::vector<Node*>& children) {
  int n = static_cast<int>(children.size());
  int columns = ColumnCount();
  // Fewer children than columns narrow the block, so alignment applies to the cells in use.
  int usedColumns = std::clamp(columns, 1, std::max(n, 1));
  // Rounds up: 7 children in 3 columns make 3 rows, and no children make 0.
  int rows = (n + columns - 1) / columns;
  Vec2 required{
      static_cast<float>(usedColumns) * cellSize_.x +
          static_cast<float>(usedColumns - 1) * spacing_.x,
      rows > 0 ? static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y
               : 0.0f};
  if (FitHeightToChildren()) SetOwnHeight(required.y + GetPadding().Vertical());

  Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    Vec2 cell{static_cast<float>(i % columns) * (cellSize_.x + spacing_.x),
              static_cast<float>(i / columns) * (cellSize_.y + spacing_.y)};
    PlaceChild(*children[static_cast<size_t>(i)], start + cell, cellSize_);
  }
}

}  // namespace engine
