#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/framework/GameView.h"
#include "game/minigames/disc/Game05CharacterData.h"
#include "game/minigames/disc/Game05OptionText.h"

// The disc game: holding the disc makes the candles flicker; after the long press the board
// glides so the pointer visits two slots and then stops on the answer. The answer is drawn
// when a play starts; the board then lies so its path is short: the pointer starts just
// before a slot and visits it, its neighbour and the neighbour after that, which shows the
// answer, so a hold lasts about four and a half seconds at the board's speed.
class Game05View : public Game::GameView {
 public:
  struct Value {
    static constexpr long PER_VIBRATE = 100;  // milliseconds
    static constexpr float FLASH_RATE = 0.15f;
    // Counts only the random stops before the answer, so a full glide has one stop more than this.
    static constexpr int RANDOM_TIMES = 2;
    static constexpr int SMOKE_NUM = 4;
    static constexpr float RIGHT = 90, LEFT = 120, TOP = 150, BOTTOM = 150;
  };
  struct TemplateNames {
    static constexpr const char* BACKGROUND = "Background";
    static constexpr const char* MASK = "Mask";
    static constexpr const char* CANDLE1 = "Candle1";
    static constexpr const char* CANDLE2 = "Candle2";
    static constexpr const char* OPTION_SETS = "OptionSets";
    static constexpr const char* GUIDE = "Guide";
    static constexpr const char* DISC = "Disc";
    static constexpr const char* POINTER = "Pointer";
    // Three names per candle give the range 0 to 2 of CandleFrame; frame 0 is the name ending in
    // -1.
    static constexpr const char* CANDLE1_FRAMES[3] = {"Soul_candle1-1", "Soul_candle1-2",
                                                      "Soul_candle1-3"};
    static constexpr const char* CANDLE2_FRAMES[3] = {"Soul_candle2-1", "Soul_candle2-2",
                                                      "Soul_candle2-3"};
    // Holds as many names as SMOKE_NUM says, so the two change together. The space before the
    // bracket is part of each name.
    static constexpr const char* SMOKE_FRAMES[4] = {"Soul_smoke (1)", "Soul_smoke (2)",
                                                    "Soul_smoke (3)", "Soul_smoke (4)"};
  };

  // ---- what the page shows, for tests and the fairness player ----
  engine::Node* Disc() const { return m_Disc.Get(); }
  engine::Node* Guide() const { return m_Guide.Get(); }
  engine::Node* BGMask() const { return m_BGMask.Get(); }
  Game05OptionText* Board() const { return m_OptionText.Get(); }
  engine::Vec3 PointerPos() const { return m_PointerPos; }
  // Returned by reference: it stays valid only as long as the view and shows later changes to the
  // list.
  const std::vector<std::string>& SlotTexts() const { return m_sArrOptionTexts; }
  int MoveCount() const { return m_iMoveCount; }
  int FlashCount() const { return m_iFlashCount; }
  // The slots the current hold visits, in order.
  const std::vector<int>& RandomOrder() const { return m_ListRandomIndex; }
  // A slot, not an option index: if this is 3 and m_SlotOption[3] is 1, the pointer rests on
  // option 1. It starts at 0, which is also a real slot, so the value alone does not tell whether
  // a draw has taken place.
  int ResultSlot() const { return m_iResult; }
  // Which candle frame each candle shows (0..2), -1 when unknown.
  int CandleFrame(int candle) const;

 protected:
  void PrepareOption() override;
  void PrepareGame() override;
  void StartGame() override;
  void UpdateGame() override;
  std::string GetResult() override;
  // Null means that this page supplies no popup node of its own.
  engine::Node* GetCustomPopup() override { return nullptr; }
  void OnDestroyObj() override;
  void Leaving() override;

 private:
  void SetBackground();
  void InitOptionText();
  void SetGuide();
  void InitPointEvent();
  void SetNotiTalk();
  void SetNotiChar();
  void SetOptionText();
  void ArrangeText();
  void InitPos();
  void InitSprite();
  void Flash();
  void Press();
  void LongPress();
  void HandUp();
  void Move();
  void RandomPos();
  void EndPos();
  // Draws the answer and chooses the path; with place, lays the board out to start it.
  void PlanHold(bool place);
  void CallNotification();
  int RanNext(int below);
  engine::Image* CreateImage(const char* name, engine::Ref<engine::Node>& node,
                             engine::Vec2& initPos);
  engine::Node* Stuff(const engine::Ref<engine::Node>& node) const { return node.Get(); }

  std::mt19937 m_Ran;
  const Game05CharacterData* m_Game05CharacterData = nullptr;
  engine::Ref<engine::Node> m_BGMask;
  engine::Ref<engine::Node> m_Disc;
  engine::Ref<engine::Node> m_Guide;
  engine::Ref<engine::Node> m_Options;
  engine::Ref<engine::Node> m_Candle1;
  engine::Ref<engine::Node> m_Candle2;
  engine::Ref<engine::Node> m_Background;
  engine::Ref<Game05OptionText> m_OptionText;
  std::vector<std::shared_ptr<engine::Sprite>> m_ListCandle1;
  std::vector<std::shared_ptr<engine::Sprite>> m_ListCandle2;
  std::vector<std::string> m_sArrOptionTexts;
  std::vector<int> m_SlotOption;  // the option index each slot shows
  int m_iResult = 0;
  int m_iAnswerOption = 0;
  int m_iFlashCount = 0;
  int m_iMoveCount = 0;
  bool m_bStart = false;
  bool m_Vibrate = false;
  bool m_bDone = false;  // the result of this play is shown
  float m_fNextFlashTime = 0;
  float m_fVibrateUntil = 0;
  engine::Vec2 m_InitCandle1Pos{0, 0};
  engine::Vec2 m_InitCandle2Pos{0, 0};
  engine::Vec2 m_InitTextPos{0, 0};
  engine::Vec2 m_InitBGPos{0, 0};
  engine::Vec3 m_PointerPos{0, 0, 0};
  engine::Vec2 m_TalkPos{0, -75};
  engine::Vec2 m_CharacterPos{-175, -543};
  std::vector<int> m_ListRandomIndex;
  bool m_bPlanned = false;  // the board lies at the start of the planned path
};
