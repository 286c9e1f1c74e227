#pragma once

// The names the game's page goes by: its scene, its pack and its music's clip in that pack.
namespace minigames::reels {

inline constexpr const char* kScene = "Game04";
inline constexpr const char* kPack = "Game04";
inline constexpr const char* kMusicClip = "Game04";

}  // namespace minigames::reels
