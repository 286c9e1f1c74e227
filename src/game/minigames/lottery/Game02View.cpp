/*
 * Asks how many options to draw, draws them all at once, then reveals them ball by ball before
 * listing them. PrepareOption runs the set-up and the first StartGame; ClickStart checks the
 * count, and GoPlay fixes m_iListRandom, which the later steps only read. Relottery,
 * CallBackLottery, CallBackBall and ShowTalk then follow one another through tween ends and delays
 * until GoEnd. They carry the number of their draw, and raising m_iDraw turns late ones into
 * no-ops. Options and draw are shared, constant vectors, so list rows can go on reading them.
 */
#include "game/minigames/lottery/Game02View.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <type_traits>

#include "core/BackClosable.h"
#include "core/IAudioManager.h"
#include "core/INotification.h"
#include "core/IViewManager.h"
#include "core/PublicFunction.h"
#include "core/ResourcePack.h"
#include "core/SingletonManager.h"
#include "engine/Log.h"
#include "game/minigames/lottery/LotteryCount.h"
#include "model/StringManager.h"
#include "ui/UIAnimatorManager.h"

namespace Game {

namespace {

// Gives an empty string when the registry or its string manager is absent, so callers can format
// the result without a check.
std::string Localised(const char* key) {
  SingletonManager* reg = SingletonManager::TryInstance();
  Model::StringManager* strings = reg ? reg->StringManager() : nullptr;
  return strings ? strings->GetString(key) : std::string();
}

// Skips a null tween, so the clean-up can name animations whose step was not reached.
template <typename T>
void Stop(std::shared_ptr<T>& tween) {
  if (tween) UIAnimatorManager::Remove(tween);
}

}  // namespace

// ---- what the page shows ----

bool Game02View::WelcomeShown() const {
  engine::Node* list = m_LotteryList.Get();
  return list && list->ActiveSelf();
}

// iNo counts from 0 but the player sees numbers from 1: with "No." before and ": " after, {2,
// "tea"} reads "No.3: tea".
std::string Game02View::RowText(const ShowData& d) const {
  return m_sNumberBefore + std::to_string(d.iNo + 1) + m_sNumberAfter + d.sValue;
}

// Pads to two digits without cutting longer numbers: index 4 gives "05" and index 99 gives "100".
std::string Game02View::BallText(int iNo) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", iNo + 1);
  return text;
}

// The returned function captures copies of the two text parts and shared pointers to the vectors,
// and nothing of the view itself. With drawn = {4, 0}, row 0 shows option 4 under number 5; with
// null, row i is option i. Indices are not checked, so the row count given to UpdateData must
// match the vector in use, and m_sListOptions must be set first.
View::DynamicScrollVerticalManager::RowText Game02View::Rows(
    std::shared_ptr<const std::vector<int>> drawn) const {
  return [before = m_sNumberBefore, after = m_sNumberAfter, options = m_sListOptions,
          drawn = std::move(drawn)](int i) {
    const int o = drawn ? (*drawn)[static_cast<size_t>(i)] : i;
    return before + std::to_string(o + 1) + after + (*options)[static_cast<size_t>(o)];
  };
}

std::vector<Game02View::ShowData> Game02View::Result() const {
  std::vector<ShowData> result;
  // Before SetLottery has taken its copy of the options there are no texts to pair with the
  // indices.
  if (!m_sListOptions) return result;
  result.reserve(m_iListRandom->size());
  for (int i : *m_iListRandom) result.push_back({i, (*m_sListOptions)[static_cast<size_t>(i)]});
  return result;
}

// ---- set-up ----

template <typename T>
T* Game02View::GetInstanceObj(const char* name) {
  // For Node the caller gets the root of the new copy; for another type, a component found in that
  // copy. Null means that either the template or the component is missing.
  engine::Node* node = InstantiateResourcePackObject(m_EpageResourcePack, name);
  if (!node) return nullptr;
  if constexpr (std::is_same_v<T, engine::Node>) {
    return node;
  } else {
    return node->GetComponentInChildren<T>(true);
  }
}

void Game02View::PrepareOption() {
  SetToolButton(true);
  SetMiddlePanel();
  if (m_EpageResourcePack)
    m_ViewManager->ChangeBackGround(m_EpageResourcePack->GetSprite(TemplateNames::LOTTERY_BASE));
  if (m_AudioManager) m_AudioManager->PlayMusic(EAudio::BGM_GAME02, m_AudioClip);
  m_CurrCharaData = CharacterDataOf<Game02CharacterData>();
  // Filled before InitialVariable and SetAnim run, since the first uses frame 0 as the standing
  // picture and the second animates over the whole set.
  if (m_CurrCharaData)
    m_ArrCharacterSprites = m_CurrCharaData->m_CharacterSprites;
  else
    engine::Log::Warning(std::string(GameDataName::GAME02_DATA) + " has no entry for " +
                         EnumName(m_eCharacter));
  if (IToolbar* toolbar = m_Toolbar()) toolbar->SetAlignment(EAlignment::CENT);
  // "Lotto_No" is a format with one argument: split once, so a list of any length is cheap.
  const std::string number = Localised("Lotto_No");
  // The placeholder is three characters long, hence at + 3: "No.{0}: " splits into "No." and ": ".
  // A text without it goes whole in front of the number.
  const size_t at = number.find("{0}");
  m_sNumberBefore = at == std::string::npos ? number : number.substr(0, at);
  m_sNumberAfter = at == std::string::npos ? std::string() : number.substr(at + 3);
  // The order matters: InitialVariable fills the handles, PrepareGame attaches listeners and
  // animations to them, and StartGame shows the result of both.
  InitialVariable();
  PrepareGame();
  StartGame();
}

void Game02View::SetMiddlePanel() {
  engine::Node* panel = MiddlePanel();
  if (!panel) return;
  // Anchors at opposite corners with zero offsets stretch the panel over its whole parent.
  engine::RectTransform& t = panel->Transform();
  t.SetAnchors({0, 0}, {1, 1});
  t.SetOffsetMin({0, 0});
  t.SetOffsetMax({0, 0});
}

void Game02View::InitialVariable() {
  // A part that isn't found leaves its handle empty, and the later steps test the handle before
  // using it, so a missing part drops out by itself.
  if (auto* machine = GetInstanceObj<engine::Image>(TemplateNames::LOTTERY))
    m_Lottery = machine->Handle<engine::Image>();
  if (auto* ball = GetInstanceObj<ImgTxt>(TemplateNames::LOTTERY_BALL))
    m_LotteryBall = ball->Handle<ImgTxt>();
  if (engine::Node* c = GetInstanceObj<engine::Node>(TemplateNames::CHARACTER)) {
    if (auto* picture = c->GetComponent<engine::Image>()) {
      m_Character = picture->Handle<engine::Image>();
      if (!m_ArrCharacterSprites.empty()) picture->SetSprite(m_ArrCharacterSprites[0]);
    }
    if (engine::Node* talk = c->Find(PartNames::TALK))
      if (auto* bubble = talk->GetComponent<ImgTxt>()) m_CharacterTalk = bubble->Handle<ImgTxt>();
  }
  if (engine::Node* mask = GetInstanceObj<engine::Node>(TemplateNames::MaskGame02))
    m_GameMask = mask->Handle();
  if (engine::Node* list = GetInstanceObj<engine::Node>(TemplateNames::LOTTERY_LIST)) {
    m_LotteryList = list->Handle();
    if (auto* scroll = list->GetComponentInChildren<View::DynamicScrollVerticalManager>(true))
      m_Scroll = scroll->Handle<View::DynamicScrollVerticalManager>();
    if (auto* input = list->GetComponentInChildren<engine::InputField>(true))
      m_Input = input->Handle<engine::InputField>();
    // Found by position, not by name: the hint picture must stay the second child of the panel's
    // template.
    if (engine::Node* hint = list->Child(1))
      if (auto* picture = hint->GetComponent<engine::Image>())
        m_InputHinit = picture->Handle<engine::Image>();
  }
  if (engine::Node* result = GetInstanceObj<engine::Node>(TemplateNames::LOTTERY_RESULT)) {
    m_LotteryResult = result->Handle();
    if (auto* scroll = result->GetComponentInChildren<View::DynamicScrollVerticalManager>(true))
      m_ScrollResult = scroll->Handle<View::DynamicScrollVerticalManager>();
  }
  if (auto* start = GetInstanceObj<CustomButton>(TemplateNames::LOTTERY_START))
    m_LotteryStart = start->Handle<CustomButton>();
  if (auto* skip = GetInstanceObj<CustomButton>(TemplateNames::LOTTERY_SKIP))
    m_LotterySkip = skip->Handle<CustomButton>();
  // The warning sits under the page's root, above the page mask.
  if (m_WarmTemplate)
    if (engine::Node* warm = m_WarmTemplate->Instantiate(GetNode())) {
      warm->SetName(PartNames::WARNING);
      if (auto* w = warm->GetComponent<ImgTxt>()) m_Warm = w->Handle<ImgTxt>();
      // The one thing a game page closes on back before it leaves.
      auto* closer = warm->AddComponent<BackClosable>();
      closer->closesOnGamePages = true;
      closer->close = [this] { CloseWarm(); };
    }
}

void Game02View::PrepareGame() {
  if (CustomButton* start = m_LotteryStart.Get())
    start->AddListener(Guard([this] { ClickStart(); }, StepScope::Visit));
  if (CustomButton* skip = m_LotterySkip.Get())
    skip->AddListener(Guard([this] { GoEnd(); }, StepScope::Visit));
  // One listener for the visit: closing twice is harmless.
  if (ImgTxt* warm = m_Warm.Get())
    if (engine::Node* close = warm->GetNode().Find(PartNames::CLOSE))
      if (auto* button = close->GetComponent<engine::Button>())
        button->AddListener(Guard([this] { CloseWarm(); }, StepScope::Visit));
  // False means that no count has been accepted yet, which makes StartGame open the welcome panel.
  m_bFirst = false;
  SetAnim();
  if (auto* s = m_Scroll.Get()) s->Initial(m_TextListTemplate);
  if (auto* s = m_ScrollResult.Get()) s->Initial(m_TextListTemplate);
}

void Game02View::SetAnim() {
  // These two animations are built once for the visit, unlike the machine's and the ball's, which
  // are made anew for each ball.
  if (engine::Image* hint = m_InputHinit.Get())
    m_InputHinitAnim = std::make_shared<UIImageAnimation>(*hint, m_ArrInputHinit, m_fHalf);
  if (engine::Image* c = m_Character.Get())
    m_CharacterAnim = std::make_shared<UIImageAnimation>(*c, m_ArrCharacterSprites, m_fHalf);
  Track(m_InputHinitAnim);
  Track(m_CharacterAnim);
}

// ---- a play ----

void Game02View::StartGame() {
  InitialObj();
  // Once a count has been accepted, later plays go past the welcome panel and draw again with the
  // same m_iChooseCount.
  if (m_bFirst) {
    SetToolButton(false);
    GoPlay();
  } else {
    SetLottery();
  }
}

void Game02View::InitialObj() {
  m_iEndBallCount = 0;
  m_bSkip = false;
  m_bEnd = false;
  if (engine::Image* m = m_Lottery.Get(); m && !m_ArrLotterys.empty())
    m->SetSprite(m_ArrLotterys[0]);
  // An empty vector, not null, because Drawing() and GoEnd look into it without a null check.
  // While it is empty, GoEnd does nothing.
  m_iListRandom = std::make_shared<const std::vector<int>>();
  SetAllActive();
}

void Game02View::SetAllActive() {
  SetWelcome(!m_bFirst);
  if (ImgTxt* b = m_LotteryBall.Get()) Show(&b->GetNode(), false);
  if (ImgTxt* t = m_CharacterTalk.Get()) Show(&t->GetNode(), false);
  Show(m_LotteryResult.Get(), false);
  if (ImgTxt* w = m_Warm.Get()) Show(&w->GetNode(), false);
}

void Game02View::SetWelcome(bool welcome) {
  Show(m_LotteryList.Get(), welcome);
  if (CustomButton* b = m_LotteryStart.Get()) Show(&b->GetNode(), welcome);
  Show(m_GameMask.Get(), welcome);
  // The machine, the host and skip never show over the welcome panel: a skip there would end
  // a draw that never began.
  if (engine::Image* m = m_Lottery.Get()) Show(&m->GetNode(), !welcome);
  if (engine::Image* c = m_Character.Get()) Show(&c->GetNode(), !welcome);
  if (CustomButton* b = m_LotterySkip.Get()) Show(&b->GetNode(), !welcome);
}

void Game02View::SetLottery() {
  // A copy taken for the draw: rows and drawn indices refer to it, so a later change to
  // m_sArrOption can't shift what they point at.
  m_sListOptions = std::make_shared<const std::vector<std::string>>(m_sArrOption);
  if (auto* s = m_Scroll.Get()) {
    s->UpdateData(static_cast<int>(m_sListOptions->size()), Rows(nullptr));
    s->SetCurrentFirstIndexHighest();
  }
  if (m_InputHinitAnim) UIAnimatorManager::Play(UIAnimatorManager::SetLoop(m_InputHinitAnim));
  // The empty box says what to type: how many to draw, and from what range.
  if (engine::InputField* input = m_Input.Get())
    if (auto* hint = dynamic_cast<engine::Text*>(input->Placeholder()))
      hint->SetText(engine::Format(Localised("Warm_Word"), {"1~" + std::to_string(MostCount())}));
}

// This is the limit shown to the player. With 8 of 8 options present it is 7; with 5 left of 8 it
// is 5.
int Game02View::MostCount() const {
  // A round part-drawn may be drawn to its end; a whole list keeps one option back.
  const int n = m_sListOptions ? static_cast<int>(m_sListOptions->size()) : 0;
  return n < ListSize() ? n : n - 1;
}

void Game02View::ClickStart() {
  // GoPlay hides the welcome panel, so a second tap on start is ignored instead of beginning
  // another draw.
  if (!InVisit() || !WelcomeShown()) return;
  const int n = m_sListOptions ? static_cast<int>(m_sListOptions->size()) : 0;
  const std::string warning =
      engine::Format(Localised("Warm_Word"), {"1~" + std::to_string(MostCount())});
  engine::InputField* input = m_Input.Get();
  // Without an input field the text counts as empty. The optional keeps "no number" apart from a
  // number out of range.
  const std::optional<int> count =
      minigames::lottery::ParseCount(input ? input->GetText() : std::string());
  // Part of a round left: a larger count (up to the list's own range) takes what is left and
  // says so; the round then starts anew.
  const bool partRound = n < ListSize();
  // With 3 left of a list of 8 this is 7, so typing 5 is accepted and all 3 are drawn, while 8 is
  // refused. With all 8 present the limit is 7 as well, but then nothing needs cutting down.
  const int taken = partRound ? ListSize() - 1 : MostCount();
  if (count && *count >= 1 && *count <= taken) {
    // Cut down to what is left, because GoPlay asks for this many and ShowTalk compares the balls
    // shot with it to know when to stop.
    m_iChooseCount = std::min(*count, n);
    if (*count > n) {
      const std::string line = engine::Format(Localised("Lottery_RoundLeft"), {std::to_string(n)});
      engine::Log::Info("lottery: " + std::to_string(*count) + " asked, " + std::to_string(n) +
                        " left in the round: all of them are drawn");
      if (ICellphoneNotification* toast = m_ViewManager->GetCellphoneNotification())
        toast->ShowToast(line);
    }
    engine::Log::Info("lottery: drawing " + std::to_string(*count) + " of " + std::to_string(n) +
                      " (typed \"" + (input ? input->GetText() : std::string()) + "\")");
    if (input) input->DeactivateInputField();
    // The back button goes only with a valid count: a refused one leaves the player a way out.
    SetToolButton(false);
    GoPlay();
    // From here on StartGame skips the question about the count.
    m_bFirst = true;
    Stop(m_InputHinitAnim);
  } else {
    engine::Log::Info("lottery: count \"" + (input ? input->GetText() : std::string()) +
                      "\" refused (1 to " + std::to_string(MostCount()) + ")");
    SetWarm(warning);
  }
}

void Game02View::SetWarm(const std::string& text) {
  ImgTxt* warm = m_Warm.Get();
  // Leaves before the mask goes up: without a warning there would be nothing on screen to close it
  // again.
  if (!warm) return;
  Show(Mask(), true);
  warm->SetChildData(text, 0);
  Show(&warm->GetNode(), true);
}

// Undoes SetWarm. Both the warning's button and the back action come here, and a repeated call
// merely hides what is hidden already.
void Game02View::CloseWarm() {
  Show(Mask(), false);
  if (ImgTxt* warm = m_Warm.Get()) {
    Show(&warm->GetNode(), false);
    warm->SetChildData("", 0);
  }
}

void Game02View::GoPlay() {
  if (!InVisit()) return;
  PlayControlSound(EAudio::BALL);
  // A new number cuts off steps still waiting from an earlier draw: they hold the old one and fail
  // Live().
  ++m_iDraw;
  m_bSkip = false;
  m_bEnd = false;
  m_iEndBallCount = 0;
  // Only the balls asked for are drawn: the cost follows the count, not the list.
  m_iListRandom = std::make_shared<const std::vector<int>>(
      DrawOrder(m_sListOptions ? static_cast<int>(m_sListOptions->size()) : 0, m_iChooseCount));
  // Recorded before the first ball moves, so skipping the show changes nothing about the draw.
  ObtainResult();
  SetWelcome(false);
  if (m_CharacterAnim) UIAnimatorManager::Play(UIAnimatorManager::SetLoop(m_CharacterAnim));
  Relottery(m_iDraw);
}

void Game02View::ObtainResult() {
  const std::vector<int>& drawn = *m_iListRandom;
  std::string numbers;
  // The log stops after 20 numbers to keep the line short, and counts from 1; RecordDraw still
  // receives the whole order as indices from 0.
  for (size_t i = 0; i < drawn.size() && i < 20; ++i)
    numbers += (i ? ", " : "") + std::to_string(drawn[i] + 1);
  if (drawn.size() > 20) numbers += ", ...";
  engine::Log::Info("lottery: drew options " + numbers);
  RecordDraw(drawn);
}

// Starts the round of one ball: it puts the last ball and the bubble away, then chains two machine
// animations. The end of m_LotteryAnim starts m_LotteryShootAnim, whose end calls CallBackLottery.
void Game02View::Relottery(int draw) {
  if (!Live(draw)) return;
  Stop(m_LotteryLoopAnim);
  ImgTxt* ball = m_LotteryBall.Get();
  if (ball) {
    Show(&ball->GetNode(), false);
    ball->GetNode().Transform().SetLocalScale(m_SmallBall);
    ball->SetChildData("", 0);
  }
  if (ImgTxt* t = m_CharacterTalk.Get()) Show(&t->GetNode(), false);
  engine::Image* machine = m_Lottery.Get();
  if (!machine) return;
  if (!m_ArrLotterys.empty()) machine->SetSprite(m_ArrLotterys[0]);
  // Fresh tweens each ball: a removed tween is never played again.
  Stop(m_LotteryAnim);
  Stop(m_LotteryShootAnim);
  m_LotteryShootAnim =
      std::make_shared<UIImageAnimation>(*machine, m_ArrLotterys, m_fLotteryShootTime);
  OnEnd(m_LotteryShootAnim, [this, draw] { CallBackLottery(draw); });
  m_LotteryAnim =
      std::make_shared<UIImageAnimation>(*machine, m_ArrIncompleteLottery, m_fLotteryTime);
  // A skip may arrive while the first animation is running, so the draw is tested again before the
  // second one starts.
  OnEnd(m_LotteryAnim, [this, draw] {
    if (Live(draw)) UIAnimatorManager::Play(m_LotteryShootAnim);
  });
  UIAnimatorManager::Play(m_LotteryAnim);
}

void Game02View::CallBackLottery(int draw) {
  if (!Live(draw)) return;
  // Guards the index below: once as many balls are out as were drawn, the show ends and nothing is
  // read past the vector.
  if (m_iEndBallCount >= static_cast<int>(m_iListRandom->size())) {
    GoEnd();
    return;
  }
  if (engine::Image* machine = m_Lottery.Get()) {
    // Keeps the machine moving while the ball is shown and the option named; Relottery stops this
    // loop before the next ball.
    Stop(m_LotteryLoopAnim);
    m_LotteryLoopAnim =
        std::make_shared<UIImageAnimation>(*machine, m_ArrIncompleteLottery, m_fLotteryTime);
    Track(m_LotteryLoopAnim);
    UIAnimatorManager::Play(UIAnimatorManager::SetLoop(m_LotteryLoopAnim));
  }
  // The position is kept apart from the count, which moves on at once: for the first ball the
  // index is 0 and the count 1. ShowTalk needs both.
  m_iNowIndex = m_iEndBallCount;
  ++m_iEndBallCount;
  ImgTxt* ball = m_LotteryBall.Get();
  if (!ball) return;
  Show(&ball->GetNode(), true);
  ball->SetChildData(BallText((*m_iListRandom)[static_cast<size_t>(m_iNowIndex)]), 0);
  Stop(m_BallAnim);
  m_BallAnim = UIAnimatorManager::Scale(ball->GetNode(), m_SmallBall, {1, 1, 1}, m_fLotteryTime);
  OnEnd(m_BallAnim, [this, draw] { CallBackBall(draw); });
  UIAnimatorManager::Play(m_BallAnim);
  if (m_AudioManager) m_AudioManager->PlayMusic(EAudio::BALL_OUT);
}

void Game02View::CallBackBall(int draw) {
  if (!Live(draw)) return;
  // Leaves m_fHalf seconds between the ball reaching full size and the host's words. ShowTalk
  // tests the draw itself, since a skip can fall within that wait.
  After(m_fHalf, [this, draw] { ShowTalk(draw); });
}

void Game02View::ShowTalk(int draw) {
  if (!Live(draw)) return;
  if (ImgTxt* t = m_CharacterTalk.Get()) {
    // Two lookups: the ball's position gives an option index, and that gives the text. With the
    // draw {4, 0}, the second ball (index 1) names option 0.
    const int option = (*m_iListRandom)[static_cast<size_t>(m_iNowIndex)];
    t->SetChildData((*m_sListOptions)[static_cast<size_t>(option)], 0);
    Show(&t->GetNode(), true);
  }
  After(m_fDelayRe, [this, draw] {
    if (!Live(draw)) return;
    // With a count of 3, the third ball has already raised m_iEndBallCount to 3, so 3 < 3 fails
    // and the show ends.
    if (m_iEndBallCount < m_iChooseCount)
      Relottery(draw);
    else
      GoEnd();
  });
}

// Reached both from the skip button and from the last ball. m_bEnd lets one call through per draw,
// and the test for an empty draw stops a call made before anything was drawn.
void Game02View::GoEnd() {
  if (!InVisit() || m_bEnd || m_iListRandom->empty()) return;
  m_bSkip = true;
  m_bEnd = true;
  // Together with m_bSkip this makes Live() false for steps still waiting, so none can bring a
  // ball back over the result.
  ++m_iDraw;
  engine::Log::Info("lottery: the draw ended after " + std::to_string(m_iEndBallCount) + " of " +
                    std::to_string(m_iListRandom->size()) + " balls");
  SetEnd();
  SetToolButton(false);
  ShowResult(true);
  if (m_Notification) {
    // Joins the result list to the announcement, whose own character and bubble are then hidden
    // because the list takes their place.
    if (engine::Node* result = m_LotteryResult.Get()) m_Notification->SetParent(*result);
    m_Notification->ShowCharacter(false);
    m_Notification->ShowTalk(false);
  }
}

// May be entered in the middle of any ball step, so it stops and hides everything the show could
// have left, whichever step that was.
void Game02View::SetEnd() {
  StopControlSound();
  Stop(m_CharacterAnim);
  Stop(m_LotteryAnim);
  Stop(m_LotteryLoopAnim);
  Stop(m_LotteryShootAnim);
  Stop(m_BallAnim);
  if (CustomButton* b = m_LotterySkip.Get()) Show(&b->GetNode(), false);
  if (engine::Image* m = m_Lottery.Get()) Show(&m->GetNode(), false);
  if (ImgTxt* b = m_LotteryBall.Get()) Show(&b->GetNode(), false);
  if (engine::Image* c = m_Character.Get()) Show(&c->GetNode(), false);
  if (ImgTxt* t = m_CharacterTalk.Get()) Show(&t->GetNode(), false);
  Show(m_LotteryResult.Get(), true);
  SetResultList();
}

void Game02View::SetResultList() {
  if (auto* s = m_ScrollResult.Get()) {
    // The rows read the draw as they show.
    s->UpdateData(static_cast<int>(m_iListRandom->size()), Rows(m_iListRandom));
    s->SetCurrentFirstIndexHighest();
  }
}

void Game02View::RemoveAnims() {
  Stop(m_InputHinitAnim);
  Stop(m_CharacterAnim);
  Stop(m_LotteryAnim);
  Stop(m_LotteryLoopAnim);
  Stop(m_LotteryShootAnim);
  Stop(m_BallAnim);
}

void Game02View::OnDestroyObj() {
  // The flags and the draw number change before the clean-up, so a delayed step that still fires
  // finds its draw dead and touches nothing.
  m_bSkip = true;
  m_bEnd = true;
  ++m_iDraw;
  RemoveAnims();
  StopControlSound();
  // The result panel may sit in the overlay, which outlives the page.
  if (engine::Node* result = m_LotteryResult.Get())
    if (!result->IsChildOf(&GetNode())) result->Destroy();
}

}  // namespace Game
