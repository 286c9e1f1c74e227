#include "engine/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Canvas.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PngFile.h"
#include "engine/SurfaceBlend.h"
#include "engine/World.h"

namespace engine {

namespace {
bool BlitBlendMatchesSdl();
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
  const SDL_PixelFormat& f = *r->target_->format;
  r->ownTriangles_ = f.BytesPerPixel == 4 && !f.Rloss && !f.Gloss && !f.Bloss && f.Amask &&
                     !f.Aloss && BlitBlendMatchesSdl();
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
  scaled_.clear();  // its textures go before the renderer that made them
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

namespace {

// A quad of one colour whose window corners form an axis-aligned rectangle on whole pixels,
// with texture coordinates running corner to corner; SDL fills or copies it far faster than
// as two triangles.
enum class Edges { Whole, Any };
bool PixelBox(const Batch& b, const std::vector<SDL_Vertex>& v, int base, SDL_Rect& out,
              Edges edges = Edges::Whole) {
  if (b.vertices.size() != 4 || b.indices.size() != 6) return false;
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  for (int i = 0; i < 6; ++i)
    if (b.indices[static_cast<size_t>(i)] != kQuad[i]) return false;
  const SDL_Color c = v[static_cast<size_t>(base)].color;
  float x0 = v[static_cast<size_t>(base)].position.x, x1 = x0;
  float y0 = v[static_cast<size_t>(base)].position.y, y1 = y0;
  for (int i = 1; i < 4; ++i) {
    const SDL_Vertex& p = v[static_cast<size_t>(base + i)];
    if (p.color.r != c.r || p.color.g != c.g || p.color.b != c.b || p.color.a != c.a) return false;
    x0 = std::min(x0, p.position.x);
    x1 = std::max(x1, p.position.x);
    y0 = std::min(y0, p.position.y);
    y1 = std::max(y1, p.position.y);
  }
  // Every corner on the box's edges: no rotation, no squash into a parallelogram.
  constexpr float kEps = 1e-3f;
  for (int i = 0; i < 4; ++i) {
    const SDL_Vertex& p = v[static_cast<size_t>(base + i)];
    bool onX = std::fabs(p.position.x - x0) < kEps || std::fabs(p.position.x - x1) < kEps;
    bool onY = std::fabs(p.position.y - y0) < kEps || std::fabs(p.position.y - y1) < kEps;
    if (!onX || !onY) return false;
  }
  // Opposite corners apart on both axes (a degenerate quad draws nothing).
  const SDL_FPoint& a = v[static_cast<size_t>(base)].position;
  const SDL_FPoint& d = v[static_cast<size_t>(base + 2)].position;
  if (std::fabs(a.x - d.x) < kEps || std::fabs(a.y - d.y) < kEps) return false;
  if (b.texture) {
    // Texture corners in the same order: (0,0) top-left to (1,1) bottom-right.
    const SDL_FPoint& ta = v[static_cast<size_t>(base)].tex_coord;
    const SDL_FPoint& td = v[static_cast<size_t>(base + 2)].tex_coord;
    bool aTopLeft = a.x < d.x && a.y < d.y;
    if (!aTopLeft || ta.x != 0 || ta.y != 0 || td.x != 1 || td.y != 1) return false;
  }
  if (edges == Edges::Any) {
    // Corners exactly on the edges, as SDL needs to take the quad for a rectangle.
    for (int i = 0; i < 4; ++i) {
      const SDL_FPoint& p = v[static_cast<size_t>(base + i)].position;
      if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
    }
    out = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
           static_cast<int>(y1 - y0)};
    return x0 >= 0 && y0 >= 0;
  }
  // Whole-pixel edges only: there both ways cover the same pixels.
  for (float e : {x0, y0, x1, y1})
    if (std::fabs(e - std::round(e)) > kEps) return false;
  int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
  out = {ix0, iy0, static_cast<int>(std::lround(x1)) - ix0,
         static_cast<int>(std::lround(y1)) - iy0};
  return true;
}

// A picture's quad drawn at another size: SDL's software renderer copies it to the corner
// and size each cut down to whole pixels, stretching the picture into a scratch surface of
// that size and blending the scratch in. The same stretch can then be kept and only blended,
// when the whole copy is inside the surface and the clip (SDL crops the stretch otherwise).
bool StretchBox(const Batch& b, const std::vector<SDL_Vertex>& v, int base, const SDL_Rect& room,
                SDL_Rect& out) {
  if (!b.texture || !PixelBox(b, v, base, out, Edges::Any)) return false;
  if (out.w <= 0 || out.h <= 0) return false;
  if (out.w == b.texture->Width() && out.h == b.texture->Height()) return false;
  return out.x >= room.x && out.y >= room.y && out.x + out.w <= room.x + room.w &&
         out.y + out.h <= room.y + room.h;
}

// Blends one colour over a rectangle of a 32-bit surface with one byte a channel, in the
// integers SDL's software renderer blends with: dst = src * a / 255 + dst * (255 - a) / 255,
// each quotient cut down (alpha: a + dst * (255 - a) / 255). False when the surface's layout
// is not one it handles.
bool BlendFill(SDL_Surface& s, const SDL_Rect& area, SDL_Color c) {
  const SDL_PixelFormat& f = *s.format;
  if (f.BytesPerPixel != 4 || f.Rloss || f.Gloss || f.Bloss || (f.Amask && f.Aloss)) return false;
  SDL_Rect whole{0, 0, s.w, s.h}, r;
  if (!SDL_IntersectRect(&area, &whole, &r)) return true;
  const Uint32 src = SDL_MapRGBA(&f, c.r, c.g, c.b, 255);
  Uint8 bytes[4];
  std::memcpy(bytes, &src, 4);  // the channels in memory order
  // Sixteen bytes, four pixels, a step: the compiler turns it into vector code.
  const Uint16 keep = static_cast<Uint16>(255 - c.a);
  Uint8 add[16];
  for (int k = 0; k < 16; ++k) add[k] = static_cast<Uint8>(bytes[k & 3] * c.a / 255);
  // t / 255 cut down, exact for t up to 255 * 255: (t + 1 + (t >> 8)) >> 8.
  auto blend = [keep](Uint8 d, Uint8 plus) {
    unsigned t = d * keep;
    return static_cast<Uint8>(((t + 1 + (t >> 8)) >> 8) + plus);
  };
  for (int y = r.y; y < r.y + r.h; ++y) {
    Uint8* p = static_cast<Uint8*>(s.pixels) + y * s.pitch + r.x * 4;
    const int n = r.w * 4;
    int i = 0;
    for (; i + 16 <= n; i += 16)
      for (int k = 0; k < 16; ++k) p[i + k] = blend(p[i + k], add[k]);
    for (; i < n; ++i) p[i] = blend(p[i], add[i & 3]);
  }
  return true;
}

// Rows of 32-bit pixels from one surface to another of the same layout, the area inside both.
void CopyPixels(const SDL_Surface& from, const SDL_Rect& area, SDL_Surface& to, int x, int y) {
  if (from.format->BytesPerPixel != 4 || to.format->BytesPerPixel != 4) return;
  const SDL_Rect source{0, 0, from.w, from.h}, target{0, 0, to.w, to.h};
  SDL_Rect src;
  if (!SDL_IntersectRect(&area, &source, &src)) return;
  SDL_Rect dst{x + src.x - area.x, y + src.y - area.y, src.w, src.h}, cut;
  if (!SDL_IntersectRect(&dst, &target, &cut)) return;
  src.x += cut.x - dst.x;
  src.y += cut.y - dst.y;
  for (int row = 0; row < cut.h; ++row)
    std::memcpy(static_cast<Uint8*>(to.pixels) + (cut.y + row) * to.pitch + cut.x * 4,
                static_cast<const Uint8*>(from.pixels) + (src.y + row) * from.pitch + src.x * 4,
                static_cast<size_t>(cut.w) * 4);
}

// SDL's software renderer draws a see-through triangle into a scratch surface and blits it
// with per-pixel alpha; on this blitter a channel comes out as src * a / 256 + dst * (255 - a)
// / 256, each quotient cut down (the alpha channel as if its source were 255), copied when
// opaque and left alone when clear. One pixel's worth, in memory order.
struct PixelBlend {
  Uint8 add[16];  // four pixels' worth
  Uint16 keep;
  Uint32 solid;  // the opaque pixel
  Uint8 alpha;
};

PixelBlend MakeBlend(const SDL_PixelFormat& f, SDL_Color c) {
  PixelBlend b{};
  b.solid = SDL_MapRGBA(&f, c.r, c.g, c.b, 255);
  Uint8 bytes[4];
  std::memcpy(bytes, &b.solid, 4);
  for (int k = 0; k < 16; ++k) b.add[k] = static_cast<Uint8>((bytes[k & 3] * c.a) >> 8);
  b.keep = static_cast<Uint16>(255 - c.a);
  b.alpha = c.a;
  return b;
}

void BlendSpan(Uint8* p, int count, const PixelBlend& b) {
  if (b.alpha == 255) {
    for (int i = 0; i < count; ++i) std::memcpy(p + i * 4, &b.solid, 4);
    return;
  }
  Uint8 add[16];  // a local copy: the compiler then knows it does not overlap the pixels
  std::memcpy(add, b.add, 16);
  const Uint16 keep = b.keep;
  const int n = count * 4;
  int i = 0;
  // Sixteen bytes a step, as in BlendFill, so the compiler makes vector code of it.
  for (; i + 16 <= n; i += 16)
    for (int k = 0; k < 16; ++k) p[i + k] = static_cast<Uint8>(((p[i + k] * keep) >> 8) + add[k]);
  for (; i < n; ++i) p[i] = static_cast<Uint8>(((p[i] * keep) >> 8) + add[i & 15]);
}

// Whether the blend above is what SDL's blitter does here, checked once against SDL itself
// over every alpha: another build of SDL may blit differently, and then its own path stays.
bool BlitBlendMatchesSdl() {
  constexpr int kValues[] = {0, 1, 2, 64, 127, 128, 200, 254, 255};
  constexpr int kN = static_cast<int>(sizeof kValues / sizeof kValues[0]);
  SurfacePtr src(SDL_CreateRGBSurfaceWithFormat(0, 256, kN * kN, 32, SDL_PIXELFORMAT_RGBA32));
  SurfacePtr dst(SDL_CreateRGBSurfaceWithFormat(0, 256, kN * kN, 32, SDL_PIXELFORMAT_RGBA32));
  if (!src || !dst) return false;
  auto at = [](SDL_Surface& s, int x, int y) {
    return static_cast<Uint8*>(s.pixels) + y * s.pitch + x * 4;
  };
  for (int y = 0; y < kN * kN; ++y)
    for (int a = 0; a < 256; ++a) {
      const int sv = kValues[y / kN], dv = kValues[y % kN];
      Uint8* ps = at(*src, a, y);
      Uint8* pd = at(*dst, a, y);
      ps[0] = static_cast<Uint8>(sv), ps[1] = static_cast<Uint8>(255 - sv), ps[2] = 37;
      ps[3] = static_cast<Uint8>(a);
      pd[0] = static_cast<Uint8>(dv), pd[1] = 90, pd[2] = static_cast<Uint8>(255 - dv);
      pd[3] = static_cast<Uint8>(dv);
    }
  std::vector<Uint8> before(static_cast<size_t>(dst->pitch * dst->h));
  std::memcpy(before.data(), dst->pixels, before.size());
  SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_BLEND);
  if (SDL_BlitSurface(src.get(), nullptr, dst.get(), nullptr) != 0) return false;
  for (int y = 0; y < kN * kN; ++y)
    for (int a = 0; a < 256; ++a) {
      const Uint8* ps = at(*src, a, y);
      Uint8 mine[4];
      std::memcpy(mine, before.data() + y * dst->pitch + a * 4, 4);
      if (a > 0) {
        PixelBlend b = MakeBlend(*dst->format, SDL_Color{ps[0], ps[1], ps[2], ps[3]});
        BlendSpan(mine, 1, b);
      }
      if (std::memcmp(mine, at(*dst, a, y), 4) != 0) return false;
    }
  return true;
}

// Corners the way SDL's software renderer takes them: cut to whole pixels toward zero, then
// doubled so a pixel's centre is the odd point between. Far corners could overflow its
// integer arithmetic; those triangles stay with SDL.
constexpr float kOwnRasterLimit = 7000;

struct FixedCorner {
  int x, y;
};

FixedCorner Fixed(const SDL_FPoint& p) {
  return {static_cast<int>(p.x) * 2, static_cast<int>(p.y) * 2};
}

long long Cross(FixedCorner a, FixedCorner b, long long cx, long long cy) {
  return static_cast<long long>(b.x - a.x) * (cy - a.y) -
         static_cast<long long>(b.y - a.y) * (cx - a.x);
}

bool TopLeft(FixedCorner a, FixedCorner b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// The first x at which v + x * step >= 0 (step > 0), or the last at which it still holds
// (step < 0): a floating guess, then put right in integers (integer division is slow here).
long long FirstInside(long long v, long long step) {
  auto x = static_cast<long long>(static_cast<double>(-v) / static_cast<double>(step));
  while (v + x * step < 0) ++x;
  while (v + (x - 1) * step >= 0) --x;
  return x;
}
long long LastInside(long long v, long long step) {
  auto x = static_cast<long long>(static_cast<double>(v) / static_cast<double>(-step));
  while (v + x * step < 0) --x;
  while (v + (x + 1) * step >= 0) ++x;
  return x;
}

// Flat-coloured triangles, pixel for pixel as SDL's software renderer fills them: the
// corners' box cut to the surface and the clip, every pixel whose centre is inside by the
// top-left rule, blended as its blit would. Given four corners, the two triangles (0, 1, 2)
// and (0, 2, 3) at once: when both turn the same way and the four make a convex shape, the
// rule gives each pixel of it to exactly one of them, so the outer edges alone decide.
void FillConvex(SDL_Surface& s, const SDL_Rect& clip, const FixedCorner* d, int n, long long area,
                const PixelBlend& blend) {
  int minX = d[0].x, maxX = d[0].x, minY = d[0].y, maxY = d[0].y;
  for (int i = 1; i < n; ++i) {
    minX = std::min(minX, d[i].x), maxX = std::max(maxX, d[i].x);
    minY = std::min(minY, d[i].y), maxY = std::max(maxY, d[i].y);
  }
  SDL_Rect box{minX / 2, minY / 2, (maxX - minX) / 2, (maxY - minY) / 2}, cut;
  if (!SDL_IntersectRect(&box, &clip, &cut)) return;
  const bool clockwise = area > 0;
  const long long sign = clockwise ? 1 : -1;
  // Edge i runs from corner i to the next; its value rises by step per pixel along x.
  long long row[4], step[4], down[4], bias[4];
  const long long cx = 2LL * cut.x + 1, cy = 2LL * cut.y + 1;
  for (int i = 0; i < n; ++i) {
    const FixedCorner a = d[i], b = d[(i + 1) % n];
    row[i] = sign * Cross(a, b, cx, cy);
    step[i] = sign * 2LL * (a.y - b.y);
    down[i] = sign * 2LL * (b.x - a.x);
    bias[i] = TopLeft(a, b, clockwise) ? 0 : -1;
  }
  for (int y = 0; y < cut.h; ++y) {
    long long lo = 0, hi = cut.w - 1;
    for (int i = 0; i < n && lo <= hi; ++i) {
      const long long v = row[i] + bias[i];  // inside where v + x * step >= 0
      if (step[i] > 0)
        lo = std::max(lo, FirstInside(v, step[i]));
      else if (step[i] < 0)
        hi = std::min(hi, LastInside(v, step[i]));
      else if (v < 0)
        hi = -1;
    }
    if (lo <= hi) {
      Uint8* p = static_cast<Uint8*>(s.pixels) + (cut.y + y) * s.pitch + (cut.x + lo) * 4;
      // The next rows start a surface pitch away, beyond what the hardware guesses.
      if (y + 2 < cut.h) {
        for (int k = 0; k < (hi - lo + 1) * 4; k += 64) __builtin_prefetch(p + 2 * s.pitch + k, 1);
      }
      BlendSpan(p, static_cast<int>(hi - lo + 1), blend);
    }
    for (int i = 0; i < n; ++i) row[i] += down[i];
  }
}

void FillTriangle(SDL_Surface& s, const SDL_Rect& clip, const SDL_FPoint& p0, const SDL_FPoint& p1,
                  const SDL_FPoint& p2, const PixelBlend& blend) {
  const FixedCorner d[3] = {Fixed(p0), Fixed(p1), Fixed(p2)};
  long long area = Cross(d[0], d[1], d[2].x, d[2].y);
  if (area != 0) FillConvex(s, clip, d, 3, area, blend);
}

// True (and filled) when the four corners make a convex shape both halves of which turn the
// same way; otherwise the caller fills the two triangles one by one.
bool FillQuad(SDL_Surface& s, const SDL_Rect& clip, const SDL_FPoint* p, const PixelBlend& blend) {
  const FixedCorner d[4] = {Fixed(p[0]), Fixed(p[1]), Fixed(p[2]), Fixed(p[3])};
  long long turn[4];
  for (int i = 0; i < 4; ++i) {
    const FixedCorner a = d[i], b = d[(i + 1) % 4], c = d[(i + 2) % 4];
    turn[i] = Cross(a, b, c.x, c.y);
  }
  for (int i = 0; i < 4; ++i)
    if (turn[i] == 0 || (turn[i] > 0) != (turn[0] > 0)) return false;
  // Both halves, (0, 1, 2) and (0, 2, 3), turn the same way as the corners' sequence.
  const long long first = Cross(d[0], d[1], d[2].x, d[2].y);
  const long long second = Cross(d[0], d[2], d[3].x, d[3].y);
  if (first == 0 || second == 0 || (first > 0) != (second > 0)) return false;
  FillConvex(s, clip, d, 4, first, blend);
  return true;
}

// A flat batch whose triangles this renderer fills itself: one colour per triangle, corners
// near the output, and no two triangles in a row that SDL would take for an upright
// rectangle (it fills those as rectangles, with their own edges).
bool OwnTriangles(const Batch& b, const std::vector<SDL_Vertex>& v, int base) {
  if (b.indices.size() % 3 != 0) return false;
  for (size_t i = 0; i < b.indices.size(); ++i) {
    int k = b.indices[i];
    if (k < 0 || static_cast<size_t>(k) >= b.vertices.size()) return false;
    const SDL_Vertex& p = v[static_cast<size_t>(base + k)];
    if (!(std::fabs(p.position.x) < kOwnRasterLimit && std::fabs(p.position.y) < kOwnRasterLimit))
      return false;
    const SDL_Color& c = p.color;
    const SDL_Color& first = v[static_cast<size_t>(base + b.indices[i - i % 3])].color;
    if (c.r != first.r || c.g != first.g || c.b != first.b || c.a != first.a) return false;
  }
  for (size_t t = 3; t < b.indices.size(); t += 3) {
    const int* prev = &b.indices[t - 3];
    const int* cur = &b.indices[t];
    int shared = 0;
    for (int j = 0; j < 3; ++j)
      shared += prev[j] == cur[0] || prev[j] == cur[1] || prev[j] == cur[2];
    if (shared != 2) continue;
    float xs[2], ys[2];
    int nx = 0, ny = 0;
    bool upright = true;
    for (const int* tri : {prev, cur})
      for (int j = 0; j < 3 && upright; ++j) {
        const SDL_FPoint& p = v[static_cast<size_t>(base + tri[j])].position;
        if (std::find(xs, xs + nx, p.x) == xs + nx) {
          if (nx == 2)
            upright = false;
          else
            xs[nx++] = p.x;
        }
        if (std::find(ys, ys + ny, p.y) == ys + ny) {
          if (ny == 2)
            upright = false;
          else
            ys[ny++] = p.y;
        }
      }
    if (upright) return false;
  }
  return true;
}

// True when a graphic drawn within its rectangle lies wholly outside the output.
bool OffOutput(const DrawItem& item, const Renderer& r, Vec2 output) {
  Rect rect;
  if (!item.graphic->DrawBounds(item.rect, rect)) return false;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 p : {rect.min(), Vec2{rect.x + rect.width, rect.y}, rect.max(),
                 Vec2{rect.x, rect.y + rect.height}}) {
    Vec2 s = r.ScreenToWindow(WorldToScreen(item.localToWorld.MultiplyPoint({p.x, p.y, 0})));
    x0 = std::min(x0, s.x);
    x1 = std::max(x1, s.x);
    y0 = std::min(y0, s.y);
    y1 = std::max(y1, s.y);
  }
  return x1 < 0 || y1 < 0 || x0 > output.x || y0 > output.y;
}

bool OffWindow(const std::vector<SDL_Vertex>& v, int base, Vec2 output) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (size_t i = static_cast<size_t>(base); i < v.size(); ++i) {
    x0 = std::min(x0, v[i].position.x);
    x1 = std::max(x1, v[i].position.x);
    y0 = std::min(y0, v[i].position.y);
    y1 = std::max(y1, v[i].position.y);
  }
  return x1 < 0 || y1 < 0 || x0 > output.x || y0 > output.y;
}

}  // namespace

bool Renderer::CopiesExactly(const std::vector<Batch>& batches, const Mat4& m) const {
  if (batches.size() != 1 || !batches[0].texture) return false;
  const Batch& b = batches[0];
  std::vector<SDL_Vertex> v;
  for (const Vertex& p : b.vertices) {
    Vec2 s = ScreenToWindow(WorldToScreen(m.MultiplyPoint({p.position.x, p.position.y, 0})));
    v.push_back(SDL_Vertex{{s.x, s.y}, {255, 255, 255, 255}, {p.uv.x, p.uv.y}});
  }
  SDL_Rect box;
  return PixelBox(b, v, 0, box) && box.w == b.texture->Width() && box.h == b.texture->Height();
}

bool Renderer::PlacePieces(Graphic& graphic, std::vector<Batch>& batches, const Mat4& m) const {
  std::vector<PlacedPiece> pieces;
  SDL_Color colour{};
  Color first;
  int ox = 0, oy = 0;
  for (const Batch& b : batches) {
    if (!b.texture || b.vertices.size() % 4 || b.indices.size() != b.vertices.size() / 4 * 6)
      return false;
    const float tw = static_cast<float>(b.texture->Width()),
                th = static_cast<float>(b.texture->Height());
    for (size_t q = 0; q < b.vertices.size(); q += 4) {
      static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
      for (size_t i = 0; i < 6; ++i)
        if (b.indices[q / 4 * 6 + i] != static_cast<int>(q) + kQuad[i]) return false;
      Vec2 s[4];
      for (size_t i = 0; i < 4; ++i) {
        const Vertex& v = b.vertices[q + i];
        s[i] = ScreenToWindow(WorldToScreen(m.MultiplyPoint({v.position.x, v.position.y, 0})));
        Color c = v.color.Clamped();
        SDL_Color c8{To8(c.r), To8(c.g), To8(c.b), To8(c.a)};
        if (pieces.empty() && q == 0 && i == 0) {
          colour = c8;
          first = v.color;
        } else if (c8.r != colour.r || c8.g != colour.g || c8.b != colour.b || c8.a != colour.a) {
          return false;
        }
        if (v.uv.x < 0 || v.uv.x > 1 || v.uv.y < 0 || v.uv.y > 1) return false;
      }
      // Exactly a box, top-left first: SDL takes it for a rectangle and copies it.
      if (s[0].y != s[1].y || s[3].y != s[2].y || s[0].x != s[3].x || s[1].x != s[2].x ||
          !(s[0].x < s[2].x) || !(s[0].y < s[2].y) || s[0].x < 0 || s[0].y < 0)
        return false;
      const Vertex &a = b.vertices[q], &d = b.vertices[q + 2];
      // Where SDL puts it: every edge cut down to a whole pixel.
      const int sx = static_cast<int>(a.uv.x * tw), sy = static_cast<int>(a.uv.y * th);
      const int sw = static_cast<int>(d.uv.x * tw - static_cast<float>(sx)),
                sh = static_cast<int>(d.uv.y * th - static_cast<float>(sy));
      const int dx = static_cast<int>(s[0].x), dy = static_cast<int>(s[0].y);
      const int dw = static_cast<int>(s[2].x - s[0].x), dh = static_cast<int>(s[2].y - s[0].y);
      if (sw <= 0 || sh <= 0 || dw != sw || dh != sh) return false;
      if (pieces.empty()) ox = dx, oy = dy;
      pieces.push_back({b.texture, sx, sy, sw, sh, dx - ox, dy - oy});
    }
  }
  if (pieces.size() < 2) return false;
  Sprite* picture = graphic.PlacedPicture(pieces);
  if (!picture) return false;
  int x0 = 0, y0 = 0;
  for (const PlacedPiece& p : pieces) x0 = std::min(x0, p.dx), y0 = std::min(y0, p.dy);
  const float x = static_cast<float>(ox + x0), y = static_cast<float>(oy + y0),
              w = static_cast<float>(picture->Width()), h = static_cast<float>(picture->Height());
  Batch b;
  b.texture = picture;
  b.AddQuad({{x, y}, {0, 0}, first}, {{x + w, y}, {1, 0}, first}, {{x + w, y + h}, {1, 1}, first},
            {{x, y + h}, {0, 1}, first});
  batches.clear();
  batches.push_back(std::move(b));
  return true;
}

SDL_Texture* Renderer::ScaledCopy(Sprite& sprite, SDL_Texture* texture, int width, int height) {
  Scaled& s = scaled_[{&sprite, width, height}];
  s.frame = frame_;
  if (s.texture && s.from == texture && s.version == sprite.Version() && s.width == width &&
      s.height == height)
    return s.texture.get();
  if (!s.texture || s.width != width || s.height != height) {
    s.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                      width, height));
    s.from = nullptr;
  }
  SDL_Rect clip;
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip);
  // Stretched unblended into a clear target: what SDL stretches into its scratch surface.
  bool made = s.texture && SDL_SetRenderTarget(renderer_, s.texture.get()) == 0;
  if (made) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // SDL's own rectangles leave the tint of their last copy on the texture.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    made = SDL_RenderCopy(renderer_, texture, nullptr, nullptr) == 0;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  }
  if (!made) {
    Log::Warning("cannot stretch " + sprite.Name() + ", drawn the slow way: " + SDL_GetError());
    scaled_.erase({&sprite, width, height});
    return nullptr;
  }
  SDL_SetTextureBlendMode(s.texture.get(), SDL_BLENDMODE_BLEND);
  s.from = texture;
  s.version = sprite.Version();
  s.width = width;
  s.height = height;
  return s.texture.get();
}

// One frame's drawing: the state its steps share (the paper not yet drawn, the queued
// triangles' texture, the clip in force).
struct Renderer::Pass {
  explicit Pass(Renderer& renderer) : r(renderer) {}
  Renderer& r;
  SDL_Rect paper{};
  bool paperPending = true;
  std::vector<Batch> batches;
  SDL_Texture* current = nullptr;
  bool clipping = false, clipEmpty = false;
  Rect clip;
  SDL_Rect clipBox{};  // the clip in window pixels, while clipping
  std::vector<DrawItem> plain;
  bool present = true;

  // The letterbox where the paper leaves room, and the paper unless the first thing drawn
  // hides all of it: plain copies, nothing to blend.
  void Begin(World& world);
  // What may show on the output, back to front.
  const std::vector<DrawItem>& Items(World& world);
  void Draw(const DrawItem& item);
  void End();

  void DrawPaper();
  // Something opaque about to fill the box: the paper is drawn first unless the box hides
  // all of it.
  void PaperUnder(const SDL_Rect& box);
  // Draws the queued triangles.
  void Flush();
  void ClipTo(const DrawItem& item);
  // The batch's vertices in window pixels, queued; where they start.
  int AddVertices(const Batch& b, const Mat4& m, bool inWindow);
  // The ways one batch is drawn other than as queued triangles; each takes its vertices back.
  void BlitPicture(Batch& b, SDL_Texture* tex, int base, const SDL_Rect& fill);
  bool StretchPicture(Batch& b, SDL_Texture* tex, int base);
  void FillOpaqueBox(int base, const SDL_Rect& fill);
  void BlendBox(int base, const SDL_Rect& fill);
  void FillOwnTriangles(Batch& b, int base);
};

void Renderer::Pass::Begin(World& world) {
  r.UpdateViewport();
  r.drawCalls_ = 0;
  ++r.frame_;
  for (const std::shared_ptr<Sprite>& picture : world.TakeUploads())
    picture->TextureFor(r.renderer_, r.life_);
  paper = {static_cast<int>(r.offset_.x), static_cast<int>(r.offset_.y),
           static_cast<int>(kReferenceWidth * r.scale_ + 0.5f),
           static_cast<int>(kReferenceHeight * r.scale_ + 0.5f)};
  SDL_SetRenderDrawBlendMode(r.renderer_, r.fastPaths_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  bool paperCovers = paper.x <= 0 && paper.y <= 0 && paper.x + paper.w >= r.output_.x &&
                     paper.y + paper.h >= r.output_.y;
  if (!r.fastPaths_ || !paperCovers) {
    SDL_SetRenderDrawColor(r.renderer_, To8(kLetterbox.r), To8(kLetterbox.g), To8(kLetterbox.b),
                           255);
    SDL_RenderClear(r.renderer_);
  }
  if (!r.fastPaths_) DrawPaper();
}

void Renderer::Pass::DrawPaper() {
  if (!paperPending) return;
  paperPending = false;
  SDL_SetRenderDrawBlendMode(r.renderer_, r.fastPaths_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r.renderer_, To8(kPaper.r), To8(kPaper.g), To8(kPaper.b), 255);
  SDL_RenderFillRect(r.renderer_, &paper);
  SDL_SetRenderDrawBlendMode(r.renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::Pass::PaperUnder(const SDL_Rect& box) {
  if (!paperPending || clipping || !SDL_HasIntersection(&box, &paper)) return;
  SDL_Rect both;
  SDL_IntersectRect(&box, &paper, &both);
  if (SDL_RectEquals(&both, &paper))
    paperPending = false;
  else
    DrawPaper();
}

void Renderer::Pass::Flush() {
  if (!r.indices_.empty()) {
    DrawPaper();
    SDL_RenderGeometry(r.renderer_, current, r.vertices_.data(),
                       static_cast<int>(r.vertices_.size()), r.indices_.data(),
                       static_cast<int>(r.indices_.size()));
    ++r.drawCalls_;
  }
  r.vertices_.clear();
  r.indices_.clear();
}

const std::vector<DrawItem>& Renderer::Pass::Items(World& world) {
  if (!r.fastPaths_) {
    plain = CollectGraphics(world);
    return plain;
  }
  // What is on the output, kept while the scene and the output stay; subtrees wholly off it
  // are never visited.
  Vec2 a = r.WindowToScreen({0, 0}), b = r.WindowToScreen(r.output_);
  Rect screen{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  std::vector<DrawItem>& cached = world.VisibleListCache();
  if (world.VisibleListVersion() != world.SceneVersion() ||
      !(world.VisibleListScreen() == screen)) {
    cached = CollectVisibleGraphics(world, screen);
    std::erase_if(cached, [&](const DrawItem& item) { return OffOutput(item, r, r.output_); });
    world.VisibleListVersion() = world.SceneVersion();
    world.VisibleListScreen() = screen;
  }
  return cached;
}

void Renderer::Pass::ClipTo(const DrawItem& item) {
  if (item.clipped == clipping && (!clipping || item.clip == clip)) return;
  Flush();
  clipping = item.clipped;
  clip = item.clip;
  if (!clipping) {
    clipEmpty = false;
    SDL_RenderSetClipRect(r.renderer_, nullptr);
    return;
  }
  DrawPaper();  // the paper is never clipped
  // Screen y grows upward, window y downward: the rectangle's top is its max y.
  Vec2 topLeft = r.ScreenToWindow({clip.x, clip.y + clip.height});
  Vec2 bottomRight = r.ScreenToWindow({clip.x + clip.width, clip.y});
  SDL_Rect box{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
               static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
               static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
  // SDL takes an empty rectangle for no clipping: draw nothing instead.
  clipEmpty = box.w <= 0 || box.h <= 0;
  clipBox = box;
  if (!clipEmpty) SDL_RenderSetClipRect(r.renderer_, &box);
}

int Renderer::Pass::AddVertices(const Batch& b, const Mat4& m, bool inWindow) {
  int base = static_cast<int>(r.vertices_.size());
  for (const Vertex& v : b.vertices) {
    Vec2 s =
        inWindow
            ? v.position
            : r.ScreenToWindow(WorldToScreen(m.MultiplyPoint({v.position.x, v.position.y, 0})));
    Color c = v.color.Clamped();
    r.vertices_.push_back(
        SDL_Vertex{{s.x, s.y}, {To8(c.r), To8(c.g), To8(c.b), To8(c.a)}, {v.uv.x, v.uv.y}});
  }
  return base;
}

void Renderer::Pass::Draw(const DrawItem& item) {
  // A clear graphic that only catches touches draws nothing.
  if (item.graphic->Alpha() <= 0) return;
  ClipTo(item);
  if (clipping && clipEmpty) return;
  batches.clear();
  const Mat4& m = item.localToWorld;
  const bool fast = r.fastPaths_;
  if (fast)
    item.graphic->Populate(batches);
  else
    item.graphic->PopulatePlain(batches);
  // A cached picture is only the same as its parts copied pixel for pixel.
  bool shortcut = fast && item.graphic->PopulatedShortcut();
  if (shortcut && !r.CopiesExactly(batches, m)) {
    batches.clear();
    item.graphic->PopulatePlain(batches);
    shortcut = false;
  }
  // Pieces SDL would copy unscaled to whole pixels: one picture of them, copied there.
  bool inWindow = false;
  if (fast && !shortcut && item.graphic->KeepsPlacedPictures())
    inWindow = r.PlacePieces(*item.graphic, batches, m);
  for (Batch& b : batches) {
    if (b.indices.empty()) continue;
    SDL_Texture* tex = b.texture ? b.texture->TextureFor(r.renderer_, r.life_) : nullptr;
    if (tex != current) {
      Flush();
      current = tex;
    }
    const int base = AddVertices(b, m, inWindow);
    if (fast && OffWindow(r.vertices_, base, r.output_)) {
      r.vertices_.resize(static_cast<size_t>(base));
      continue;
    }
    SDL_Rect fill;
    const bool box = fast && PixelBox(b, r.vertices_, base, fill);
    // A picture shown at its own size: a plain blit.
    if (box && tex && fill.w == b.texture->Width() && fill.h == b.texture->Height()) {
      BlitPicture(b, tex, base, fill);
      continue;
    }
    if (fast && r.target_ && tex && StretchPicture(b, tex, base)) continue;
    if (box && !tex && r.vertices_[static_cast<size_t>(base)].color.a == 255) {
      FillOpaqueBox(base, fill);
      continue;
    }
    if (box && !tex) {
      BlendBox(base, fill);
      continue;
    }
    if (!tex && r.ownTriangles_ && fast && OwnTriangles(b, r.vertices_, base)) {
      FillOwnTriangles(b, base);
      continue;
    }
    for (int i : b.indices) r.indices_.push_back(base + i);
  }
}

void Renderer::Pass::BlitPicture(Batch& b, SDL_Texture* tex, int base, const SDL_Rect& fill) {
  SDL_Color c = r.vertices_[static_cast<size_t>(base)].color;
  r.vertices_.resize(static_cast<size_t>(base));
  Flush();
  SDL_Surface* target = r.target_.get();
  // Nothing shows through an opaque picture: a straight copy instead of a blend.
  const bool copy = b.texture->Opaque() && c.a == 255;
  // A see-through one over nothing but the paper, the paper's size: the same pixels every
  // frame, kept from SDL's blend the first time and copied after.
  const bool overPaper = target && !copy && paperPending && !clipping &&
                         SDL_RectEquals(&fill, &paper) && c.r == 255 && c.g == 255 && c.b == 255 &&
                         c.a == 255;
  if (overPaper)
    if (SDL_Surface* kept = b.texture->KeptDrawing(target->format->format);
        kept && kept->w == fill.w && kept->h == fill.h) {
      SDL_RenderFlush(r.renderer_);
      CopyPixels(*kept, {0, 0, fill.w, fill.h}, *target, fill.x, fill.y);
      paperPending = false;
      ++r.drawCalls_;
      return;
    }
  if (copy) PaperUnder(fill);
  DrawPaper();
  // Tinted or fading, SDL's blitter takes a generic path several times slower than blending
  // straight into the headless surface with the same integers.
  if (target && (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255)) {
    SDL_Rect whole{0, 0, target->w, target->h}, area;
    if (!SDL_IntersectRect(&fill, clipping ? &clipBox : &whole, &area) ||
        !SDL_IntersectRect(&area, &whole, &area))
      return;
    const SDL_Surface* pixels = b.texture->Surface();
    if (pixels) SDL_RenderFlush(r.renderer_);
    if (pixels && BlendPicture(*target, *pixels, {fill.x, fill.y}, area, c)) {
      ++r.drawCalls_;
      return;
    }
  }
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
  if (copy) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(r.renderer_, tex, nullptr, &fill);
  if (copy) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  if (overPaper) {
    SDL_RenderFlush(r.renderer_);
    SurfacePtr drawn(SDL_CreateRGBSurfaceWithFormat(0, fill.w, fill.h, 32, target->format->format));
    if (drawn) {
      CopyPixels(*target, fill, *drawn, 0, 0);
      b.texture->KeepDrawing(target->format->format, std::move(drawn));
    }
  }
  ++r.drawCalls_;
}

bool Renderer::Pass::StretchPicture(Batch& b, SDL_Texture* tex, int base) {
  SDL_Rect room{0, 0, r.target_->w, r.target_->h};
  if (clipping && !SDL_IntersectRect(&clipBox, &room, &room)) room = {0, 0, 0, 0};
  SDL_Rect fill;
  if (!StretchBox(b, r.vertices_, base, room, fill)) return false;
  SDL_Texture* stretched = r.ScaledCopy(*b.texture, tex, fill.w, fill.h);
  if (!stretched) return false;
  SDL_Color c = r.vertices_[static_cast<size_t>(base)].color;
  r.vertices_.resize(static_cast<size_t>(base));
  Flush();
  DrawPaper();
  SDL_SetTextureColorMod(stretched, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(stretched, c.a);
  SDL_RenderCopy(r.renderer_, stretched, nullptr, &fill);
  ++r.drawCalls_;
  return true;
}

void Renderer::Pass::FillOpaqueBox(int base, const SDL_Rect& fill) {
  SDL_Color c = r.vertices_[static_cast<size_t>(base)].color;
  r.vertices_.resize(static_cast<size_t>(base));
  Flush();
  PaperUnder(fill);
  SDL_SetRenderDrawBlendMode(r.renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r.renderer_, c.r, c.g, c.b, 255);
  SDL_RenderFillRect(r.renderer_, &fill);
  SDL_SetRenderDrawBlendMode(r.renderer_, SDL_BLENDMODE_BLEND);
  ++r.drawCalls_;
}

// A see-through fill: as two triangles the software renderer blends through a scratch surface
// the size of each; straight into the pixels it is one pass.
void Renderer::Pass::BlendBox(int base, const SDL_Rect& fill) {
  SDL_Color c = r.vertices_[static_cast<size_t>(base)].color;
  r.vertices_.resize(static_cast<size_t>(base));
  Flush();
  DrawPaper();
  SDL_Rect area = fill;
  if (clipping && !SDL_IntersectRect(&fill, &clipBox, &area)) return;
  bool blended = false;
  if (r.target_) {
    SDL_RenderFlush(r.renderer_);
    blended = BlendFill(*r.target_, area, c);
  }
  if (!blended) {
    SDL_SetRenderDrawBlendMode(r.renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r.renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(r.renderer_, &fill);
  }
  ++r.drawCalls_;
}

// A turned or slanted flat shape: SDL's triangle path allocates and blits a scratch surface
// for every triangle; filling the same pixels straight away is far cheaper.
void Renderer::Pass::FillOwnTriangles(Batch& b, int base) {
  Flush();
  DrawPaper();
  SDL_RenderFlush(r.renderer_);
  SDL_Surface& target = *r.target_;
  std::vector<SDL_Vertex>& vertices = r.vertices_;
  SDL_Rect whole{0, 0, target.w, target.h}, area = whole;
  if (!clipping || SDL_IntersectRect(&clipBox, &whole, &area)) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    bool quad = b.indices.size() == 6 && b.vertices.size() == 4 &&
                std::equal(b.indices.begin(), b.indices.end(), kQuad);
    if (quad) {
      const SDL_Vertex* q = &vertices[static_cast<size_t>(base)];
      const SDL_Color& c = q[0].color;
      for (int i = 1; i < 4 && quad; ++i)
        quad = q[i].color.r == c.r && q[i].color.g == c.g && q[i].color.b == c.b &&
               q[i].color.a == c.a;
      if (quad && c.a != 0) {
        const SDL_FPoint corners[4] = {q[0].position, q[1].position, q[2].position, q[3].position};
        quad = FillQuad(target, area, corners, MakeBlend(*target.format, c));
      }
    }
    for (size_t t = 0; !quad && t < b.indices.size(); t += 3) {
      const SDL_Vertex& a = vertices[static_cast<size_t>(base + b.indices[t])];
      if (a.color.a == 0) continue;
      PixelBlend blend = MakeBlend(*target.format, a.color);
      FillTriangle(target, area, a.position,
                   vertices[static_cast<size_t>(base + b.indices[t + 1])].position,
                   vertices[static_cast<size_t>(base + b.indices[t + 2])].position, blend);
    }
  }
  vertices.resize(static_cast<size_t>(base));
  ++r.drawCalls_;
}

void Renderer::Pass::End() {
  Flush();
  DrawPaper();
  if (clipping) SDL_RenderSetClipRect(r.renderer_, nullptr);
  if (present) SDL_RenderPresent(r.renderer_);
  std::erase_if(r.scaled_, [&](const auto& entry) { return entry.second.frame < r.frame_; });
}

void Renderer::Render(World& world) {
  Run(world, true);
}

void Renderer::Prepare(World& world) {
  const long calls = drawCalls_;
  Run(world, false);
  drawCalls_ = calls;  // the count stays the shown frame's
}

void Renderer::Run(World& world, bool present) {
  Pass pass(*this);
  pass.present = present;
  pass.Begin(world);
  for (const DrawItem& item : pass.Items(world)) pass.Draw(item);
  pass.End();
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
  std::string error;
  if (!WritePng(shot->Surface(), tmp, error)) {
    Log::Error("cannot write " + path + ": " + error);
    return false;
  }
  return RenameOver(tmp, path);
}

}  // namespace engine
