#pragma once

// The names the game's page goes by: its scene, its pack and its music's clip in that pack.
namespace minigames::disc {

inline constexpr const char* kScene = "Game05";
inline constexpr const char* kPack = "Game05";
inline constexpr const char* kMusicClip = "Game05";

}  // namespace minigames::disc
