#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"

namespace engine {

class Sprite;

struct Vertex {
  Vec2 position;  // local space of the graphic's node
  Vec2 uv;        // texture space, v down
  Color color;
};

// Triangles sharing one texture (none = flat colour).
// One piece of a picture copied unscaled: its pixels in a page and where they land, in whole
// pixels from the first piece's place.
struct PlacedPiece {
  Sprite* page = nullptr;
  int sx = 0, sy = 0, w = 0, h = 0, dx = 0, dy = 0;
  bool operator==(const PlacedPiece&) const = default;
};

struct Batch {
  Sprite* texture = nullptr;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
};

// Something drawn on a canvas: its colour, whether touches hit it, and its triangles.
class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  virtual void SetColor(Color c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  // Triangles in local space; appended to out.
  virtual void Populate(std::vector<Batch>& out) = 0;
  // The same picture without any cached shortcut (the reference drawing).
  virtual void PopulatePlain(std::vector<Batch>& out) { Populate(out); }
  // Whether the last Populate gave a cached picture that matches PopulatePlain only when
  // copied pixel for pixel.
  virtual bool PopulatedShortcut() const { return false; }
  // The plain pieces put together in one picture at their places, kept while they stay;
  // null when the graphic keeps none or the pieces overlap.
  virtual Sprite* PlacedPicture(const std::vector<PlacedPiece>& pieces) {
    (void)pieces;
    return nullptr;
  }
  virtual bool KeepsPlacedPictures() const { return false; }
  // A local box every triangle lies in, given the node's rectangle, so a graphic off the
  // canvas can be skipped; false when it is not known without building the triangles.
  virtual bool DrawBounds(const Rect& nodeRect, Rect& out) {
    out = nodeRect;
    return true;
  }

 protected:
  Color color_{1, 1, 1, 1};
  bool raycastTarget_ = true;
};

}  // namespace engine
