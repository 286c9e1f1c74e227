#pragma once

#include <string>
#include <string_view>

#include "engine/Sprite.h"

namespace engine {

// Writes an RGBA32 surface as PNG at the fastest deflate level: screenshots are written
// often and read rarely. False with a message on failure; a half-written file is removed.
bool WritePng(SDL_Surface* rgba, const std::string& path, std::string& error);

// Decodes an 8-bit RGBA or 8-bit palette, non-interlaced PNG (what the art build, WritePng and
// the browser build's palette rasters are) into RGBA in one pass over the whole buffer, several
// times faster than streaming it through libpng. None for anything else or anything damaged:
// the caller then takes the general decoder.
SurfacePtr ReadRgbaPng(std::string_view bytes);
// The same into memory the caller holds (a locked texture): false, with the memory in any
// state, unless the picture is one ReadRgbaPng reads and of exactly that size.
bool ReadRgbaPngInto(std::string_view bytes, int width, int height, void* pixels, int pitch);

}  // namespace engine
