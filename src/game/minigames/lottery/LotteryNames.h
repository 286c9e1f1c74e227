#pragma once

// The names the game's page goes by: its scene, its pack and its music's clip in that pack.
namespace minigames::lottery {

inline constexpr const char* kScene = "Game02";
inline constexpr const char* kPack = "Game02";
inline constexpr const char* kMusicClip = "Game02";

}  // namespace minigames::lottery
