/*
 * Runs the reels page as a chain of steps in which the end of one animation or delay starts the
 * next. A play fixes its answer at the start, as a position in a shuffled order, and the throws
 * only walk m_CurrentOptionIndex towards m_TargetOptionIndex. One round is: reel opens, button
 * shows, tap, token disappears and reappears, token moves, verdict. A miss closes the reel,
 * changes its text and opens it again; a hit leads to the announcement. PrepareGame has to come
 * before StartGame, which only shows and resets the nodes made there.
 */
#include "game/minigames/reels/Game04View.h"

#include <algorithm>

#include "core/IAudioManager.h"
#include "core/INotification.h"
#include "core/IViewManager.h"
#include "core/PublicFunction.h"
#include "core/ResourcePack.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/minigames/reels/ReelFactory.h"
#include "ui/UIAnimatorManager.h"

namespace Game {

namespace {
// The announcement's layout around the "Custom_Result" scroll (600 x 560): the text keeps
// a little inside the frame drawn on its paper (50..550 across, 204..514 down).
constexpr float kTextRight = 62, kTextLeft = 62, kTextTop = 214, kTextBottom = 58;
constexpr engine::Vec2 kTalkPos{0, -431};
constexpr engine::Vec2 kCharacterPos{0, -119};
}  // namespace

// ---- set-up ----

void Game04View::PrepareOption() {
  SetToolButton(true);
  PreparingReelList();
  if (m_EpageResourcePack)
    m_ViewManager->ChangeBackGround(m_EpageResourcePack->GetSprite(TemplateNames::BASE));
  // Stays null when the model has no entry for the character. The page still runs then, so whoever
  // reads this pointer has to test it first.
  m_Game04CharacterData = CharacterDataOf<Game04CharacterData>();
  if (!m_Game04CharacterData)
    engine::Log::Warning(std::string(GameDataName::GAME04_DATA) + " has no entry for " +
                         EnumName(m_eCharacter));
  PlayerCardListAnimation();
  if (m_AudioManager) m_AudioManager->PlayMusic(EAudio::BGM_GAME04, m_AudioClip);
}

std::unique_ptr<IOptionFactory> Game04View::CreateReelFactory() {
  return std::make_unique<ReelFactory>();
}

// Can give null, for instance for a name the pack lacks; callers test the node before using it and
// leave that piece out of the page.
engine::Node* Game04View::Make(const char* name) {
  return InstantiateResourcePackObject(m_EpageResourcePack, name);
}

// Builds the pieces once, hides them and keeps them as Refs, which are tested again at each later
// use. The animations are initialised while their nodes are made, before their tweens are asked
// for in the wiring further down. StartGame and the later steps only switch these nodes on and
// off.
void Game04View::PrepareGame() {
  const Game04CharacterData* who = m_Game04CharacterData;
  if (engine::Node* god = Make(TemplateNames::GOD)) {
    m_God = god->Handle();
    if (auto* picture = god->GetComponentInChildren<engine::Image>(true)) {
      if (who) picture->SetSprite(who->Sprite());
      std::vector<std::shared_ptr<engine::Sprite>> frames;
      if (who) frames = who->GetCharacterDefaultSprite();
      // The run time grows with the number of pictures, so each one stays for m_fIdleFrameTime: 4
      // frames at 0.2 s make 0.8 s. Without a character the list is empty and the time is 0.
      m_CharacterDefaultAnimation = Track(UIAnimatorManager::ImageSprite(
          *picture, frames, m_fIdleFrameTime * static_cast<float>(frames.size())));
    }
    god->SetActive(false);
  }
  if (engine::Node* reel = Make(TemplateNames::REEL)) {
    m_Reel = reel->Handle();
    if (auto* anim = reel->GetComponent<ReelAnimation>()) {
      anim->Init();
      m_ReelAnimation = anim->Handle<ReelAnimation>();
    }
    reel->SetActive(false);
  }
  if (engine::Node* roll = Make(TemplateNames::ROLL)) {
    m_Roll = roll->Handle();
    if (auto* anim = roll->GetComponent<RollAnimation>()) {
      anim->Init();
      m_RollAnimation = anim->Handle<RollAnimation>();
    }
    roll->SetActive(false);
  }
  // Wired once for the visit; the page's token drops them once the page is being left.
  if (ReelAnimation* reel = m_ReelAnimation.Get()) {
    // The open tween serves the first opening and each reopening after a miss, so this one
    // callback brings the button back in every round.
    OnEnd(
        reel->OpenTween(), [this] { AfterReelOpen(); }, true, StepScope::Visit);
    OnEnd(
        reel->CloseTween(), [this] { ReelCloseAnimaEnd(); }, true, StepScope::Visit);
  }
  if (RollAnimation* roll = m_RollAnimation.Get()) {
    OnEnd(
        roll->MoveTween(), [this] { RollMoveAnimeEnd(); }, true, StepScope::Visit);
    // A tap starts the disappearing tween; its end starts the appearing one, whose end calls Roll.
    // The token is thrown only after both have run.
    OnEnd(
        roll->ReadyDisappearTween(),
        [this] {
          if (RollAnimation* r = m_RollAnimation.Get()) r->PlayReadyRollAppear();
        },
        true, StepScope::Visit);
    OnEnd(
        roll->ReadyAppearTween(), [this] { Roll(); }, true, StepScope::Visit);
    // These two are tracked without an end callback because no step waits for them: between rounds
    // it is the reel's closing and opening that carries the play on.
    Track(roll->StartDisappearTween());
    Track(roll->StartAppearTween());
  }
  if (engine::Node* end = Make(TemplateNames::GOD_END)) {
    m_GodEnd = end->Handle();
    // The ending figure stands where the god stood: behind the reel, not over its text.
    if (engine::Node* god = m_God.Get()) end->SetSiblingIndex(god->SiblingIndex() + 1);
    if (auto* picture = end->GetComponentInChildren<engine::Image>(true))
      if (who) picture->SetSprite(who->GetCharacterOK2Sprite());
    end->SetActive(false);
  }
  if (engine::Node* b = Make(TemplateNames::BUTTON)) {
    b->SetActive(false);
    if (auto* button = b->GetComponentInChildren<CustomButton>(true)) {
      m_RollButton = button->Handle<CustomButton>();
      button->AddListener(Guard([this] { RollButton(); }, StepScope::Visit));
    }
  }
  if (engine::Node* result = Make(TemplateNames::RESULT)) {
    m_Result = result->Handle();
    if (auto* picture = result->GetComponentInChildren<engine::Image>(true)) {
      m_ResultImage = picture->Handle<engine::Image>();
      // The sprite has to be set before SetNativeSize, which takes the size from the picture the
      // image holds at that moment.
      if (m_EpageResourcePack)
        picture->SetSprite(m_EpageResourcePack->GetSprite(TemplateNames::VERDICT_YES));
      picture->SetNativeSize();
    }
    result->SetActive(false);
  }
}

// ---- a play ----

void Game04View::StartGame() {
  // Besides the first play this has to serve a replay on the same nodes, so it undoes what
  // FinishGame and the last round left: hidden reel and token, a shown ending figure, the token's
  // place and its alpha.
  SetToolButton(true);
  if (engine::Node* god = m_God.Get()) god->SetActive(true);
  if (engine::Node* end = m_GodEnd.Get()) end->SetActive(false);
  if (m_CharacterDefaultAnimation) {
    UIAnimatorManager::SetLoop(m_CharacterDefaultAnimation, false);
    UIAnimatorManager::Play(m_CharacterDefaultAnimation);
    m_bIdle = true;
  }
  const int n = static_cast<int>(m_sArrOption.size());
  if (n < 1) {
    // The framework refuses such a list; nothing to draw from.
    engine::Log::Warning("reels: no options to draw from");
    return;
  }
  // The reel's order is shuffled; the option is drawn by its weight and the reel stops where
  // it stands in that order.
  m_ListOptionRandomOrder = Model::PublicFunction::GetRandomListOrder(n, n, DrawGenerator());
  m_CurrentOptionIndex = 0;
  const int option = DrawIndex(n);
  const auto at = std::find(m_ListOptionRandomOrder.begin(), m_ListOptionRandomOrder.end(), option);
  // Turns the drawn option into its place in the shuffled order. With the order {2, 0, 1} and
  // option 0 drawn, the target is 1: the reel shows option 2 and says no, then option 0 and says
  // yes.
  m_TargetOptionIndex = at == m_ListOptionRandomOrder.end()
                            ? 0
                            : static_cast<int>(at - m_ListOptionRandomOrder.begin());
  // Records the option found at the target position rather than the drawn variable, so the record
  // names what the reel will stop at even if the search fell back to 0.
  RecordDraw({m_ListOptionRandomOrder[static_cast<size_t>(m_TargetOptionIndex)]});
  if (engine::Node* roll = m_Roll.Get()) roll->SetActive(true);
  if (engine::Node* reel = m_Reel.Get()) reel->SetActive(true);
  if (engine::Node* result = m_Result.Get()) result->SetActive(false);
  if (CustomButton* b = m_RollButton.Get()) b->GetNode().SetActive(false);
  if (ReelAnimation* reel = m_ReelAnimation.Get()) reel->ReelCloseImage();
  if (RollAnimation* roll = m_RollAnimation.Get()) {
    roll->StartPos();
    if (engine::Image* token = roll->m_Image) {
      // Only the alpha is raised; the token's own colour is read first and kept.
      engine::Color c = token->GetColor();
      c.a = 1;
      token->SetColor(c);
    }
  }
  StartReelOpen();
}

// Looks up twice: the position gives an option number, and that number gives the text. Either one
// out of range yields an empty string, so callers can pass the result straight to the reel.
std::string Game04View::CurrentOption() const {
  if (m_CurrentOptionIndex < 0 ||
      m_CurrentOptionIndex >= static_cast<int>(m_ListOptionRandomOrder.size()))
    return {};
  const int option = m_ListOptionRandomOrder[static_cast<size_t>(m_CurrentOptionIndex)];
  return option < static_cast<int>(m_sArrOption.size()) ? m_sArrOption[static_cast<size_t>(option)]
                                                        : std::string();
}

void Game04View::StartReelOpen() {
  ReelAnimation* reel = m_ReelAnimation.Get();
  if (!reel) return;
  reel->PlayAnimationReelOpen();
  reel->SetText(CurrentOption());
}

// The button waits for the reel to be fully open, so a throw cannot start while the text is still
// being unrolled.
void Game04View::AfterReelOpen() {
  if (CustomButton* b = m_RollButton.Get()) b->GetNode().SetActive(true);
}

void Game04View::RollButton() {
  CustomButton* b = m_RollButton.Get();
  // Only a shown button throws: a tap that reached it while hidden must not start a throw
  // while the reel rolls.
  if (!b || !b->GetNode().ActiveInHierarchy()) return;
  // Hidden before the throw starts, so a second quick tap fails the check above and each opening
  // of the reel allows one throw.
  b->GetNode().SetActive(false);
  if (RollAnimation* roll = m_RollAnimation.Get()) roll->PlayRollReadyDisappear();
}

void Game04View::Roll() {
  if (RollAnimation* roll = m_RollAnimation.Get()) roll->PlayRollMove();
}

// The token shows its face at once, while the badge and its sound follow after m_fDelayRe. Both
// compare the same two indices, so nothing may change m_CurrentOptionIndex in between.
void Game04View::RollMoveAnimeEnd() {
  if (m_AudioManager) m_AudioManager->PlayMusic(EAudio::RANDOM, nullptr);
  RollResult();
  After(m_fDelayRe, [this] { RollDelay(); });
}

// Shows the outcome on the token. On a hit the god also gives way to the ending figure; on a miss
// one of two faces is picked at random, which is for looks only and has no effect on the draw.
void Game04View::RollResult() {
  if (engine::Node* roll = m_Roll.Get()) roll->SetActive(true);
  RollAnimation* token = m_RollAnimation.Get();
  if (m_CurrentOptionIndex == m_TargetOptionIndex) {
    if (engine::Node* god = m_God.Get()) god->SetActive(false);
    if (engine::Node* end = m_GodEnd.Get()) end->SetActive(true);
    if (token) token->SetSpriteOK();
  } else if (engine::Random::Range(0, 2) == 1) {
    if (token) token->SetSpriteRandom02();
  } else if (token) {
    token->SetSpriteRandom01();
  }
}

void Game04View::RollDelay() {
  DisplayResult();
}

void Game04View::DisplayResult() {
  if (engine::Node* result = m_Result.Get()) result->SetActive(true);
  engine::Image* verdict = m_ResultImage.Get();
  ResourcePack* pack = m_EpageResourcePack;
  if (m_CurrentOptionIndex == m_TargetOptionIndex) {
    if (m_AudioManager) m_AudioManager->PlayMusic(EAudio::RIGHT, nullptr);
    if (verdict && pack) verdict->SetSprite(pack->GetSprite(TemplateNames::VERDICT_YES));
    // The index stays put on a hit, so the reel keeps the winning text for GetEndGameText to read.
    After(m_fVerdictTime, [this] { FinishGame(); });
  } else {
    if (m_AudioManager) m_AudioManager->PlayMusic(EAudio::WRONG, nullptr);
    if (verdict && pack) verdict->SetSprite(pack->GetSprite(TemplateNames::VERDICT_NO));
    After(m_fVerdictTime, [this] { CloseReelStart(); });
    // Advanced only after the comparison. For the next m_fVerdictTime and the closing of the reel,
    // the index is already one ahead of the text on show. It cannot run past the order, since the
    // target lies inside it and a hit stops the count.
    ++m_CurrentOptionIndex;
  }
}

// The token leaves while the reel closes, but only the end of the closing tween leads on, to
// ReelCloseAnimaEnd.
void Game04View::CloseReelStart() {
  if (engine::Node* result = m_Result.Get()) result->SetActive(false);
  if (RollAnimation* roll = m_RollAnimation.Get()) roll->PlayRollStartDisappear();
  if (ReelAnimation* reel = m_ReelAnimation.Get()) reel->PlayAnimationReelClose();
}

void Game04View::ReelCloseAnimaEnd() {
  ReelAnimation* reel = m_ReelAnimation.Get();
  if (reel) {
    reel->ReelCloseImage();
    // The text is changed while the reel is shut, so the player never sees one option turn into
    // the next.
    reel->SetText(CurrentOption());
  }
  if (RollAnimation* roll = m_RollAnimation.Get()) roll->PlayStartRollAppear();
  if (reel) reel->PlayAnimationReelOpen();
}

// Clears the stage and then hands over to the announcement. The layout and pictures go to the
// notification before ShowResult, which comes last.
void Game04View::FinishGame() {
  if (engine::Node* roll = m_Roll.Get()) roll->SetActive(false);
  if (engine::Node* reel = m_Reel.Get()) reel->SetActive(false);
  if (engine::Node* end = m_GodEnd.Get()) end->SetActive(false);
  // The announcement's scroll says yes over where the badge stands; the badge would only
  // peek out from behind it.
  if (engine::Node* result = m_Result.Get()) result->SetActive(false);
  if (IGameNotification* n = m_Notification) {
    if (m_EpageResourcePack)
      n->SetTalkSprite(m_EpageResourcePack->GetSprite(TemplateNames::RESULT_BUBBLE));
    n->SetTextRect(kTextRight, kTextLeft, kTextTop, kTextBottom);
    n->SetTalkRect(kTalkPos, EAlignment::CENT);
    n->SetCharacterRect(kCharacterPos, EAlignment::CENT);
    // Left empty when the character or its picture is missing; the empty list is still passed on.
    IGameNotification::Sprites frames;
    if (m_Game04CharacterData && m_Game04CharacterData->GetCharacterOKSprite())
      frames.push_back(m_Game04CharacterData->GetCharacterOKSprite());
    n->SetCharacterAniSprite(frames);
  }
  if (m_CharacterDefaultAnimation) {
    UIAnimatorManager::Pause(m_CharacterDefaultAnimation);
    UIAnimatorManager::Remove(m_CharacterDefaultAnimation);
  }
  m_bIdle = false;
  SetToolButton(false);
  ShowResult(true);
}

// Reads the answer off the reel instead of the draw, so the announcement repeats what the player
// saw. Hiding the reel's node does not matter here; without a reel the text is empty.
std::string Game04View::GetEndGameText() const {
  ReelAnimation* reel = m_ReelAnimation.Get();
  return reel ? reel->GetText() : std::string();
}

// The flag alone is not enough: the animation can be paused or removed without this class changing
// m_bIdle, so its own state is asked too.
bool Game04View::IdlePlaying() const {
  return m_bIdle && m_CharacterDefaultAnimation && m_CharacterDefaultAnimation->IsRegistered() &&
         !m_CharacterDefaultAnimation->Paused();
}

// ---- leaving ----

void Game04View::OnDestroyObj() {
  // The tweens and pending steps are the base's; the idle loop replays itself, so it goes
  // here too.
  UIAnimatorManager::Remove(m_CharacterDefaultAnimation);
  m_bIdle = false;
}

}  // namespace Game
