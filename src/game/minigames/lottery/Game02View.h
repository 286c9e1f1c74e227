#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/CustomButton.h"
#include "engine/Asset.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/GameView.h"
#include "game/minigames/lottery/Game02CharacterData.h"
#include "game/minigames/lottery/ImgTxt.h"
#include "ui/DynamicScrollVerticalManager.h"
#include "ui/UIImageAnimation.h"

namespace Game {

// The lottery machine: asks how many options to draw, then shoots one numbered ball per drawn
// option (k distinct options, a random permutation's first k) while the host names each one,
// and lists them all inside the announcement at the end or at once on skip.
class Game02View : public GameView {
 public:
  struct ShowData {
    int iNo = 0;  // the option's index in the list, from 0
    std::string sValue;
  };
  struct TemplateNames {
    static constexpr const char* LOTTERY_BASE = "Lottery_base";
    static constexpr const char* CHARACTER = "Character";
    static constexpr const char* LOTTERY = "Lottery";
    static constexpr const char* LOTTERY_BALL = "LotteryBall";
    static constexpr const char* LOTTERY_LIST = "LotteryList";
    static constexpr const char* LOTTERY_RESULT = "LotteryResult";
    static constexpr const char* LOTTERY_SKIP = "LotterySkip";
    static constexpr const char* LOTTERY_START = "LotteryStart";
    static constexpr const char* MaskGame02 = "MaskGame02";
  };
  // Names of the parts found inside the templates.
  struct PartNames {
    static constexpr const char* LIST = "List";    // the recycling list of a panel
    static constexpr const char* INPUT = "Input";  // the count field of the welcome panel
    static constexpr const char* HINT = "Hint";    // second child of the welcome panel
    static constexpr const char* TALK = "Talk";    // the bubble among the character's children
    static constexpr const char* CLOSE = "Close";  // the warning's button
    static constexpr const char* WARNING = "Warm_Word";  // the warning copy under the page root
  };

  // ---- assets, set by the scene ----
  std::shared_ptr<engine::Template> m_TextListTemplate;
  std::shared_ptr<engine::Template> m_WarmTemplate;
  std::vector<std::shared_ptr<engine::Sprite>> m_ArrLotterys;
  std::vector<std::shared_ptr<engine::Sprite>> m_ArrIncompleteLottery;
  std::vector<std::shared_ptr<engine::Sprite>> m_ArrInputHinit;
  engine::Vec3 m_SmallBall{0.4f, 0.4f, 0.4f};
  float m_fHalf = 0.5f;
  float m_fLotteryTime = 0.6f;
  float m_fLotteryShootTime = 0.8f;
  float m_fDelayRe = 2.0f;

  // ---- what the page shows, for tests and the fairness run ----
  bool WelcomeShown() const;
  bool Drawing() const { return !m_iListRandom->empty() && !m_bEnd; }
  bool Ended() const { return m_bEnd; }
  int ChooseCount() const { return m_iChooseCount; }
  int BallsShot() const { return m_iEndBallCount; }
  // The drawn options in the order they come out (a copy: for tests and the fairness run).
  std::vector<ShowData> Result() const;
  engine::InputField* Input() const { return m_Input.Get(); }
  CustomButton* StartButton() const { return m_LotteryStart.Get(); }
  CustomButton* SkipButton() const { return m_LotterySkip.Get(); }
  ImgTxt* Ball() const { return m_LotteryBall.Get(); }
  ImgTxt* Talk() const { return m_CharacterTalk.Get(); }
  ImgTxt* Warning() const { return m_Warm.Get(); }
  engine::Node* ResultPanel() const { return m_LotteryResult.Get(); }
  View::DynamicScrollVerticalManager* OptionScroll() const { return m_Scroll.Get(); }
  View::DynamicScrollVerticalManager* ResultScroll() const { return m_ScrollResult.Get(); }
  // The row text of an option: the "Lotto_No" number, then the option.
  std::string RowText(const ShowData& d) const;
  // The ball's text: the option's number with at least two digits.
  static std::string BallText(int iNo);

  // ---- button actions ----
  void ClickStart();
  // The most options one draw may take: what is left of a round, else one fewer than all.
  int MostCount() const;
  void GoEnd();
  void CloseWarm();

 protected:
  void PrepareOption() override;
  void PrepareGame() override;
  void StartGame() override;
  void UpdateGame() override {}
  void OnDestroyObj() override;
  std::string GetResult() override { return ""; }
  engine::Node* GetCustomPopup() override { return nullptr; }

 private:
  template <typename T>
  T* GetInstanceObj(const char* name);
  void SetMiddlePanel();
  void InitialVariable();
  void SetAnim();
  void InitialObj();
  void SetAllActive();
  void SetWelcome(bool welcome);
  void SetLottery();
  void SetWarm(const std::string& text);
  void GoPlay();
  void ObtainResult();
  // The ball steps; each runs only while its draw is the current one and not ended.
  bool Live(int draw) const { return draw == m_iDraw && !m_bSkip && InVisit(); }
  void Relottery(int draw);
  void CallBackLottery(int draw);
  void CallBackBall(int draw);
  void ShowTalk(int draw);
  void SetEnd();
  void SetResultList();
  // Row texts made as the list shows them; drawn is the order, or the list itself when null.
  View::DynamicScrollVerticalManager::RowText Rows(
      std::shared_ptr<const std::vector<int>> drawn) const;
  void RemoveAnims();
  static void Show(engine::Node* node, bool show) {
    if (node) node->SetActive(show);
  }

  engine::Ref<engine::Node> m_LotteryList;
  engine::Ref<engine::Node> m_LotteryResult;
  engine::Ref<CustomButton> m_LotteryStart;
  engine::Ref<CustomButton> m_LotterySkip;
  engine::Ref<engine::Image> m_Lottery;
  engine::Ref<ImgTxt> m_LotteryBall;
  engine::Ref<engine::Image> m_Character;
  engine::Ref<ImgTxt> m_CharacterTalk;
  engine::Ref<engine::Node> m_GameMask;
  engine::Ref<engine::InputField> m_Input;
  engine::Ref<ImgTxt> m_Warm;
  engine::Ref<engine::Image> m_InputHinit;
  engine::Ref<View::DynamicScrollVerticalManager> m_Scroll;
  engine::Ref<View::DynamicScrollVerticalManager> m_ScrollResult;
  std::vector<std::shared_ptr<engine::Sprite>> m_ArrCharacterSprites;
  // Shared with the lists' row texts, which may outlive a draw.
  std::shared_ptr<const std::vector<std::string>> m_sListOptions;
  // The draw: option indices in the order they come out (never null).
  std::shared_ptr<const std::vector<int>> m_iListRandom =
      std::make_shared<const std::vector<int>>();
  int m_iChooseCount = 0;
  int m_iEndBallCount = 0;
  int m_iNowIndex = 0;
  int m_iDraw = 0;  // generation of the current draw: older steps do nothing
  bool m_bFirst = false;
  bool m_bSkip = false;
  bool m_bEnd = false;
  std::shared_ptr<UIImageAnimation> m_InputHinitAnim;
  std::shared_ptr<engine::tween::Tween> m_BallAnim;
  std::shared_ptr<UIImageAnimation> m_LotteryAnim;
  std::shared_ptr<UIImageAnimation> m_LotteryLoopAnim;
  std::shared_ptr<UIImageAnimation> m_LotteryShootAnim;
  std::shared_ptr<UIImageAnimation> m_CharacterAnim;
  const Game02CharacterData* m_CurrCharaData = nullptr;
  std::string m_sNumberBefore, m_sNumberAfter;  // "Lotto_No" split around its argument
};

}  // namespace Game
