#pragma once

// The names the page goes by: its scene and its pack (empty: the page's member name).
namespace pages::main {

inline constexpr const char* kScene = "Main";
inline constexpr const char* kPack = "Main";

}  // namespace pages::main
