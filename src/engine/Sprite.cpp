#include "engine/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Node.h"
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

static SurfacePtr ToRGBA(SDL_Surface* raw) {
  if (!raw) return nullptr;
  SurfacePtr owned(raw);
  if (raw->format->format == SDL_PIXELFORMAT_RGBA32) return owned;
  return SurfacePtr(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
}

// Stops at the first pixel one can see through: most pictures have one in their first row.
static bool AllOpaque(const SDL_Surface& s) {
  for (int y = 0; y < s.h; ++y) {
    const auto* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch;
    for (int x = 0; x < s.w; ++x)
      if (p[x * 4 + 3] != 255) return false;
  }
  return true;
}

Sprite::Sprite(std::string name, SurfacePtr surface)
    : Asset(std::move(name)), surface_(ToRGBA(surface.release())) {
  if (surface_) {
    width_ = surface_->w;
    height_ = surface_->h;
  }
}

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
  std::string why;
  std::optional<std::string> bytes = ReadFile(path, &why, kMaxPictureBytes);
  if (bytes) why = PictureRefusal(*bytes);
  if (!why.empty()) {
    Log::Warning("cannot load picture " + path + ": " + why);
    return nullptr;
  }
  // Typed by the file's extension, as loading by name would be.
  const size_t dot = path.rfind('.');
  const std::string type = dot == std::string::npos ? std::string() : path.substr(dot + 1);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  SDL_Surface* s = rw ? IMG_LoadTyped_RW(rw, 1, type.c_str()) : nullptr;
  if (!s || s->w <= 0 || s->h <= 0) {
    if (s) SDL_FreeSurface(s);
    Log::Warning("cannot load picture " + path + ": " + IMG_GetError());
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>(std::move(name), SurfacePtr(s));
  sprite->SetSource(path, {});
  return sprite;
}

void Sprite::SetSource(std::string path, std::string bytes) {
  sourcePath_ = std::move(path);
  sourceBytes_ = std::move(bytes);
  reloadable_ = !sourcePath_.empty() || !sourceBytes_.empty();
}

bool Sprite::EnsurePixels() const {
  if (surface_) return true;
  if (!reloadable_) return false;
  SDL_Surface* raw = nullptr;
  if (!sourceBytes_.empty()) {
    SDL_RWops* rw = SDL_RWFromConstMem(sourceBytes_.data(), static_cast<int>(sourceBytes_.size()));
    raw = rw ? IMG_Load_RW(rw, 1) : nullptr;
  } else {
    raw = IMG_Load(sourcePath_.c_str());
  }
  SurfacePtr again = ToRGBA(raw);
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

void Sprite::SetPixel(int x, int y, Color c) {
  reloadable_ = false;  // the CPU copy is now the only one
  if (!EnsurePixels() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  c = c.Clamped();
  auto* row = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint8* p = row + x * 4;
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

Sprite::~Sprite() {
  // A renderer that is gone destroyed the texture already.
  if (textureLife_.expired()) (void)texture_.release();
}

SDL_Texture* Sprite::TextureFor(SDL_Renderer* renderer, const std::shared_ptr<const void>& life) {
  if (!renderer || !life || width_ <= 0 || height_ <= 0) return nullptr;
  const bool gone = textureLife_.expired();
  if (gone) (void)texture_.release();
  const bool same = !gone && textureRenderer_ == renderer && !textureLife_.owner_before(life) &&
                    !life.owner_before(textureLife_);
  if (!same || !texture_) {
    texture_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     width_, height_));
    if (!texture_) {
      Log::Error("cannot make a texture for " + Name() + ": " + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    textureRenderer_ = renderer;
    textureLife_ = life;
    uploadedVersion_ = 0;
  }
  if (uploadedVersion_ != version_) {
    if (!EnsurePixels()) return nullptr;
    SDL_UpdateTexture(texture_.get(), nullptr, surface_->pixels, surface_->pitch);
    uploadedVersion_ = version_;
    opaque_ = AllOpaque(*surface_);
    if (reloadable_) surface_.reset();
  }
  return texture_.get();
}

bool Sprite::SavePng(const std::string& path) const {
  if (!EnsurePixels()) return false;
  std::string tmp = TemporarySibling(path);
  std::string error;
  if (WritePng(surface_.get(), tmp, error) && RenameOver(tmp, path)) return true;
  Log::Error("cannot write picture " + path + ": " + error);
  return false;
}

Node* Template::Instantiate(Node& parent) const {
  World& world = parent.GetWorld();
  world.BeginBuild();
  Node* root = builder_ ? builder_(parent) : nullptr;
  world.EndBuild(root);
  return root;
}

}  // namespace engine
