#pragma once

// The names the page goes by: its scene and its pack (empty: the page's member name).
namespace pages::choosegame {

inline constexpr const char* kScene = "ChooseGame";
inline constexpr const char* kPack = "ChooseGame";

}  // namespace pages::choosegame
