#include "engine/SurfaceBlend.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {

using U8x16 = uint8_t __attribute__((vector_size(16)));
using U16x16 = uint16_t __attribute__((vector_size(32)));

// t / 255 cut down, exact for t up to 255 * 255 (so it never leaves 16 bits).
inline unsigned Div255(unsigned t) {
  return (t + 1 + (t >> 8)) >> 8;
}
// In place: a 32-byte vector passed by value would change the call's ABI without AVX.
inline void Div255(U16x16& t) {
  t = (t + 1 + (t >> 8)) >> 8;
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
  // Four pixels a step in 16-bit lanes; products of two bytes fit in them.
  U16x16 mods, alphaLanes = {};
  for (unsigned i = 0; i < 16; ++i) mods[i] = Lane(m[i % 4]);
  for (unsigned p = 0; p < 4; ++p) alphaLanes[p * 4 + alphaByte] = 255;
  const Uint32 alphaMask = f.Amask;
  for (int y = 0; y < r.h; ++y) {
    const Uint8* s =
        static_cast<const Uint8*>(src.pixels) + (r.y - at.y + y) * src.pitch + (r.x - at.x) * 4;
    Uint8* d = static_cast<Uint8*>(dst.pixels) + (r.y + y) * dst.pitch + r.x * 4;
    int x = 0;
    for (; x + 4 <= r.w; x += 4, s += 16, d += 16) {
      Uint32 px[4];
      std::memcpy(px, s, 16);
      const Uint32 anyAlpha = (px[0] | px[1] | px[2] | px[3]) & alphaMask;
      if (!anyAlpha) continue;  // all four clear: the pixels below stay as they were
      U8x16 from;
      std::memcpy(&from, s, 16);
      // Scaled by the modulation, then blended over the pixel below: SDL's own order.
      U16x16 c = __builtin_convertvector(from, U16x16) * mods;
      Div255(c);
      const Uint32 allAlpha = px[0] & px[1] & px[2] & px[3] & alphaMask;
      U16x16 out;
      if (allAlpha == alphaMask && m[alphaByte] == 255) {
        out = c;  // all four solid: nothing below shows
      } else {
        U8x16 under;
        std::memcpy(&under, d, 16);
        U16x16 a;
        for (unsigned p = 0; p < 4; ++p)
          for (unsigned k = 0; k < 4; ++k) a[p * 4 + k] = c[p * 4 + alphaByte];
        // Colours take the alpha, the alpha itself is kept (a * 255 / 255).
        out = c * (a | alphaLanes);
        U16x16 below = (255 - a) * __builtin_convertvector(under, U16x16);
        Div255(out);
        Div255(below);
        out += below;
      }
      const U8x16 bytes = __builtin_convertvector(out, U8x16);
      std::memcpy(d, &bytes, 16);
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
