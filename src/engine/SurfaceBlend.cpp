#include "engine/SurfaceBlend.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

using U8x8 = uint8_t __attribute__((vector_size(8)));
using U16x8 = uint16_t __attribute__((vector_size(16)));

// t / 255 cut down, exact for t up to 255 * 255 (so it never leaves 16 bits).
inline unsigned Div255(unsigned t) {
  return (t + 1 + (t >> 8)) >> 8;
}
inline U16x8 Div255(U16x8 t) {
  return (t + 1 + (t >> 8)) >> 8;
}
inline uint16_t Lane(unsigned v) {
  return static_cast<uint16_t>(v);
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
  // Two pixels a step in 16-bit lanes; products of two bytes fit in them.
  const U16x8 mods = {Lane(m[0]), Lane(m[1]), Lane(m[2]), Lane(m[3]),
                      Lane(m[0]), Lane(m[1]), Lane(m[2]), Lane(m[3])};
  U16x8 alphaLanes = {};
  alphaLanes[alphaByte] = alphaLanes[alphaByte + 4] = 255;
  for (int y = 0; y < r.h; ++y) {
    const Uint8* s =
        static_cast<const Uint8*>(src.pixels) + (r.y - at.y + y) * src.pitch + (r.x - at.x) * 4;
    Uint8* d = static_cast<Uint8*>(dst.pixels) + (r.y + y) * dst.pitch + r.x * 4;
    int x = 0;
    for (; x + 2 <= r.w; x += 2, s += 8, d += 8) {
      U8x8 from, under;
      std::memcpy(&from, s, 8);
      std::memcpy(&under, d, 8);
      // Scaled by the modulation, then blended over the pixel below: SDL's own order.
      const U16x8 c = Div255(__builtin_convertvector(from, U16x8) * mods);
      const uint16_t a0 = c[alphaByte], a1 = c[alphaByte + 4];
      const U16x8 a = {a0, a0, a0, a0, a1, a1, a1, a1};
      // Colours take the alpha, the alpha itself is kept (a * 255 / 255).
      const U16x8 out =
          Div255(c * (a | alphaLanes)) + Div255((255 - a) * __builtin_convertvector(under, U16x8));
      const U8x8 bytes = __builtin_convertvector(out, U8x8);
      std::memcpy(d, &bytes, 8);
    }
    for (; x < r.w; ++x, s += 4, d += 4) {
      const unsigned a = Div255(s[alphaByte] * m[alphaByte]);
      const unsigned keep = 255 - a;
      for (unsigned k = 0; k < 4; ++k)
        d[k] = static_cast<Uint8>(k == alphaByte
                                      ? a + Div255(keep * d[k])
                                      : Div255(Div255(s[k] * m[k]) * a) + Div255(keep * d[k]));
    }
  }
  return true;
}

}  // namespace engine
