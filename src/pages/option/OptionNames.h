#pragma once

// The names the page goes by: its scene and its pack (empty: the page's member name).
namespace pages::option {

inline constexpr const char* kScene = "ChooseOpition";
inline constexpr const char* kPack = "Option";

}  // namespace pages::option
