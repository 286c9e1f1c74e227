#pragma once

// The names the page goes by: its scene and its pack (empty: the page's member name).
namespace pages::choosecharacter {

inline constexpr const char* kScene = "ChooseCharacters";
inline constexpr const char* kPack = "ChooseCharacter";

}  // namespace pages::choosecharacter
