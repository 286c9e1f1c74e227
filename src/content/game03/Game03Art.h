// Names of the pictures of the pack "Game03" (the magic lamp), drawn by tools/artgen. The
// generator and this list are checked against each other by the artgen tests.
#pragma once

#include <array>
#include <string_view>

#include "content/ArtNames.h"

namespace content::game03 {

struct Art {
  static constexpr std::string_view MAGIC_BASE = "Magic _base";  // page background
  static constexpr std::string_view TALK = "對話框";             // announcement bubble
  static constexpr std::string_view PROMPT = "Lamp_prompt";      // the hand asking to rub
  static constexpr std::string_view SMOKE = "Lamp_smoke";        // the lilac burst, 600 x 760
};

// The rubbing, drawn on the lamp's 384 x 256 canvas to lie over it; a loop.
inline constexpr std::array<std::string_view, 4> kRubFrames{"Lamp_rub_0", "Lamp_rub_1",
                                                            "Lamp_rub_2", "Lamp_rub_3"};

// The burst growing out of the spout, then clearing, on the smoke's canvas.
inline constexpr std::array<std::string_view, 3> kSmokeGrowFrames{
    "Lamp_smoke_grow_0", "Lamp_smoke_grow_1", "Lamp_smoke_grow_2"};
inline constexpr std::array<std::string_view, 4> kSmokeClearFrames{
    "Lamp_smoke_clear_0", "Lamp_smoke_clear_1", "Lamp_smoke_clear_2", "Lamp_smoke_clear_3"};

struct CharacterLampArt {
  std::string_view lamp;                 // the character's own lamp, 384 x 256
  std::string_view genie;                // coming out of the smoke
  std::array<std::string_view, 4> talk;  // announcing, a loop
};

// In ECharacter order: LUMO, ORANGE, CHESTNUT, PIG, SEVEN.
inline constexpr std::array<CharacterLampArt, 5> kCharacterLampArt{{
    {"MagicLamp_Lumo",
     "LampGenie_Lumo",
     {"LampGenieTalk_Lumo_0", "LampGenieTalk_Lumo_1", "LampGenieTalk_Lumo_2",
      "LampGenieTalk_Lumo_3"}},
    {"MagicLamp_桔子",
     "LampGenie_桔子",
     {"LampGenieTalk_桔子_0", "LampGenieTalk_桔子_1", "LampGenieTalk_桔子_2",
      "LampGenieTalk_桔子_3"}},
    {"MagicLamp_栗子",
     "LampGenie_栗子",
     {"LampGenieTalk_栗子_0", "LampGenieTalk_栗子_1", "LampGenieTalk_栗子_2",
      "LampGenieTalk_栗子_3"}},
    {"MagicLamp_撲滿豬",
     "LampGenie_撲滿豬",
     {"LampGenieTalk_撲滿豬_0", "LampGenieTalk_撲滿豬_1", "LampGenieTalk_撲滿豬_2",
      "LampGenieTalk_撲滿豬_3"}},
    {"MagicLamp_小7",
     "LampGenie_小7",
     {"LampGenieTalk_小7_0", "LampGenieTalk_小7_1", "LampGenieTalk_小7_2", "LampGenieTalk_小7_3"}},
}};

// Every picture of the pack.
inline constexpr std::array<std::string_view, 53> kSprites{
    Art::MAGIC_BASE,
    Art::TALK,
    Art::PROMPT,
    Art::SMOKE,
    kRubFrames[0],
    kRubFrames[1],
    kRubFrames[2],
    kRubFrames[3],
    kSmokeGrowFrames[0],
    kSmokeGrowFrames[1],
    kSmokeGrowFrames[2],
    kSmokeClearFrames[0],
    kSmokeClearFrames[1],
    kSmokeClearFrames[2],
    kSmokeClearFrames[3],
    GameButtonArt::AGAIN,
    GameButtonArt::AGAIN_LIGHT,
    GameButtonArt::HOME,
    GameButtonArt::HOME_LIGHT,
    GameButtonArt::SHARE,
    GameButtonArt::SHARE_LIGHT,
    GameButtonArt::CONFIRM,
    GameButtonArt::CONFIRM_LIGHT,
    kCharacterLampArt[0].lamp,
    kCharacterLampArt[0].genie,
    kCharacterLampArt[0].talk[0],
    kCharacterLampArt[0].talk[1],
    kCharacterLampArt[0].talk[2],
    kCharacterLampArt[0].talk[3],
    kCharacterLampArt[1].lamp,
    kCharacterLampArt[1].genie,
    kCharacterLampArt[1].talk[0],
    kCharacterLampArt[1].talk[1],
    kCharacterLampArt[1].talk[2],
    kCharacterLampArt[1].talk[3],
    kCharacterLampArt[2].lamp,
    kCharacterLampArt[2].genie,
    kCharacterLampArt[2].talk[0],
    kCharacterLampArt[2].talk[1],
    kCharacterLampArt[2].talk[2],
    kCharacterLampArt[2].talk[3],
    kCharacterLampArt[3].lamp,
    kCharacterLampArt[3].genie,
    kCharacterLampArt[3].talk[0],
    kCharacterLampArt[3].talk[1],
    kCharacterLampArt[3].talk[2],
    kCharacterLampArt[3].talk[3],
    kCharacterLampArt[4].lamp,
    kCharacterLampArt[4].genie,
    kCharacterLampArt[4].talk[0],
    kCharacterLampArt[4].talk[1],
    kCharacterLampArt[4].talk[2],
    kCharacterLampArt[4].talk[3],
};

}  // namespace content::game03
