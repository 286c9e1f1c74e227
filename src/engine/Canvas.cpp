#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/RectMask.h"
#include "engine/World.h"

namespace engine {

bool Canvas::IsScreenCanvas(const Node& node) {
  if (!node.HasCanvas()) return false;
  for (const Node* p = node.Parent(); p; p = p->Parent())
    if (p->HasCanvas()) return false;
  return true;
}

void Canvas::SetSortingOrder(int order) {
  if (sortingOrder_ == order) return;
  sortingOrder_ = order;
  GetWorld().MarkSceneChanged();
}

void Batch::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  int base = static_cast<int>(vertices.size());
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
  vertices.push_back(d);
  // Two triangles share the diagonal from a to c, so the corners must be given in order around the
  // quad. A second quad has base 4 and adds 4, 5, 6, 4, 6, 7.
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

namespace {

// The search ends at the first canvas on the way down. A nested canvas is not listed itself; its
// graphics are collected with the outer canvas.
void FindCanvases(Node& node, std::vector<Canvas*>& out) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  if (node.HasCanvas()) {
    if (auto* c = node.GetComponent<Canvas>()) {
      out.push_back(c);
      return;
    }
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) FindCanvases(*node.Child(i), out);
}

// The bounding box of a rectangle's four corners, each taken into another space by `to`.
template <class To>
Rect CornerBounds(const Rect& r, To to) {
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 p : {r.min(), r.max(), Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y}}) {
    Vec2 s = to(p);
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The screen bounding box of a local rectangle under matrix m.
Rect ScreenBounds(const Rect& r, const Mat4& m) {
  return CornerBounds(r, [&m](Vec2 p) { return WorldToScreen(m.MultiplyPoint({p.x, p.y, 0})); });
}

// Rectangles that do not meet give a size of zero, never a negative one: the spans 0..10 and
// 20..30 give x 20 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A child's rectangle by GetRect's rule, from its parent's rectangle already known.
Rect ChildRect(const RectTransform& t, const Rect& parentRect) {
  Vec2 size = Vec2::Scale(t.anchorMax() - t.anchorMin(), parentRect.size()) + t.sizeDelta();
  return {-t.pivot().x * size.x, -t.pivot().y * size.y, size.x, size.y};
}

// A node's own graphics; a mask on it narrows the clip its subtree is drawn under.
void CollectOwn(Node& node, const Mat4& m, const Rect& rect, Canvas* canvas,
                std::vector<DrawItem>& out, bool& clipped, Rect& clip) {
  if (auto* mask = node.GetComponent<RectMask>(); mask && mask->Enabled()) {
    Rect own = ScreenBounds(rect, m);
    clip = clipped ? Intersect(clip, own) : own;
    clipped = true;
  }
  for (const auto& c : node.Components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g && g->Enabled()) out.push_back({g, m, canvas, rect, clipped, clip});
  }
}

// build: when not 0, each node notes where its subtree's items lie (see DrawExtent), out
// starting at item `base` of the list.
void CollectUnder(Node& node, const Mat4& parent, const Rect& parentRect, Canvas* canvas,
                  std::vector<DrawItem>& out, bool isRoot, bool clipped, Rect clip,
                  unsigned build = 0, unsigned base = 0) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  const RectTransform& t = node.Transform();
  Mat4 m = isRoot ? t.LocalToWorld() : parent * t.LocalMatrix();
  Rect rect = isRoot ? t.GetRect() : ChildRect(t, parentRect);
  DrawExtent* slot = nullptr;
  if (build) {
    slot = &node.Extent();
    slot->listBuild = build;
    slot->listFirst = base + static_cast<unsigned>(out.size());
    slot->listCanvas = canvas;
    slot->listClipped = clipped;
    slot->listClip = clip;
  }
  CollectOwn(node, m, rect, canvas, out, clipped, clip);
  for (size_t i = 0; i < node.ChildCount(); ++i)
    CollectUnder(*node.Child(i), m, rect, canvas, out, false, clipped, clip, build, base);
  if (slot) slot->listEnd = base + static_cast<unsigned>(out.size());
}

// The moved node's part of the list collected again in place; false when the list must be
// built whole (the part's graphics are not the ones it holds).
bool RecollectMoved(Node& node, std::vector<DrawItem>& list, unsigned build) {
  if (!node.ActiveInHierarchy() || !node.HasExtent()) return true;  // nothing of it is listed
  const DrawExtent& extent = node.Extent();
  // Under an inactive node when the list was built, or not under a canvas: not listed.
  if (extent.listBuild != build || extent.listFirst == extent.listEnd) return true;
  // Copied: collecting again writes the subtree's notes anew.
  const unsigned first = extent.listFirst, end = extent.listEnd;
  Canvas* canvas = extent.listCanvas;
  const bool clipped = extent.listClipped;
  const Rect clip = extent.listClip;
  if (end > list.size()) return false;
  std::vector<DrawItem> part;
  part.reserve(end - first);
  const bool isRoot = Canvas::IsScreenCanvas(node);
  Node* parent = node.Parent();
  if (!isRoot && !parent) return false;
  const Mat4 parentMatrix = isRoot ? Mat4::Identity() : parent->Transform().LocalToWorld();
  const Rect parentRect = isRoot ? Rect{} : parent->Transform().GetRect();
  CollectUnder(node, parentMatrix, parentRect, canvas, part, isRoot, clipped, clip, build, first);
  if (part.size() != end - first) return false;
  for (size_t i = 0; i < part.size(); ++i) {
    if (part[i].graphic != list[first + i].graphic) return false;
    list[first + i] = part[i];
  }
  return true;
}

// A local matrix that keeps the z = 0 plane at z = 0: a box there stays a box in the
// parent's plane (turns about x or y, or a z offset, leave it unknown).
bool KeepsPlane(const Mat4& m) {
  return m.at(2, 0) == 0 && m.at(2, 1) == 0 && m.at(2, 3) == 0;
}

// The box in the parent's space of a local box under the child's local matrix.
Rect LocalBounds(const Rect& r, const Mat4& local) {
  return CornerBounds(r, [&local](Vec2 p) { return local.MultiplyPoint({p.x, p.y, 0}).xy(); });
}

Rect Union(const Rect& a, const Rect& b) {
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
         b.y <= a.y + a.height;
}

constexpr size_t kIndexedChildren = 16;

const DrawExtent& EnsureExtent(Node& node, const Rect& rect, unsigned epoch) {
  DrawExtent& e = node.Extent();
  if (!e.stale && e.epoch == epoch && e.rect == rect) return e;
  e.known = true;
  e.empty = true;
  e.bounds = {};
  e.byBottom.clear();
  e.unboxed.clear();
  e.tallest = 0;
  auto add = [&e](const Rect& r) {
    e.bounds = e.empty ? r : Union(e.bounds, r);
    e.empty = false;
  };
  for (const auto& c : node.Components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->Enabled()) continue;
    Rect r;
    if (g->DrawBounds(rect, r))
      add(r);
    else
      e.known = false;
  }
  const bool indexed = node.ChildCount() >= kIndexedChildren;
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    Node& child = *node.Child(i);
    if (!child.ActiveSelf() || child.IsDestroyed()) continue;
    const RectTransform& t = child.Transform();
    const DrawExtent& ce = EnsureExtent(child, ChildRect(t, rect), epoch);
    Mat4 local = t.LocalMatrix();
    if (!ce.known || !KeepsPlane(local)) {
      e.known = false;
      if (indexed) e.unboxed.push_back(static_cast<unsigned>(i));
      continue;
    }
    if (ce.empty) continue;
    Rect box = LocalBounds(ce.bounds, local);
    add(box);
    if (indexed) {
      e.byBottom.push_back(
          {box.x, box.y, box.x + box.width, box.y + box.height, static_cast<unsigned>(i)});
      e.tallest = std::max(e.tallest, box.height);
    }
  }
  std::sort(
      e.byBottom.begin(), e.byBottom.end(),
      [](const DrawExtent::ChildBox& a, const DrawExtent::ChildBox& b) { return a.y0 < b.y0; });
  e.epoch = epoch;
  e.stale = false;
  e.rect = rect;
  return e;
}

// The children of a node with an index that may show within screen, in order; false when the
// node's map to the screen cannot be undone (then every child is visited).
bool ChildrenInView(const DrawExtent& e, const Mat4& m, const Rect& screen,
                    std::vector<unsigned>& out) {
  // Screen point of local (x, y, 0): s = A (x, y) + t.
  Vec2 o = WorldToScreen(m.MultiplyPoint({0, 0, 0}));
  Vec2 ex = WorldToScreen(m.MultiplyPoint({1, 0, 0})) - o;
  Vec2 ey = WorldToScreen(m.MultiplyPoint({0, 1, 0})) - o;
  float det = ex.x * ey.y - ey.x * ex.y;
  if (!(std::fabs(det) > 1e-12f)) return false;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 s : {screen.min(), screen.max(), Vec2{screen.x, screen.y + screen.height},
                 Vec2{screen.x + screen.width, screen.y}}) {
    Vec2 d = s - o;
    float lx = (d.x * ey.y - ey.x * d.y) / det, ly = (ex.x * d.y - d.x * ex.y) / det;
    x0 = std::min(x0, lx);
    x1 = std::max(x1, lx);
    y0 = std::min(y0, ly);
    y1 = std::max(y1, ly);
  }
  // A little slack for rounding in the inverse.
  const float slack = 1e-3f * (1 + std::max(x1 - x0, y1 - y0));
  x0 -= slack, y0 -= slack, x1 += slack, y1 += slack;
  auto first = std::lower_bound(e.byBottom.begin(), e.byBottom.end(), y0 - e.tallest,
                                [](const DrawExtent::ChildBox& c, float v) { return c.y0 < v; });
  out.clear();
  for (auto it = first; it != e.byBottom.end() && it->y0 <= y1; ++it)
    if (it->y1 >= y0 && it->x1 >= x0 && it->x0 <= x1) out.push_back(it->index);
  out.insert(out.end(), e.unboxed.begin(), e.unboxed.end());
  std::sort(out.begin(), out.end());
  return true;
}

void CollectVisibleUnder(Node& node, const Mat4& parent, const Rect& parentRect, Canvas* canvas,
                         std::vector<DrawItem>& out, bool isRoot, bool clipped, Rect clip,
                         const Rect& screen, unsigned epoch) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  const RectTransform& t = node.Transform();
  Mat4 m = isRoot ? t.LocalToWorld() : parent * t.LocalMatrix();
  Rect rect = isRoot ? t.GetRect() : ChildRect(t, parentRect);
  const DrawExtent& e = EnsureExtent(node, rect, epoch);
  if (e.known && (e.empty || !Overlaps(ScreenBounds(e.bounds, m), screen))) return;
  CollectOwn(node, m, rect, canvas, out, clipped, clip);
  std::vector<unsigned> some;
  if (node.ChildCount() >= kIndexedChildren && ChildrenInView(e, m, screen, some)) {
    for (unsigned i : some)
      CollectVisibleUnder(*node.Child(i), m, rect, canvas, out, false, clipped, clip, screen,
                          epoch);
    return;
  }
  for (size_t i = 0; i < node.ChildCount(); ++i)
    CollectVisibleUnder(*node.Child(i), m, rect, canvas, out, false, clipped, clip, screen, epoch);
}

}  // namespace

std::vector<DrawItem> CollectVisibleGraphics(World& world, const Rect& screen) {
  std::vector<DrawItem> out;
  for (Canvas* c : CollectScreenCanvases(world)) {
    if (!c->GetNode().ActiveInHierarchy()) continue;
    CollectVisibleUnder(c->GetNode(), Mat4::Identity(), Rect{}, c, out, true, false, {}, screen,
                        world.ExtentEpoch());
  }
  return out;
}

std::vector<Canvas*> CollectScreenCanvases(World& world) {
  std::vector<Canvas*> canvases;
  for (Node* root : world.RootNodes()) FindCanvases(*root, canvases);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  return canvases;
}

std::vector<DrawItem> CollectGraphics(World& world) {
  std::vector<DrawItem> out;
  for (Canvas* c : CollectScreenCanvases(world)) {
    if (!c->GetNode().ActiveInHierarchy()) continue;
    CollectUnder(c->GetNode(), Mat4::Identity(), Rect{}, c, out, true, false, {});
  }
  return out;
}

const std::vector<DrawItem>& CurrentGraphics(World& world) {
  if (world.DrawListVersion() == world.SceneVersion()) return world.DrawListCache();
  std::vector<DrawItem>& list = world.DrawListCache();
  bool whole = true;
  // Only moves since the last build (a drag, a tween): their parts are collected again.
  if (const std::vector<Node*>* moved = world.MovedSinceBuild(); moved && world.DrawListBuild()) {
    whole = false;
    for (Node* node : *moved)
      if (!RecollectMoved(*node, list, world.DrawListBuild())) {
        whole = true;
        break;
      }
    world.ClearMoved();
  }
  if (whole) {
    const unsigned build = world.NextDrawListBuild();
    list.clear();
    for (Canvas* c : CollectScreenCanvases(world)) {
      if (!c->GetNode().ActiveInHierarchy()) continue;
      CollectUnder(c->GetNode(), Mat4::Identity(), Rect{}, c, list, true, false, {}, build);
    }
  }
  world.DrawListVersion() = world.SceneVersion();
  return list;
}

std::vector<DrawItem> CollectGraphics(Canvas& canvas) {
  std::vector<DrawItem> out;
  if (canvas.GetNode().ActiveInHierarchy())
    CollectUnder(canvas.GetNode(), Mat4::Identity(), Rect{}, &canvas, out, true, false, {});
  return out;
}

}  // namespace engine
