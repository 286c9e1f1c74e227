#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// Writes an RGBA32 surface as PNG at the fastest deflate level: screenshots are written
// often and read rarely. False with a message on failure; a half-written file is removed.
bool WritePng(SDL_Surface* rgba, const std::string& path, std::string& error);

}  // namespace engine
