#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Vector pictures are also stored rasterised (by the art build, with the same SVG reader the
// app uses), so a start decodes a PNG instead of drawing the vectors again. A raster is named
// after a hash of its SVG's bytes: an SVG that changed never finds a stale raster.
namespace engine {

// 64-bit FNV-1a of the bytes, as 16 hex digits.
inline std::string RasterKey(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<size_t>(i)] = kHex[h & 0xF];
  return out;
}

// Where the raster of the pack's picture `name` ("Stage", "Teach/Page1_00") with that key sits.
inline std::filesystem::path RasterPath(const std::filesystem::path& packFolder,
                                        std::string_view name, std::string_view key) {
  return packFolder / "rasters" / (std::string(name) + "." + std::string(key) + ".png");
}

}  // namespace engine
