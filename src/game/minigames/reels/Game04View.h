#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/CustomButton.h"
#include "engine/Asset.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "game/framework/GameView.h"
#include "game/minigames/reels/Game04CharacterData.h"
#include "game/minigames/reels/ReelAnimation.h"
#include "game/minigames/reels/RollAnimation.h"
#include "ui/UIImageAnimation.h"

namespace Game {

// The reels game: a god figure over a paper reel. The answer is drawn when the play starts
// (a random order of the options and a uniform position in it); each throw of the token
// reveals whether the option on the reel is that answer, and on "no" the reel rolls up and
// shows the next option of the order.
class Game04View : public GameView {
 public:
  struct TemplateNames {
    static constexpr const char* BASE = "God_base";
    static constexpr const char* GOD = "God_Character";
    static constexpr const char* REEL = "Reel";
    static constexpr const char* ROLL = "Roll";
    static constexpr const char* GOD_END = "God_End";
    static constexpr const char* BUTTON = "Button";
    static constexpr const char* RESULT = "Result";
    static constexpr const char* VERDICT_YES = "God_ok";
    static constexpr const char* VERDICT_NO = "God_no";
    static constexpr const char* RESULT_BUBBLE = "Custom_Result";
  };

  float m_fDelayRe = 0.4f;
  float m_fVerdictTime = 1;
  float m_fIdleFrameTime = 0.2f;

  // ---- what the page shows, for tests and the fairness player ----
  engine::Node* God() const { return m_God.Get(); }
  engine::Node* GodEnd() const { return m_GodEnd.Get(); }
  engine::Node* RollNode() const { return m_Roll.Get(); }
  engine::Node* ReelNode() const { return m_Reel.Get(); }
  engine::Node* ResultNode() const { return m_Result.Get(); }
  CustomButton* RollButtonView() const { return m_RollButton.Get(); }
  ReelAnimation* Reel() const { return m_ReelAnimation.Get(); }
  RollAnimation* Token() const { return m_RollAnimation.Get(); }
  engine::Image* Verdict() const { return m_ResultImage.Get(); }
  const std::vector<int>& Order() const { return m_ListOptionRandomOrder; }
  int CurrentOptionIndex() const { return m_CurrentOptionIndex; }
  int TargetOptionIndex() const { return m_TargetOptionIndex; }
  bool IdlePlaying() const;
  std::string GetEndGameText() const;

 protected:
  void PrepareOption() override;
  void PrepareGame() override;
  void StartGame() override;
  void UpdateGame() override {}
  void OnDestroyObj() override;
  std::string GetResult() override { return GetEndGameText(); }
  engine::Node* GetCustomPopup() override { return nullptr; }
  EAlignment GetOptionButtonPos() override { return EAlignment::DOWN; }
  std::unique_ptr<IOptionFactory> CreateReelFactory() override;

 private:
  engine::Node* Make(const char* name);
  void StartReelOpen();
  void AfterReelOpen();
  void RollButton();
  void Roll();
  void RollMoveAnimeEnd();
  void RollResult();
  void RollDelay();
  void DisplayResult();
  void CloseReelStart();
  void ReelCloseAnimaEnd();
  void FinishGame();
  std::string CurrentOption() const;

  std::shared_ptr<engine::DataAsset<CharacterModel>> m_CharacterModel;
  const Game04CharacterData* m_Game04CharacterData = nullptr;
  engine::Ref<engine::Node> m_God;
  engine::Ref<engine::Node> m_Roll;
  engine::Ref<CustomButton> m_RollButton;
  engine::Ref<engine::Node> m_Result;
  engine::Ref<engine::Node> m_Reel;
  engine::Ref<engine::Node> m_GodEnd;
  engine::Ref<engine::Image> m_ResultImage;
  std::shared_ptr<UIImageAnimation> m_CharacterDefaultAnimation;
  engine::Ref<ReelAnimation> m_ReelAnimation;
  engine::Ref<RollAnimation> m_RollAnimation;
  std::vector<int> m_ListOptionRandomOrder;
  int m_CurrentOptionIndex = 0;
  int m_TargetOptionIndex = 0;
  bool m_bIdle = false;
};

}  // namespace Game
