#pragma once

#include <vector>

#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace engine {

class World;

// A screen canvas (a node with a Canvas and no Canvas above it) shows the 720 x 1280
// reference canvas letterboxed in the window; higher sorting orders draw on top.
class Canvas : public Component {
 public:
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  Ref<Node> Camera() const { return camera_; }
  void SetCamera(Ref<Node> camera) { camera_ = camera; }
  static bool IsScreenCanvas(const Node& node);

 protected:
  bool IsCanvas() const override { return true; }

 private:
  int sortingOrder_ = 0;
  Ref<Node> camera_;
};

// What a subtree draws, in its top node's own space, kept while nothing under the node
// changes: whole subtrees off the output are skipped without visiting them.
struct DrawExtent {
  unsigned epoch = 0;  // the world's extent epoch it was worked out in
  bool stale = true;
  bool known = false;  // every triangle under the node lies in bounds
  bool empty = true;   // nothing under the node draws
  Rect rect;           // the node's rectangle it was worked out for
  Rect bounds;
  // With many children: their boxes in this node's space by lower edge, so a visible
  // strip is found without looking at each; children without a box are always visited.
  struct ChildBox {
    float x0, y0, x1, y1;
    unsigned index;
  };
  std::vector<ChildBox> byBottom;
  std::vector<unsigned> unboxed;
  float tallest = 0;
  // Where the node's subtree sits in the shared draw list (CurrentGraphics) of the build
  // numbered `listBuild`, and what it was collected under, so a move redoes only its part.
  unsigned listBuild = 0;
  unsigned listFirst = 0, listEnd = 0;
  Canvas* listCanvas = nullptr;
  bool listClipped = false;
  Rect listClip;
};

struct DrawItem {
  Graphic* graphic;
  Mat4 localToWorld;
  Canvas* canvas;
  Rect rect;  // the node's rectangle in its local space, as RectTransform::GetRect gives it
  // Screen rectangle it is clipped to (RectMask), when clipped.
  bool clipped = false;
  Rect clip;
  bool ClipsOut(Vec2 screen) const { return clipped && !clip.Contains(screen); }
};

// Every active graphic of the world, back to front: canvases by sorting order (ties in
// hierarchy order), then hierarchy order within each.
std::vector<DrawItem> CollectGraphics(World& world);
// The same list, built once per change of the scene: drawing and every hit test in between
// share it.
const std::vector<DrawItem>& CurrentGraphics(World& world);
// The list CollectGraphics gives, less whole subtrees whose drawing lies outside screen (a
// box in screen points); same order.
std::vector<DrawItem> CollectVisibleGraphics(World& world, const Rect& screen);
std::vector<Canvas*> CollectScreenCanvases(World& world);
// The active graphics of one screen canvas, back to front.
std::vector<DrawItem> CollectGraphics(Canvas& canvas);

}  // namespace engine
