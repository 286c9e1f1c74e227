/*
 * Turns picture files and bytes into 32-bit RGBA surfaces, gives them to a renderer as textures,
 * and lets pixels go when they can be made again. Load and Decode build a Sprite and record its
 * source through SetSource; TextureFor uploads the pixels and then frees the CPU copy if that
 * source is still good for a reload. Whatever needs pixels later goes through EnsurePixels, which
 * decodes again and checks the size. Writing pixels ends this cycle: reloadable_ turns false and
 * the surface stays. The version counters tell TextureFor when the texture is behind the pixels.
 */
#include "engine/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PictureRaster.h"
#include "engine/PictureSize.h"
#include "engine/PngFile.h"
#include "engine/World.h"

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* s) const {
  SDL_FreeSurface(s);
}
void TextureDeleter::operator()(SDL_Texture* t) const {
  SDL_DestroyTexture(t);
}

// Takes ownership of `raw` in every case: it is either handed back as it is or freed once the
// converted copy is made. Null comes back for null and for a failed conversion, so callers test
// just the result.
static SurfacePtr ToRGBA(SDL_Surface* raw) {
  if (!raw) return nullptr;
  SurfacePtr owned(raw);
  if (raw->format->format == SDL_PIXELFORMAT_RGBA32) return owned;
  return SurfacePtr(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
}

static bool IsSvgType(const std::string& type) {
  return SDL_strcasecmp(type.c_str(), "svg") == 0;
}

// Decodes by type; an SVG with a size is drawn at that size.
static SurfacePtr DecodeTyped(const std::string& bytes, const std::string& type, int width,
                              int height) {
  // A PNG that ReadRgbaPng does not return falls through to SDL_image below, so a null there is
  // not yet a failure.
  if (SDL_strcasecmp(type.c_str(), "png") == 0)
    if (SurfacePtr fast = ReadRgbaPng(bytes)) return fast;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = nullptr;
  // The sized SVG loader leaves the stream open, hence the close by hand; the other branch passes
  // 1, which makes SDL_image close it.
  if (width > 0 && height > 0 && IsSvgType(type)) {
    s = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
  } else {
    s = IMG_LoadTyped_RW(rw, 1, type.c_str());
  }
  if (s && (s->w <= 0 || s->h <= 0)) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return ToRGBA(s);
}

// Gives the text after the last dot with its case kept ("a/b.PNG" gives "PNG"), which is why the
// types are compared without regard to case. No dot gives an empty type.
static std::string TypeOf(const std::string& path) {
  const size_t dot = path.rfind('.');
  return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

// Stops at the first pixel one can see through: most pictures have one in their first row.
static bool AllOpaque(const void* pixels, int w, int h, int pitch) {
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, not by w * 4, since a surface or a locked texture may pad its
    // rows.
    const auto* p = static_cast<const Uint8*>(pixels) + y * pitch;
    for (int x = 0; x < w; ++x)
      if (p[x * 4 + 3] != 255) return false;
  }
  return true;
}

// The surface is released because ToRGBA takes a raw pointer and owns it from then on. A null
// surface is allowed and leaves the size at 0; Load uses that for a raster not decoded yet and
// sets the size itself.
Sprite::Sprite(std::string name, SurfacePtr surface)
    : Asset(std::move(name)), surface_(ToRGBA(surface.release())) {
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
}

// No source is set, so the sprite is not reloadable and TextureFor never drops its surface: these
// pixels exist nowhere else.
std::shared_ptr<Sprite> Sprite::CreateBlank(std::string name, int width, int height) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!s) {
    Log::Error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
               " picture: " + SDL_GetError());
    return nullptr;
  }
  SDL_FillRect(s.get(), nullptr, 0);
  return std::make_shared<Sprite>(std::move(name), std::move(s));
}

// The bytes are checked by PictureRefusal before any decoder sees them. They are then copied into
// the sprite as its source, so the surface can be dropped after an upload and decoded again from
// memory.
std::shared_ptr<Sprite> Sprite::Decode(std::string name, const std::string& bytes) {
  if (std::string why = PictureRefusal(bytes); !why.empty()) {
    Log::Warning("picture refused: " + name + " (" + why + ")");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!s || s->w <= 0 || s->h <= 0) {
    if (s) SDL_FreeSurface(s);
    Log::Warning("not a picture: " + name + " (" + IMG_GetError() + ")");
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>(std::move(name), SurfacePtr(s));
  sprite->SetSource({}, bytes);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(std::string name, const std::string& path) {
  return Load(std::move(name), path, LoadOptions{});
}

std::shared_ptr<Sprite> Sprite::Load(std::string name, const std::string& path,
                                     const LoadOptions& options) {
  std::string why;
  std::optional<std::string> bytes = ReadFile(path, &why, kMaxPictureBytes);
  // When the read fails, `why` keeps the reason ReadFile gave. Going on depends on `why` being
  // empty, and the code after it uses `bytes` without another test.
  if (bytes) why = PictureRefusal(*bytes);
  if (!why.empty()) {
    Log::Warning("cannot load picture " + path + ": " + why);
    return nullptr;
  }
  // Typed by the file's extension, as loading by name would be.
  const std::string type = TypeOf(path);
  // A requested size counts only for an SVG and only with both sides above 0; 200x0 is treated as
  // no size at all. A sized SVG also skips the prepared raster, which is looked up without any
  // size.
  const bool sized = options.width > 0 && options.height > 0 && IsSvgType(type);
  if (!sized && !options.packFolder.empty() && IsSvgType(type)) {
    // Only the raster's header is read now; its pixels are decoded when first drawn or read,
    // so pictures a page builds but does not show yet cost nothing at its start.
    const std::string raster = RasterPath(options.packFolder, name, RasterKey(*bytes)).string();
    char header[24] = {};
    std::ifstream in(raster, std::ios::binary);
    if (in && in.read(header, sizeof header)) {
      std::optional<PictureDims> dims =
          DeclaredPictureSize(std::string_view(header, sizeof header));
      if (dims && dims->width <= kMaxPictureSide && dims->height <= kMaxPictureSide) {
        // The size comes from the header while the surface stays null. EnsurePixels later compares
        // the decoded picture with this size and turns to the SVG in fallbackPath_ when they
        // differ.
        auto sprite = std::make_shared<Sprite>(std::move(name), SurfacePtr());
        sprite->width_ = static_cast<int>(dims->width);
        sprite->height_ = static_cast<int>(dims->height);
        sprite->SetSource(raster, {});
        sprite->fallbackPath_ = path;
        return sprite;
      }
      Log::Warning("picture raster " + raster + " has no usable size; drawing " + path +
                   " instead");
    }
  }
  SurfacePtr s = DecodeTyped(*bytes, type, sized ? options.width : 0, sized ? options.height : 0);
  if (!s) {
    Log::Warning("cannot load picture " + path + ": " + IMG_GetError());
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>(std::move(name), std::move(s));
  sprite->SetSource(path, {});
  // Kept so that EnsurePixels draws the SVG at the same size again; at its own size it could fail
  // the size check there.
  if (sized) {
    sprite->sourceWidth_ = options.width;
    sprite->sourceHeight_ = options.height;
  }
  return sprite;
}

// With both arguments empty the sprite becomes not reloadable. When both are given, EnsurePixels
// uses the bytes.
void Sprite::SetSource(std::string path, std::string bytes) {
  sourcePath_ = std::move(path);
  sourceBytes_ = std::move(bytes);
  reloadable_ = !sourcePath_.empty() || !sourceBytes_.empty();
}

// Makes surface_ present or returns false. It is const because it only restores what was let go,
// through the mutable members. A sprite with neither pixels nor a usable source fails at once.
bool Sprite::EnsurePixels() const {
  if (surface_) return true;
  if (!reloadable_) return false;
  SurfacePtr again;
  if (!sourceBytes_.empty()) {
    SDL_RWops* rw = SDL_RWFromConstMem(sourceBytes_.data(), static_cast<int>(sourceBytes_.size()));
    again = ToRGBA(rw ? IMG_Load_RW(rw, 1) : nullptr);
  } else if (std::optional<std::string> bytes = ReadFile(sourcePath_, nullptr, kMaxPictureBytes)) {
    again = DecodeTyped(*bytes, TypeOf(sourcePath_), sourceWidth_, sourceHeight_);
  }
  if ((!again || again->w != width_ || again->h != height_) && !fallbackPath_.empty()) {
    // A damaged raster: the vectors it was drawn from give the same pixels, only slower.
    Log::Warning("picture raster " + sourcePath_ + " is damaged; drawing " + fallbackPath_ +
                 " instead");
    // The SVG becomes the source for good and the fallback is emptied, so the damaged raster is
    // not tried at the next reload.
    sourcePath_ = fallbackPath_;
    fallbackPath_.clear();
    if (std::optional<std::string> svg = ReadFile(sourcePath_, nullptr, kMaxPictureBytes))
      again = DecodeTyped(*svg, "svg", 0, 0);
  }
  // Width and height were already given out and may have sized a texture, so a source that now
  // decodes to another size counts as a failure rather than changing the sprite.
  if (!again || again->w != width_ || again->h != height_) {
    Log::Error("cannot decode " + Name() + " again: " + IMG_GetError());
    return false;
  }
  surface_ = std::move(again);
  return true;
}

SDL_Surface* Sprite::Surface() const {
  EnsurePixels();
  return surface_.get();
}

Color Sprite::GetPixel(int x, int y) const {
  if (!EnsurePixels() || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  const Uint8* p = row + x * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Does not raise the version: after a series of writes the caller must call MarkDirty, as Fill
// does, or an existing texture keeps the old pixels. Writes outside the picture are ignored.
void Sprite::SetPixel(int x, int y, Color c) {
  if (!EnsurePixels() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  reloadable_ = false;  // the CPU copy is now the only one
  c = c.Clamped();
  auto* row = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint8* p = row + x * 4;
  // Adding 0.5 before the cut rounds to the nearest byte: 0.5 * 255 + 0.5 is 128. Clamping first
  // keeps the result within 0 to 255.
  p[0] = static_cast<Uint8>(c.r * 255 + 0.5f);
  p[1] = static_cast<Uint8>(c.g * 255 + 0.5f);
  p[2] = static_cast<Uint8>(c.b * 255 + 0.5f);
  p[3] = static_cast<Uint8>(c.a * 255 + 0.5f);
}

void Sprite::Fill(Color c) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
  MarkDirty();
}

bool Sprite::DecodeIntoTexture() {
  std::optional<std::string> bytes = ReadFile(sourcePath_, nullptr, kMaxPictureBytes);
  void* pixels = nullptr;
  int pitch = 0;
  if (!bytes || SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) return false;
  const bool ok = ReadRgbaPngInto(*bytes, width_, height_, pixels, pitch);
  // Read before the unlock, after which `pixels` may no longer be used.
  if (ok) opaque_ = AllOpaque(pixels, width_, height_, pitch);
  SDL_UnlockTexture(texture_.get());
  return ok;
}

Sprite::~Sprite() {
  // A renderer that is gone destroyed the texture already.
  if (textureLife_.expired()) (void)texture_.release();
}

SDL_Texture* Sprite::TextureFor(SDL_Renderer* renderer, const std::shared_ptr<const void>& life) {
  if (!renderer || !life || width_ <= 0 || height_ <= 0) return nullptr;
  const bool gone = textureLife_.expired();
  if (gone) (void)texture_.release();
  // Neither owner_before holding means both pointers share one owner. Comparing the address alone
  // would not do, as a new renderer may be created where an old one stood.
  const bool same = !gone && textureRenderer_ == renderer && !textureLife_.owner_before(life) &&
                    !life.owner_before(textureLife_);
  if (!same || !texture_) {
    // A software renderer's texture is plain memory: a raster still on disk is decoded
    // straight into it, never into pixels of its own first. (Other renderers keep a second
    // copy for a texture that can be locked, so they are given the pixels.)
    SDL_RendererInfo info{};
    directDecode_ = !surface_ && reloadable_ && sourceBytes_.empty() &&
                    SDL_strcasecmp(TypeOf(sourcePath_).c_str(), "png") == 0 &&
                    SDL_GetRendererInfo(renderer, &info) == 0 &&
                    (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    texture_.reset(SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_RGBA32,
        directDecode_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width_, height_));
    if (!texture_) {
      Log::Error("cannot make a texture for " + Name() + ": " + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    textureRenderer_ = renderer;
    textureLife_ = life;
    // version_ starts at 1, so 0 forces an upload into the new texture.
    uploadedVersion_ = 0;
  }
  if (uploadedVersion_ != version_) {
    // Asked again here because the texture may outlive the conditions it was made under: pixels
    // may have been loaded or changed since. On failure the usual upload below fills the same
    // texture.
    if (directDecode_ && !surface_ && reloadable_ && DecodeIntoTexture()) {
      uploadedVersion_ = version_;
      return texture_.get();
    }
    if (!EnsurePixels()) return nullptr;
    SDL_UpdateTexture(texture_.get(), nullptr, surface_->pixels, surface_->pitch);
    uploadedVersion_ = version_;
    opaque_ = AllOpaque(surface_->pixels, surface_->w, surface_->h, surface_->pitch);
    // From here the texture holds the picture and the next reader decodes again. Pixels that were
    // written are not reloadable and stay.
    if (reloadable_) surface_.reset();
  }
  return texture_.get();
}

bool Sprite::SavePng(const std::string& path) const {
  if (!EnsurePixels()) return false;
  std::string tmp = TemporarySibling(path);
  std::string error;
  // The rename runs only after a complete write, so an existing file at `path` is left alone when
  // writing fails.
  if (WritePng(surface_.get(), tmp, error) && RenameOver(tmp, path)) return true;
  Log::Error("cannot write picture " + path + ": " + error);
  return false;
}

// The builder runs between BeginBuild and EndBuild, and EndBuild is called with null too when
// there is no builder or it made nothing, so the pair stays balanced.
Node* Template::Instantiate(Node& parent) const {
  World& world = parent.GetWorld();
  world.BeginBuild();
  Node* root = builder_ ? builder_(parent) : nullptr;
  world.EndBuild(root);
  return root;
}

}  // namespace engine
