#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kMaxPictureSide = 4096;
inline constexpr size_t kMaxPictureBytes = 4 * 1024 * 1024;

// Why a picture's bytes must not be decoded (over the byte cap, or a PNG header or SVG root
// declaring a side over kMaxPictureSide); empty when they may. Read from the declared size
// alone, before any pixel memory is taken.
std::string PictureRefusal(std::string_view bytes, size_t maxBytes = kMaxPictureBytes);

}  // namespace engine
