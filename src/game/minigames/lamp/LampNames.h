#pragma once

// The names the game's page goes by: its scene, its pack and its music's clip in that pack.
namespace minigames::lamp {

inline constexpr const char* kScene = "Game03";
inline constexpr const char* kPack = "Game03";
inline constexpr const char* kMusicClip = "Game03";

}  // namespace minigames::lamp
