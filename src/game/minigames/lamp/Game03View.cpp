/*
 * Runs a lamp-rubbing show around a draw that is settled before the player can tap. PrepareOption
 * brings in the background, music and cards, PrepareGame builds the hidden nodes, and StartGame
 * shows the lamp with its prompt and draws. A tap then moves phase_ from Prompt through Rubbing,
 * Smoke and Character to Result: the CallBack methods play an animation, and the matching End
 * methods open the next stage. Where a node or animation is absent, its stage ends at once, so the
 * chain still reaches the announcement.
 */
#include "game/minigames/lamp/Game03View.h"

#include <algorithm>

#include "core/IAudioManager.h"
#include "core/INotification.h"
#include "core/IViewManager.h"
#include "core/ResourcePack.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "services/Vibrate.h"
#include "ui/UIAnimationMono.h"

namespace Game {

namespace {

UIAnimationMono* FirstMono(engine::Node* node) {
  return node ? node->GetComponent<UIAnimationMono>() : nullptr;
}

engine::Image* PictureOf(engine::Node* node) {
  return node ? node->GetComponent<engine::Image>() : nullptr;
}

void Show(const engine::Ref<engine::Node>& node, bool show) {
  if (engine::Node* n = node.Get()) n->SetActive(show);
}

}  // namespace

// ---- set-up ----

void Game03View::PrepareOption() {
  // The draw needs an option to land on; such a list goes back to be mended.
  if (!HasPresentOption()) {
    engine::Log::Warning(EnumName(m_eGame) +
                         " cannot play a list without a present option; back to the option page");
    Leaving();
    m_ViewManager->GoTargetPage(EPage::CHOOSE_OPTION);
    return;
  }
  SetToolButton(true);
  PreparingCardList();
  if (m_EpageResourcePack)
    m_ViewManager->ChangeBackGround(m_EpageResourcePack->GetSprite(TemplateNames::MAGIC_BASE));
  GetCharacterData(GameDataName::GAME03_DATA, m_eCharacter);
  if (m_AudioManager) m_AudioManager->PlayMusic(EAudio::BGM_GAME03, m_AudioClip);
  PlayerCardListAnimation();
  phase_ = Phase::Cards;
}

// Both arguments serve the warning alone; the lookup goes by the type given to CharacterDataOf. A
// null result is kept, and the later uses test for it, leaving the templates' own pictures in
// place.
void Game03View::GetCharacterData(const std::string& modelName, ECharacter character) {
  m_Game03CharacterData = CharacterDataOf<Game03CharacterData>();
  if (!m_Game03CharacterData)
    engine::Log::Warning(modelName + " has no entry for " + EnumName(character));
}

bool Game03View::HasPresentOption() const {
  return std::any_of(m_sArrOption.begin(), m_sArrOption.end(),
                     [](const std::string& o) { return !o.empty(); });
}

// Copies a template and hides it at once, so nothing appears until StartGame chooses what to show.
// A missing template gives an empty handle, which the later steps test before use.
engine::Ref<engine::Node> Game03View::Make(const char* name) {
  engine::Node* n = InstantiateResourcePackObject(m_EpageResourcePack, name);
  if (!n) {
    engine::Log::Error(std::string("magic lamp: no template ") + name + " in its pack");
    return {};
  }
  n->SetActive(false);
  return n->Handle();
}

void Game03View::PrepareGame() {
  m_MagicLamp = Make(TemplateNames::MAGIC_LAMP);
  if (engine::Image* lamp = PictureOf(m_MagicLamp.Get()))
    if (m_Game03CharacterData && m_Game03CharacterData->MagicLampSprite())
      lamp->SetSprite(m_Game03CharacterData->MagicLampSprite());
  m_MagicEffect = Make(TemplateNames::MAGIC_EFFECT);
  m_Friction = Make(TemplateNames::FRICTION);
  m_Direction = Make(TemplateNames::DIRECTION);
  if (engine::Node* d = m_Direction.Get())
    if (auto* button = d->GetComponentInChildren<CustomButton>(true)) {
      m_DirectionButton = button->Handle<CustomButton>();
      // Made once for the visit: the listener outlives the plays, never the page.
      button->AddListener(Guard([this] { DirectionButton(); }, StepScope::Visit));
    }
  m_Character = Make(TemplateNames::CHARACTER);
  if (m_Notification && m_Game03CharacterData)
    m_Notification->SetCharacterAniSprite(m_Game03CharacterData->ArrCharacterSprite());
}

// ---- a play ----

void Game03View::StartGame() {
  SetToolButton(true);
  Show(m_MagicLamp, true);
  Show(m_Direction, true);
  // The nodes are made once and reused, so whatever an earlier play left visible is put away here,
  // and the prompt that DirectionButton hid is shown again.
  Show(m_Friction, false);
  Show(m_MagicEffect, false);
  Show(m_Character, false);
  PlayTracked(FirstMono(m_Direction.Get()));
  // The draw comes before phase_ becomes Prompt, because DirectionButton accepts a tap only in
  // that phase; a show therefore can't begin without its result.
  RandomResult();
  phase_ = Phase::Prompt;
}

void Game03View::RandomResult() {
  // Holds positions in m_sArrOption, not positions among the present ones. With {"tea", "",
  // "rice"} it becomes {0, 2}; if DrawAmong gives 2, the result is "rice" and 2 is what gets
  // recorded.
  std::vector<int> present;
  for (size_t i = 0; i < m_sArrOption.size(); ++i)
    if (!m_sArrOption[i].empty()) present.push_back(static_cast<int>(i));
  m_sResult.clear();
  if (present.empty()) {
    RecordDraw({});
    return;
  }
  // Once, among the present options by their weights: the show that follows cannot change it.
  const int index = DrawAmong(present);
  m_sResult = m_sArrOption[static_cast<size_t>(index)];
  RecordDraw({index});
}

void Game03View::DirectionButton() {
  // The first tap moves the phase on to Rubbing, so a second tap on the same prompt does nothing.
  if (!InVisit() || phase_ != Phase::Prompt) return;
  SetToolButton(false);
  if (UIAnimationMono* prompt = FirstMono(m_Direction.Get())) prompt->Pause();
  Show(m_Direction, false);
  Show(m_Friction, true);
  // Set before the call below, which may run FrictionEnd straight away when there is no animation;
  // set afterwards, it would overwrite the later phase.
  phase_ = Phase::Rubbing;
  FirctionCallBack(FirstMono(m_Friction.Get()));
}

void Game03View::FirctionCallBack(UIAnimationMono* mono) {
  PlayTracked(mono);
  if (!mono || !mono->UIAnimation()) {
    FrictionEnd();
    return;
  }
  OnEnd(mono->UIAnimation(), [this] { FrictionEnd(); });
}

void Game03View::FrictionEnd() {
  phase_ = Phase::Smoke;
  engine::Node* smoke = m_MagicEffect.Get();
  // m_White has an alpha of 0, so the picture starts transparent in each play and doesn't keep the
  // colour the last one ended with.
  if (engine::Image* picture = PictureOf(smoke)) picture->SetColor(m_White);
  Show(m_MagicEffect, true);
  if (m_AudioManager) m_AudioManager->PlayMusic(EAudio::SMOKE, nullptr);
  // All the animations on the smoke node are played, but only the first one's end moves the show
  // on, so its length decides when the smoke is hidden.
  std::vector<UIAnimationMono*> parts =
      smoke ? smoke->GetComponents<UIAnimationMono>() : std::vector<UIAnimationMono*>{};
  for (UIAnimationMono* part : parts) PlayTracked(part);
  MagicEffectCallBack(parts.empty() ? nullptr : parts.front());
  Show(m_Friction, false);
  Vibrate::VibrateFunction(Value::VIBRATE);
}

void Game03View::MagicEffectCallBack(UIAnimationMono* mono) {
  if (!mono || !mono->UIAnimation()) {
    MagicEffectEnd();
    return;
  }
  OnEnd(mono->UIAnimation(), [this] { MagicEffectEnd(); });
}

void Game03View::MagicEffectEnd() {
  phase_ = Phase::Character;
  Show(m_MagicEffect, false);
  engine::Node* character = m_Character.Get();
  if (engine::Image* picture = PictureOf(character)) {
    picture->SetColor(m_White);
    if (m_Game03CharacterData && m_Game03CharacterData->Sprite()) {
      // The native size is taken after the sprite is changed, so that it follows this character's
      // picture and not the template's.
      picture->SetSprite(m_Game03CharacterData->Sprite());
      picture->SetNativeSize();
    }
  }
  Show(m_Character, true);
  CharacterAniCallBack(FirstMono(character));
}

void Game03View::CharacterAniCallBack(UIAnimationMono* mono) {
  PlayTracked(mono);
  if (!mono || !mono->UIAnimation()) {
    CharacterAniEnd();
    return;
  }
  OnEnd(mono->UIAnimation(), [this] { CharacterAniEnd(); });
}

void Game03View::CharacterAniEnd() {
  phase_ = Phase::Result;
  // The page's own character gives way to the one in the announcement, which stands at
  // m_CharacterRect with the talking frames handed over in PrepareGame.
  Show(m_Character, false);
  if (IGameNotification* n = m_Notification) {
    if (m_EpageResourcePack)
      n->SetTalkSprite(m_EpageResourcePack->GetSprite(TemplateNames::TALK_NAKE));
    n->SetTextRect(Value::RIGHT, Value::LEFT, Value::TOP, Value::BOTTOM);
    n->SetTalkRect(m_TalkRect, EAlignment::CENT);
    n->SetCharacterRect(m_CharacterRect, EAlignment::CENT);
    n->ShowTalk(true);
    n->ShowCharacter(true);
    n->PlayCharacterAni(true);
  }
  if (IToolbar* toolbar = m_Toolbar()) toolbar->SetAlignment(EAlignment::RIGHT);
  SetToolButton(false);
  ShowResult(true);
}

// Accepts null, so callers can pass the result of FirstMono unchecked. The tween is read after
// Play and then handed to Track.
void Game03View::PlayTracked(UIAnimationMono* mono) {
  if (!mono) return;
  mono->Play();
  Track(mono->UIAnimation());
}

// ---- leaving ----

void Game03View::OnDestroyObj() {
  // Covers the nodes hidden at this moment as well as the visible one, and skips empty handles, so
  // it works whatever phase the page is left in.
  for (const engine::Ref<engine::Node>* node :
       {&m_MagicLamp, &m_Friction, &m_Direction, &m_MagicEffect, &m_Character})
    if (engine::Node* n = node->Get())
      for (UIAnimationMono* mono : n->GetComponentsInChildren<UIAnimationMono>(true))
        mono->RemoveAnimation();
}

}  // namespace Game
