#pragma once

// The names the page goes by: its scene and its pack (empty: the page's member name).
namespace pages::loading {

inline constexpr const char* kScene = "Loading";
inline constexpr const char* kPack = "";

}  // namespace pages::loading
