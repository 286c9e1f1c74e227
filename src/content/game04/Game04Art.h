// Names of the pictures of the pack "Game04" that tools/artgen draws at build time. The
// artgen tests check them against what the generator writes.
#pragma once

#include <array>
#include <string_view>

namespace content::game04 {

inline constexpr std::string_view kArtPack = "Game04";

// The temple, the reels, the token's faces, the verdicts, the buttons.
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
  static constexpr std::string_view AGAIN = "Again_button";
  static constexpr std::string_view AGAIN_PRESSED = "Again_button_light";
  static constexpr std::string_view BACK = "Back_button";
  static constexpr std::string_view BACK_PRESSED = "Back_button_light";
  static constexpr std::string_view SHARE = "Share_button";
  static constexpr std::string_view SHARE_PRESSED = "Share_button_light";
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

// Every picture of the pack.
inline constexpr std::array<std::string_view, 65> kGame04Art{
    "God_base",         "God_ok",
    "God_no",           "Custom_Result",
    "Random_button",    "Random_button_light",
    "Roll_default",     "Roll_ok",
    "Roll_random01",    "Roll_random02",
    "Reel_open",        "Reel_closed",
    "Reel_option_open", "Reel_option_closed",
    "Again_button",     "Again_button_light",
    "Back_button",      "Back_button_light",
    "Share_button",     "Share_button_light",
    "God_Lumo",         "God_idleLumo_0",
    "God_idleLumo_1",   "God_idleLumo_2",
    "God_idleLumo_3",   "God_idleLumo_4",
    "God_idleLumo_5",   "God_OKLumo",
    "God_EndLumo",      "God_桔子",
    "God_idle桔子_0",   "God_idle桔子_1",
    "God_idle桔子_2",   "God_idle桔子_3",
    "God_idle桔子_4",   "God_idle桔子_5",
    "God_OK桔子",       "God_End桔子",
    "God_栗子",         "God_idle栗子_0",
    "God_idle栗子_1",   "God_idle栗子_2",
    "God_idle栗子_3",   "God_idle栗子_4",
    "God_idle栗子_5",   "God_OK栗子",
    "God_End栗子",      "God_撲滿豬",
    "God_idle撲滿豬_0", "God_idle撲滿豬_1",
    "God_idle撲滿豬_2", "God_idle撲滿豬_3",
    "God_idle撲滿豬_4", "God_idle撲滿豬_5",
    "God_OK撲滿豬",     "God_End撲滿豬",
    "God_小7",          "God_idle小7_0",
    "God_idle小7_1",    "God_idle小7_2",
    "God_idle小7_3",    "God_idle小7_4",
    "God_idle小7_5",    "God_OK小7",
    "God_End小7",
};

}  // namespace content::game04
