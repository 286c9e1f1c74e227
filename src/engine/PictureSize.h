#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kMaxPictureSide = 4096;
inline constexpr size_t kMaxPictureBytes = 4 * 1024 * 1024;

// Why a picture's bytes must not be decoded (over the byte cap, or a PNG header or SVG root
// declaring a side over kMaxPictureSide); empty when they may. Read from the declared size
// alone, before any pixel memory is taken.
std::string PictureRefusal(std::string_view bytes, size_t maxBytes = kMaxPictureBytes);

struct PictureDims {
  double width = 0;
  double height = 0;
};
// The size a PNG header or an SVG root declares; none when the bytes declare none.
std::optional<PictureDims> DeclaredPictureSize(std::string_view bytes);

}  // namespace engine
