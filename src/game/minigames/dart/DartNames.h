#pragma once

// The names the game's page goes by: its scene, its pack and its music's clip in that pack.
namespace minigames::dart {

inline constexpr const char* kScene = "Game01";
inline constexpr const char* kPack = "Game01";
inline constexpr const char* kMusicClip = "Game01";

}  // namespace minigames::dart
