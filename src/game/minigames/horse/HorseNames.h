#pragma once

// The names the game's page goes by: its scene, its pack and its music's clip in that pack.
namespace minigames::horse {

inline constexpr const char* kScene = "Game06";
inline constexpr const char* kPack = "Game06";
inline constexpr const char* kMusicClip = "Game06";

}  // namespace minigames::horse
