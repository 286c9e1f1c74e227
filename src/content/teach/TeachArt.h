// The tutorial's pictures, drawn by tools/artgen into the pack "TEACH". A page shows
// FOLDER + path + its index in two digits, so the names carry the folder.
#pragma once

#include <array>
#include <string_view>

namespace content {

struct TeachArt {
  static constexpr std::string_view PACK = "TEACH";
  static constexpr std::string_view FOLDER = "Teach/";
};

struct TeachPageArt {
  std::string_view path;  // the page's prefix after FOLDER
  int itemCount;
};

// Pick a mascot, pick a game, pick or make a list, play.
inline constexpr auto kTeachPages = std::to_array<TeachPageArt>({
    {"Page1_", 3},
    {"Page2_", 2},
    {"Page3_", 3},
    {"Page4_", 3},
});

inline constexpr auto kTeachPictures = std::to_array<std::string_view>({
    "Teach/Page1_00",
    "Teach/Page1_01",
    "Teach/Page1_02",
    "Teach/Page2_00",
    "Teach/Page2_01",
    "Teach/Page3_00",
    "Teach/Page3_01",
    "Teach/Page3_02",
    "Teach/Page4_00",
    "Teach/Page4_01",
    "Teach/Page4_02",
});

}  // namespace content
