// Everything the generator writes, as (relative path, bytes), in a fixed order.
#pragma once

#include <string>
#include <vector>

namespace artgen {

struct Asset {
  std::string path;  // relative to the assets folder
  std::string content;
};

inline constexpr const char* kIconSvgPath = "icon/dilly.svg";
inline constexpr const char* kIconPngPath = "icon/dilly-256.png";

std::string SpritePath(const std::string& pack, const std::string& name);

std::vector<Asset> BuildCatalog();

}  // namespace artgen
