#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Graphic.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

class World;

// Draws the world's canvases. Headless: SDL's software renderer into a 720 x 1280 surface,
// no display needed. Windowed: the reference canvas letterboxed into the window.
class Renderer {
 public:
  static std::unique_ptr<Renderer> CreateHeadless(int width = 720, int height = 1280);
  static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window, bool vsync);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void Render(World& world);
  // Draws the world without showing it: what its first frame would upload, lay out and
  // stretch is made now.
  void Prepare(World& world);
  // The pixels drawn last, as an RGBA picture of the output size.
  std::shared_ptr<Sprite> Capture();
  bool SavePng(const std::string& path);

  SDL_Renderer* Sdl() const { return renderer_; }
  Vec2 OutputSize() const;
  // Window pixels (y down) to reference-canvas screen points (y up), and back.
  Vec2 WindowToScreen(Vec2 windowPixel) const;
  Vec2 ScreenToWindow(Vec2 screen) const;
  void SetVSync(bool on);
  long DrawCalls() const { return drawCalls_; }
  // Off: every triangle through blended geometry, nothing culled (the reference the fast
  // paths are checked against).
  void SetFastPaths(bool on) { fastPaths_ = on; }

 private:
  // One frame's drawing, step by step (Renderer.cpp).
  struct Pass;
  Renderer() = default;
  void UpdateViewport();
  void Run(World& world, bool present);
  bool CopiesExactly(const std::vector<Batch>& batches, const Mat4& m) const;
  // Swaps the plain batches for one kept picture of their pieces in window pixels, when SDL
  // would copy every piece unscaled; false (batches untouched) otherwise.
  bool PlacePieces(Graphic& graphic, std::vector<Batch>& batches, const Mat4& m) const;
  SDL_Texture* ScaledCopy(Sprite& sprite, SDL_Texture* texture, int width, int height);
  SDL_Renderer* renderer_ = nullptr;
  // Lives as long as this renderer: pictures tell by it that their texture went with it, even
  // when a later renderer gets the same address.
  std::shared_ptr<const void> life_ = std::make_shared<int>(0);
  SurfacePtr target_;  // headless only
  float scale_ = 1;
  Vec2 offset_;
  Vec2 output_;
  long drawCalls_ = 0;
  bool fastPaths_ = true;
  // Flat turned triangles filled straight into the headless surface (SDL's blend checked).
  bool ownTriangles_ = false;
  // Pictures drawn smaller or larger than their own size, stretched once the way SDL
  // stretches them on every copy; an entry not drawn in the last frame is let go.
  struct Scaled {
    SDL_Texture* from = nullptr;
    unsigned version = 0;
    int width = 0, height = 0;
    long frame = 0;
    TexturePtr texture;
  };
  std::map<std::tuple<const Sprite*, int, int>, Scaled> scaled_;
  long frame_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
