// Names of the pictures of the pack "Game05" that tools/artgen draws at build time. The
// artgen tests check them against what the generator writes.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "content/ArtNames.h"
#include "game/minigames/disc/DiscNames.h"

namespace content::game05 {

inline constexpr std::string_view kArtPack = minigames::disc::kPack;

// Candles, smoke, the room, the board and its slot, the disc, the guide; the toolbar is
// the shared GameButtonArt set.
struct Game05Sprites {
  static constexpr std::string_view CANDLE1_1 = "Soul_candle1-1";
  static constexpr std::string_view CANDLE1_2 = "Soul_candle1-2";
  static constexpr std::string_view CANDLE1_3 = "Soul_candle1-3";
  static constexpr std::string_view CANDLE2_1 = "Soul_candle2-1";
  static constexpr std::string_view CANDLE2_2 = "Soul_candle2-2";
  static constexpr std::string_view CANDLE2_3 = "Soul_candle2-3";
  static constexpr std::string_view SMOKE_1 = "Soul_smoke (1)";
  static constexpr std::string_view SMOKE_2 = "Soul_smoke (2)";
  static constexpr std::string_view SMOKE_3 = "Soul_smoke (3)";
  static constexpr std::string_view SMOKE_4 = "Soul_smoke (4)";
  static constexpr std::string_view BACKGROUND = "Soul_base";
  static constexpr std::string_view MASK = "Soul_mask";
  static constexpr std::string_view BOARD = "Soul_board";
  static constexpr std::string_view SLOT = "Soul_slot";
  static constexpr std::string_view DISC = "Soul_disc";
  static constexpr std::string_view GUIDE = "Soul_guide";
};

inline constexpr std::array<std::string_view, 3> kCandle1Frames{
    Game05Sprites::CANDLE1_1, Game05Sprites::CANDLE1_2, Game05Sprites::CANDLE1_3};
inline constexpr std::array<std::string_view, 3> kCandle2Frames{
    Game05Sprites::CANDLE2_1, Game05Sprites::CANDLE2_2, Game05Sprites::CANDLE2_3};
inline constexpr std::array<std::string_view, 4> kSmokeFrames{
    Game05Sprites::SMOKE_1, Game05Sprites::SMOKE_2, Game05Sprites::SMOKE_3, Game05Sprites::SMOKE_4};

// The board (420 x 340) has ten engraved slots of 164 x 36, two columns of five, close
// together so a hold's three moves take about ten seconds; their centres in the board
// picture's pixels, y down.
inline constexpr int kBoardW = 420;
inline constexpr int kBoardH = 340;
inline constexpr int kBoardSlotW = 164;
inline constexpr int kBoardSlotH = 36;
inline constexpr int kBoardSlotColumnsX[2] = {124, 296};
inline constexpr int kBoardSlotFirstY = 78;
inline constexpr int kBoardSlotStepY = 46;

// The disc (300 x 360): its pointer's tip is the top centre, the touch pad's centre below.
inline constexpr int kDiscPointerTipX = 150;
inline constexpr int kDiscPointerTipY = 8;
inline constexpr int kDiscPadY = 210;

// The charm frames of one character: holding a paper charm in the candle light, looped.
using CharmArt = std::array<std::string_view, 4>;

// In ECharacter order: LUMO, ORANGE, CHESTNUT, PIG, SEVEN.
inline constexpr std::array<CharmArt, 5> kCharacterArt{{
    {"Charm_Lumo_0", "Charm_Lumo_1", "Charm_Lumo_2", "Charm_Lumo_3"},
    {"Charm_桔子_0", "Charm_桔子_1", "Charm_桔子_2", "Charm_桔子_3"},
    {"Charm_栗子_0", "Charm_栗子_1", "Charm_栗子_2", "Charm_栗子_3"},
    {"Charm_撲滿豬_0", "Charm_撲滿豬_1", "Charm_撲滿豬_2", "Charm_撲滿豬_3"},
    {"Charm_小7_0", "Charm_小7_1", "Charm_小7_2", "Charm_小7_3"},
}};

// Every picture of the pack but the toolbar, then everything.
inline constexpr auto kGame05OwnArt = [] {
  std::array<std::string_view, 16 + 5 * 4> out{};
  std::size_t i = 0;
  for (std::string_view n :
       {Game05Sprites::CANDLE1_1, Game05Sprites::CANDLE1_2, Game05Sprites::CANDLE1_3,
        Game05Sprites::CANDLE2_1, Game05Sprites::CANDLE2_2, Game05Sprites::CANDLE2_3,
        Game05Sprites::SMOKE_1, Game05Sprites::SMOKE_2, Game05Sprites::SMOKE_3,
        Game05Sprites::SMOKE_4, Game05Sprites::BACKGROUND, Game05Sprites::MASK,
        Game05Sprites::BOARD, Game05Sprites::SLOT, Game05Sprites::DISC, Game05Sprites::GUIDE}) {
    out[i++] = n;
  }
  for (const CharmArt& charm : kCharacterArt) {
    for (std::string_view f : charm) out[i++] = f;
  }
  return out;
}();
inline constexpr auto kGame05Art = JoinNames(kGame05OwnArt, kGameToolbarArt);

}  // namespace content::game05
