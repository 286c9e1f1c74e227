#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Utf8.h"

namespace Game {

// The first count characters of a UTF-8 text: counted in code points, so a cut never splits
// a multi-byte character.
inline std::string FirstCharacters(std::string_view text, std::size_t count) {
  std::u32string points = engine::DecodeUtf8(text);
  if (points.size() <= count) return std::string(text);
  points.resize(count);
  return engine::EncodeUtf8(points);
}

}  // namespace Game
