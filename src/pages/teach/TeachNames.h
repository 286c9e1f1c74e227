#pragma once

// The names the page goes by: its scene and its pack (empty: the page's member name).
namespace pages::teach {

inline constexpr const char* kScene = "TEACH";
inline constexpr const char* kPack = "";

}  // namespace pages::teach
