#include "engine/Canvas.h"

#include <algorithm>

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
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

namespace {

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

void CollectUnder(Node& node, const Mat4& parent, const Rect& parentRect, Canvas* canvas,
                  std::vector<DrawItem>& out, bool isRoot) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  const RectTransform& t = node.Transform();
  Mat4 m = isRoot ? t.LocalToWorld() : parent * t.LocalMatrix();
  // GetRect's rule, from the parent's rectangle already known.
  Rect rect;
  if (isRoot) {
    rect = t.GetRect();
  } else {
    Vec2 size = Vec2::Scale(t.anchorMax() - t.anchorMin(), parentRect.size()) + t.sizeDelta();
    rect = {-t.pivot().x * size.x, -t.pivot().y * size.y, size.x, size.y};
  }
  for (const auto& c : node.Components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (g && g->Enabled()) out.push_back({g, m, canvas, rect});
  }
  for (size_t i = 0; i < node.ChildCount(); ++i)
    CollectUnder(*node.Child(i), m, rect, canvas, out, false);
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
    CollectUnder(c->GetNode(), Mat4::Identity(), Rect{}, c, out, true);
  }
  return out;
}

const std::vector<DrawItem>& CurrentGraphics(World& world) {
  if (world.DrawListVersion() != world.SceneVersion()) {
    world.DrawListCache() = CollectGraphics(world);
    world.DrawListVersion() = world.SceneVersion();
  }
  return world.DrawListCache();
}

}  // namespace engine
