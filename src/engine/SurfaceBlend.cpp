#include "engine/SurfaceBlend.h"

namespace engine {

namespace {

// t / 255 cut down, exact for t up to 255 * 255.
inline unsigned Div255(unsigned t) {
  return (t + 1 + (t >> 8)) >> 8;
}

bool Blendable(const SDL_PixelFormat& f) {
  return f.BytesPerPixel == 4 && !f.Rloss && !f.Gloss && !f.Bloss && f.Amask && !f.Aloss;
}

}  // namespace

bool BlendPicture(SDL_Surface& dst, const SDL_Surface& src, SDL_Point at, const SDL_Rect& area,
                  SDL_Color mod) {
  const SDL_PixelFormat& f = *dst.format;
  if (src.format->format != f.format || !Blendable(f) || !Blendable(*src.format)) return false;
  if (SDL_MUSTLOCK(&src) || SDL_MUSTLOCK(&dst)) return false;
  SDL_Rect picture{at.x, at.y, src.w, src.h}, r;
  if (!SDL_IntersectRect(&picture, &area, &r)) return true;
  // The modulation of each byte of a pixel, in memory order.
  const unsigned alphaByte = f.Ashift / 8;
  unsigned m[4];
  m[f.Rshift / 8] = mod.r;
  m[f.Gshift / 8] = mod.g;
  m[f.Bshift / 8] = mod.b;
  m[alphaByte] = mod.a;
  for (int y = 0; y < r.h; ++y) {
    const Uint8* s =
        static_cast<const Uint8*>(src.pixels) + (r.y - at.y + y) * src.pitch + (r.x - at.x) * 4;
    Uint8* d = static_cast<Uint8*>(dst.pixels) + (r.y + y) * dst.pitch + r.x * 4;
    for (int x = 0; x < r.w; ++x, s += 4, d += 4) {
      // Scaled by the modulation, then blended over the pixel below: SDL's own order.
      const unsigned a = Div255(s[alphaByte] * m[alphaByte]);
      if (a == 0) continue;  // leaves the pixel as it was
      const unsigned keep = 255 - a;
      for (unsigned k = 0; k < 4; ++k) {
        if (k == alphaByte) {
          d[k] = static_cast<Uint8>(a + Div255(keep * d[k]));
        } else {
          const unsigned c = Div255(s[k] * m[k]);
          d[k] = static_cast<Uint8>(Div255(c * a) + Div255(keep * d[k]));
        }
      }
    }
  }
  return true;
}

}  // namespace engine
