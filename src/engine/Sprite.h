#pragma once

#include <cstdint>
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
  struct LoadOptions {
    // The pack folder whose rasters/ may hold this SVG already rasterised (PictureRaster.h).
    std::string packFolder;
    // An SVG drawn at this size instead of its own (0: its own); other pictures keep theirs.
    int width = 0;
    int height = 0;
  };

  Sprite(std::string name, SurfacePtr surface);
  ~Sprite() override;
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;
  // A blank RGBA picture whose pixels the CPU writes (render targets, raw images).
  static std::shared_ptr<Sprite> CreateBlank(std::string name, int width, int height);
  // Decodes PNG, SVG or anything SDL_image reads; none (logged) when it is not a picture.
  static std::shared_ptr<Sprite> Decode(std::string name, const std::string& bytes);
  static std::shared_ptr<Sprite> Load(std::string name, const std::string& path);
  static std::shared_ptr<Sprite> Load(std::string name, const std::string& path,
                                      const LoadOptions& options);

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
  // Whether a texture holds the pixels as they are now.
  bool Uploaded() const { return texture_ && uploadedVersion_ == version_; }
  // Every pixel fully opaque, as of the last upload by TextureFor.
  bool Opaque() const { return opaque_; }
  // This picture as drawn once over a fixed background (key: the background and the pixel
  // layout), kept while the pixels stay: none when nothing was kept for these pixels.
  SDL_Surface* KeptDrawing(std::uint32_t key) const {
    return keptKey_ == key && keptVersion_ == version_ ? kept_.get() : nullptr;
  }
  void KeepDrawing(std::uint32_t key, SurfacePtr drawn) {
    kept_ = std::move(drawn);
    keptKey_ = key;
    keptVersion_ = version_;
  }
  // Rises whenever the pixels change.
  unsigned Version() const { return version_; }
  // Writes a PNG through a temporary sibling, so a failed write leaves no half file.
  bool SavePng(const std::string& path) const;

 private:
  bool EnsurePixels() const;
  // Decodes the raster file into the locked texture; false leaves the texture to be filled
  // from the pixels as usual.
  bool DecodeIntoTexture();
  mutable SurfacePtr surface_;
  mutable std::string sourcePath_;
  mutable std::string fallbackPath_;  // the SVG behind a raster, should the raster be damaged
  std::string sourceBytes_;
  int sourceWidth_ = 0;  // the size an SVG source is drawn at again (0: its own)
  int sourceHeight_ = 0;
  bool reloadable_ = false;
  int width_ = 0;
  int height_ = 0;
  unsigned version_ = 1;
  unsigned uploadedVersion_ = 0;
  bool opaque_ = false;
  SDL_Renderer* textureRenderer_ = nullptr;
  std::weak_ptr<const void> textureLife_;
  TexturePtr texture_;
  bool directDecode_ = false;  // the texture can be locked and decoded into
  SurfacePtr kept_;
  std::uint32_t keptKey_ = 0;
  unsigned keptVersion_ = 0;
};

}  // namespace engine
