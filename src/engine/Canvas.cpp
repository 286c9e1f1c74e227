/*
 * Builds the back-to-front list of graphics. FindCanvases picks the topmost canvas of each branch,
 * the canvases are sorted by their order, and CollectUnder walks each subtree, handing the matrix,
 * rectangle and mask clip down from parent to child. CurrentGraphics keeps the list until the
 * world's scene version changes, so a change that affects the list has to mark the scene as
 * changed, as SetSortingOrder does.
 */
#include "engine/Canvas.h"

#include <algorithm>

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

// The screen bounding box of a local rectangle under matrix m.
Rect ScreenBounds(const Rect& r, const Mat4& m) {
  // All four corners are mapped because under a rotation any of them can be the outermost.
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 p : {r.min(), r.max(), Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y}}) {
    Vec2 s = WorldToScreen(m.MultiplyPoint({p.x, p.y, 0}));
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Rectangles that do not meet give a size of zero, never a negative one: the spans 0..10 and
// 20..30 give x 20 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The clip is passed by value, so a mask limits its own node and the nodes below it but not its
// siblings.
void CollectUnder(Node& node, const Mat4& parent, const Rect& parentRect, Canvas* canvas,
                  std::vector<DrawItem>& out, bool isRoot, bool clipped, Rect clip) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  const RectTransform& t = node.Transform();
  Mat4 m = isRoot ? t.LocalToWorld() : parent * t.LocalMatrix();
  // GetRect's rule, from the parent's rectangle already known.
  Rect rect;
  if (isRoot) {
    rect = t.GetRect();
  } else {
    // Anchors from 0 to 1 in a parent 720 wide with a sizeDelta of -40 give a width of 680; a
    // pivot of 0.5 then puts the left edge at -340.
    Vec2 size = Vec2::Scale(t.anchorMax() - t.anchorMin(), parentRect.size()) + t.sizeDelta();
    rect = {-t.pivot().x * size.x, -t.pivot().y * size.y, size.x, size.y};
  }
  if (auto* mask = node.GetComponent<RectMask>(); mask && mask->Enabled()) {
    Rect own = ScreenBounds(rect, m);
    // The first mask sets the clip and each nested one can only narrow it.
    clip = clipped ? Intersect(clip, own) : own;
    clipped = true;
  }
  // A node's own graphics are added before its children's, so children draw over their parent.
  for (const auto& c : node.Components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g && g->Enabled()) out.push_back({g, m, canvas, rect, clipped, clip});
  }
  for (size_t i = 0; i < node.ChildCount(); ++i)
    CollectUnder(*node.Child(i), m, rect, canvas, out, false, clipped, clip);
}

}  // namespace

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

// The reference points into the world's cache, which the next rebuild overwrites, so it must not
// be kept across scene changes.
const std::vector<DrawItem>& CurrentGraphics(World& world) {
  if (world.DrawListVersion() != world.SceneVersion()) {
    world.DrawListCache() = CollectGraphics(world);
    world.DrawListVersion() = world.SceneVersion();
  }
  return world.DrawListCache();
}

std::vector<DrawItem> CollectGraphics(Canvas& canvas) {
  std::vector<DrawItem> out;
  if (canvas.GetNode().ActiveInHierarchy())
    CollectUnder(canvas.GetNode(), Mat4::Identity(), Rect{}, &canvas, out, true, false, {});
  return out;
}

}  // namespace engine
