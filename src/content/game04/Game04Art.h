// Names of the pictures of the pack "Game04" that tools/artgen draws at build time. The
// artgen tests check them against what the generator writes.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "content/ArtNames.h"
#include "game/minigames/reels/ReelsNames.h"

namespace content::game04 {

inline constexpr std::string_view kArtPack = minigames::reels::kPack;

// The temple, the reels, the token's faces, the verdicts; the toolbar is
// the shared GameButtonArt set.
struct Game04Sprites {
  static constexpr std::string_view BASE = "God_base";
  static constexpr std::string_view VERDICT_YES = "God_ok";
  static constexpr std::string_view VERDICT_NO = "God_no";
  static constexpr std::string_view RESULT_BUBBLE = "Custom_Result";
  static constexpr std::string_view ROLL_BUTTON = "Random_button";
  static constexpr std::string_view ROLL_BUTTON_PRESSED = "Random_button_light";
  static constexpr std::string_view TOKEN_DEFAULT = "Roll_default";
  static constexpr std::string_view TOKEN_OK = "Roll_ok";
  static constexpr std::string_view TOKEN_RANDOM01 = "Roll_random01";
  static constexpr std::string_view TOKEN_RANDOM02 = "Roll_random02";
  static constexpr std::string_view REEL_OPEN = "Reel_open";
  static constexpr std::string_view REEL_CLOSED = "Reel_closed";
  static constexpr std::string_view OPTION_REEL_OPEN = "Reel_option_open";
  static constexpr std::string_view OPTION_REEL_CLOSED = "Reel_option_closed";
};

// The god costume of one character.
struct GodArt {
  std::string_view still;                // "God_Character" standing still
  std::array<std::string_view, 6> idle;  // its idle loop, 0.2 s a frame
  std::string_view ok;                   // in the result announcement
  std::string_view end;                  // the "God_End" figure
};

// In ECharacter order: LUMO, ORANGE, CHESTNUT, PIG, SEVEN.
inline constexpr std::array<GodArt, 5> kCharacterArt{{
    {"God_Lumo",
     {"God_idleLumo_0", "God_idleLumo_1", "God_idleLumo_2", "God_idleLumo_3", "God_idleLumo_4",
      "God_idleLumo_5"},
     "God_OKLumo",
     "God_EndLumo"},
    {"God_桔子",
     {"God_idle桔子_0", "God_idle桔子_1", "God_idle桔子_2", "God_idle桔子_3", "God_idle桔子_4",
      "God_idle桔子_5"},
     "God_OK桔子",
     "God_End桔子"},
    {"God_栗子",
     {"God_idle栗子_0", "God_idle栗子_1", "God_idle栗子_2", "God_idle栗子_3", "God_idle栗子_4",
      "God_idle栗子_5"},
     "God_OK栗子",
     "God_End栗子"},
    {"God_撲滿豬",
     {"God_idle撲滿豬_0", "God_idle撲滿豬_1", "God_idle撲滿豬_2", "God_idle撲滿豬_3",
      "God_idle撲滿豬_4", "God_idle撲滿豬_5"},
     "God_OK撲滿豬",
     "God_End撲滿豬"},
    {"God_小7",
     {"God_idle小7_0", "God_idle小7_1", "God_idle小7_2", "God_idle小7_3", "God_idle小7_4",
      "God_idle小7_5"},
     "God_OK小7",
     "God_End小7"},
}};

// Every picture of the pack but the toolbar, then everything.
inline constexpr auto kGame04OwnArt = [] {
  std::array<std::string_view, 14 + 5 * 9> out{};
  std::size_t i = 0;
  for (std::string_view n :
       {Game04Sprites::BASE, Game04Sprites::VERDICT_YES, Game04Sprites::VERDICT_NO,
        Game04Sprites::RESULT_BUBBLE, Game04Sprites::ROLL_BUTTON,
        Game04Sprites::ROLL_BUTTON_PRESSED, Game04Sprites::TOKEN_DEFAULT, Game04Sprites::TOKEN_OK,
        Game04Sprites::TOKEN_RANDOM01, Game04Sprites::TOKEN_RANDOM02, Game04Sprites::REEL_OPEN,
        Game04Sprites::REEL_CLOSED, Game04Sprites::OPTION_REEL_OPEN,
        Game04Sprites::OPTION_REEL_CLOSED}) {
    out[i++] = n;
  }
  for (const GodArt& god : kCharacterArt) {
    out[i++] = god.still;
    for (std::string_view f : god.idle) out[i++] = f;
    out[i++] = god.ok;
    out[i++] = god.end;
  }
  return out;
}();
inline constexpr auto kGame04Art = JoinNames(kGame04OwnArt, kGameToolbarArt);

}  // namespace content::game04
