#pragma once

// The clip name of every sound that is not a game's own music (a game names its music when it
// registers), byte for byte: some have a blank before "sound effect", some do not.
struct AudioClipName {
  static constexpr const char* BUTTON = "Button_sound effect";
  static constexpr const char* CHOOSE = "Chose_sound effect";
  static constexpr const char* CARD = "Card_sound effect";
  static constexpr const char* SMOKE = "Smoke_sound effect";
  static constexpr const char* RESULT = "Result_sound effect";
  static constexpr const char* BGM_WELCOME = "Bgm1";
  static constexpr const char* LUMO = "Character_Lumosound effect";
  static constexpr const char* ORANGE = "Character_桔子sound effect";
  static constexpr const char* CHESTNUT = "Character_栗子 sound effect";
  static constexpr const char* PIG = "Character_撲滿豬sound effect";
  static constexpr const char* SEVEN = "Character_小7 sound effect";
  static constexpr const char* BALL = "Ball_sound effect";
  static constexpr const char* BALL_OUT = "BallOut_sound effect";
  static constexpr const char* BOARD = "Board_sound effect";
  static constexpr const char* DART = "Dart_sound effect";
  static constexpr const char* DISH = "Dish_sound effect";
  static constexpr const char* EDIT = "Edit _sound effect";
  static constexpr const char* HORSE = "Horse_sound effect";
  static constexpr const char* RANDOM = "Random_sound effect";
  static constexpr const char* REEL = "Reel_sound effect";
  static constexpr const char* RIGHT = "Right_sound effect";
  static constexpr const char* START = "Start_sound effect";
  static constexpr const char* WRONG = "Wrong_sound effect";
};
