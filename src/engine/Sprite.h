#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Math.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const;
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A picture with its own pixel size ("native size"). Pixels stay on the CPU; the GPU copy is
// made when first drawn and refreshed when the pixels change.
class Sprite : public Asset {
 public:
  Sprite(std::string name, SurfacePtr surface);
  ~Sprite() override;
  // A blank RGBA picture whose pixels the CPU writes (render targets, raw images).
  static std::shared_ptr<Sprite> CreateBlank(std::string name, int width, int height);
  // Decodes PNG, SVG or anything SDL_image reads; none (logged) when it is not a picture.
  static std::shared_ptr<Sprite> Decode(std::string name, const std::string& bytes);
  static std::shared_ptr<Sprite> Load(std::string name, const std::string& path);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // The CPU pixels (made again from the source if the upload let them go); a caller that
  // writes them keeps them for good.
  SDL_Surface* Surface() const;
  // Pixels decoded from a file or from bytes can be decoded again: once they are uploaded to
  // a texture, the CPU copy is let go so a picture is held once.
  void SetSource(std::string path, std::string bytes);
  // RGBA8888 in memory order R, G, B, A.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  void Fill(Color c);
  // Tell the drawing side that the pixels changed (they are then kept on the CPU).
  void MarkDirty() {
    ++version_;
    reloadable_ = false;
  }
  // The texture for a renderer; `life` lives exactly as long as that renderer, whose end
  // takes its textures with it.
  SDL_Texture* TextureFor(SDL_Renderer* renderer, const std::shared_ptr<const void>& life);
  // Every pixel fully opaque, as of the last upload by TextureFor.
  bool Opaque() const { return opaque_; }
  // Rises whenever the pixels change.
  unsigned Version() const { return version_; }
  // Writes a PNG through a temporary sibling, so a failed write leaves no half file.
  bool SavePng(const std::string& path) const;

 private:
  bool EnsurePixels() const;
  mutable SurfacePtr surface_;
  std::string sourcePath_;
  std::string sourceBytes_;
  bool reloadable_ = false;
  int width_ = 0;
  int height_ = 0;
  unsigned version_ = 1;
  unsigned uploadedVersion_ = 0;
  bool opaque_ = false;
  SDL_Renderer* textureRenderer_ = nullptr;
  std::weak_ptr<const void> textureLife_;
  TexturePtr texture_;
};

}  // namespace engine
