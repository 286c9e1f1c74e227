// Pictures of the pack "ChooseGame", drawn by tools/artgen: one card per game (named in the
// game's record), each with a band at the bottom for the game's name, and the chosen mascot in
// its frame.
#pragma once

#include <array>
#include <string_view>

namespace content {

struct ChooseGameArt {
  static constexpr std::string_view PACK = "ChooseGame";
  static constexpr std::string_view FRAME = "Character_frame";  // 300 x 300, behind the portrait
  static constexpr std::string_view TITLE = "Title_ribbon";     // 600 x 150
};

// The portraits, in ECharacter order, same pictures as in "Public".
inline constexpr auto kChooseGamePortraits = std::to_array<std::string_view>({
    "Character_picLumo",
    "Character_pic桔子",
    "Character_pic栗子",
    "Character_pic撲滿豬",
    "Character_pic小7",
});

// Besides the games' cards ("Btn_<EGame member>" and "_pressed", one pair a game).
inline constexpr auto kChooseGameSprites = std::to_array<std::string_view>({
    ChooseGameArt::FRAME,
    ChooseGameArt::TITLE,
    "Character_picLumo",
    "Character_pic桔子",
    "Character_pic栗子",
    "Character_pic撲滿豬",
    "Character_pic小7",
});

}  // namespace content
