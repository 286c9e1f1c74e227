#include "engine/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "engine/Canvas.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {
const Color kLetterbox = Color::Hex("#2B2233");
const Color kPaper = Color::Hex("#FFF6E5");

Uint8 To8(float v) {
  return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f);
}
}  // namespace

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  std::unique_ptr<Renderer> r(new Renderer());
  r->target_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!r->target_) {
    Log::Error(std::string("cannot make the off-screen surface: ") + SDL_GetError());
    return nullptr;
  }
  r->renderer_ = SDL_CreateSoftwareRenderer(r->target_.get());
  if (!r->renderer_) {
    Log::Error(std::string("cannot make the software renderer: ") + SDL_GetError());
    return nullptr;
  }
  r->UpdateViewport();
  return r;
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, bool vsync) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  std::unique_ptr<Renderer> r(new Renderer());
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  r->renderer_ = SDL_CreateRenderer(window, -1, flags);
  if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r->renderer_) {
    Log::Error(std::string("cannot make a renderer: ") + SDL_GetError());
    return nullptr;
  }
  r->UpdateViewport();
  return r;
}

Renderer::~Renderer() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

void Renderer::SetVSync(bool on) {
#if SDL_VERSION_ATLEAST(2, 0, 18)
  if (!target_) SDL_RenderSetVSync(renderer_, on ? 1 : 0);
#else
  (void)on;
#endif
}

void Renderer::UpdateViewport() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  output_ = {static_cast<float>(w), static_cast<float>(h)};
  scale_ = std::min(output_.x / kReferenceWidth, output_.y / kReferenceHeight);
  offset_ = {(output_.x - kReferenceWidth * scale_) / 2,
             (output_.y - kReferenceHeight * scale_) / 2};
}

Vec2 Renderer::OutputSize() const {
  return output_;
}

Vec2 Renderer::WindowToScreen(Vec2 p) const {
  return {(p.x - offset_.x) / scale_, kReferenceHeight - (p.y - offset_.y) / scale_};
}

Vec2 Renderer::ScreenToWindow(Vec2 s) const {
  return {offset_.x + s.x * scale_, offset_.y + (kReferenceHeight - s.y) * scale_};
}

void Renderer::Render(World& world) {
  UpdateViewport();
  drawCalls_ = 0;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, To8(kLetterbox.r), To8(kLetterbox.g), To8(kLetterbox.b), 255);
  SDL_RenderClear(renderer_);
  SDL_Rect paper{static_cast<int>(offset_.x), static_cast<int>(offset_.y),
                 static_cast<int>(kReferenceWidth * scale_ + 0.5f),
                 static_cast<int>(kReferenceHeight * scale_ + 0.5f)};
  SDL_SetRenderDrawColor(renderer_, To8(kPaper.r), To8(kPaper.g), To8(kPaper.b), 255);
  SDL_RenderFillRect(renderer_, &paper);

  std::vector<Batch> batches;
  SDL_Texture* current = nullptr;
  bool clipping = false, clipEmpty = false;
  Rect clip;
  auto flush = [&]() {
    if (!indices_.empty()) {
      SDL_RenderGeometry(renderer_, current, vertices_.data(), static_cast<int>(vertices_.size()),
                         indices_.data(), static_cast<int>(indices_.size()));
      ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
  };
  for (const DrawItem& item : CollectGraphics(world)) {
    if (item.clipped != clipping || (clipping && !(item.clip == clip))) {
      flush();
      clipping = item.clipped;
      clip = item.clip;
      if (clipping) {
        // Screen y grows upward, window y downward: the rectangle's top is its max y.
        Vec2 topLeft = ScreenToWindow({clip.x, clip.y + clip.height});
        Vec2 bottomRight = ScreenToWindow({clip.x + clip.width, clip.y});
        SDL_Rect r{static_cast<int>(std::lround(topLeft.x)),
                   static_cast<int>(std::lround(topLeft.y)),
                   static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                   static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
        // SDL takes an empty rectangle for no clipping: draw nothing instead.
        clipEmpty = r.w <= 0 || r.h <= 0;
        if (!clipEmpty) SDL_RenderSetClipRect(renderer_, &r);
      } else {
        clipEmpty = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
      }
    }
    if (clipping && clipEmpty) continue;
    batches.clear();
    item.graphic->Populate(batches);
    const Mat4& m = item.localToWorld;
    for (Batch& b : batches) {
      if (b.indices.empty()) continue;
      SDL_Texture* tex = b.texture ? b.texture->TextureFor(renderer_) : nullptr;
      if (tex != current) {
        flush();
        current = tex;
      }
      int base = static_cast<int>(vertices_.size());
      for (const Vertex& v : b.vertices) {
        Vec3 w = m.MultiplyPoint({v.position.x, v.position.y, 0});
        Vec2 s = ScreenToWindow(WorldToScreen(w));
        Color c = v.color.Clamped();
        vertices_.push_back(
            SDL_Vertex{{s.x, s.y}, {To8(c.r), To8(c.g), To8(c.b), To8(c.a)}, {v.uv.x, v.uv.y}});
      }
      for (int i : b.indices) indices_.push_back(base + i);
    }
  }
  flush();
  if (clipping) SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderPresent(renderer_);
}

std::shared_ptr<Sprite> Renderer::Capture() {
  int w = static_cast<int>(output_.x), h = static_cast<int>(output_.y);
  auto shot = Sprite::CreateBlank("capture", w, h);
  if (!shot) return nullptr;
  if (target_) {
    SDL_BlitSurface(target_.get(), nullptr, shot->Surface(), nullptr);
  } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32,
                                  shot->Surface()->pixels, shot->Surface()->pitch) != 0) {
    Log::Error(std::string("cannot read the screen: ") + SDL_GetError());
    return nullptr;
  }
  // A window shows the reference canvas scaled and letterboxed; a capture is always the
  // 720 x 1280 canvas itself.
  int refW = static_cast<int>(kReferenceWidth), refH = static_cast<int>(kReferenceHeight);
  if (w != refW || h != refH) {
    auto scaled = Sprite::CreateBlank("capture", refW, refH);
    SDL_Rect from{static_cast<int>(offset_.x), static_cast<int>(offset_.y),
                  static_cast<int>(kReferenceWidth * scale_ + 0.5f),
                  static_cast<int>(kReferenceHeight * scale_ + 0.5f)};
    if (!scaled || SDL_SoftStretchLinear(shot->Surface(), &from, scaled->Surface(), nullptr) != 0) {
      Log::Error(std::string("cannot scale the screenshot: ") + SDL_GetError());
      return nullptr;
    }
    shot = scaled;
    w = refW;
    h = refH;
  }
  // The surface may hold alpha below 1 where nothing opaque was drawn; a screenshot is opaque.
  auto* px = static_cast<Uint8*>(shot->Surface()->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[y * shot->Surface()->pitch + x * 4 + 3] = 255;
  shot->MarkDirty();
  return shot;
}

bool Renderer::SavePng(const std::string& path) {
  auto shot = Capture();
  if (!shot) return false;
  std::string tmp = TemporarySibling(path);
  if (IMG_SavePNG(shot->Surface(), tmp.c_str()) != 0) {
    Log::Error("cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return RenameOver(tmp, path);
}

}  // namespace engine
