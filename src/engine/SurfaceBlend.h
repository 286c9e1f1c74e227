// Drawing a picture straight into a CPU surface, with the integers SDL's software renderer
// uses, where its own blitter would take a slow generic path.
#pragma once

#include <SDL.h>

namespace engine {

// Blends all of `src` over `dst` with its top-left corner at `at`, only inside `area` (already
// within `dst`), each source pixel's channels first scaled by `mod` (colour and alpha) as
// SDL_SetTextureColorMod/AlphaMod do. False, with nothing drawn, when the two surfaces are not
// the same 32-bit layout with one byte a channel and an alpha channel.
bool BlendPicture(SDL_Surface& dst, const SDL_Surface& src, SDL_Point at, const SDL_Rect& area,
                  SDL_Color mod);

}  // namespace engine
