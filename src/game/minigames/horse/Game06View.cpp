/*
 * Runs the horse race page, from building the track and panels to announcing the winner. Set-up
 * finds the start button, ranking list, announcer and race field inside the pack's objects and
 * labels a lane for each option. The start button hands the field a generator and the weights,
 * UpdateGame then advances the race during the visit, and the field's callback returns the
 * finishing order. The front of that order is the result. Parts are held as handles and checked
 * before use, so a part that is not found is passed over.
 */
#include "game/minigames/horse/Game06View.h"

#include "core/IAudioManager.h"
#include "core/INotification.h"
#include "core/IViewManager.h"
#include "core/ResourcePack.h"
#include "engine/Log.h"
#include "ui/UIAnimatorManager.h"

namespace Game {

// Gives the five frame numbers that PrepareOption appends to the sprite name prefix. The return
// after the switch repeats LUMO's set, so a value outside the enum still yields five frames.
std::array<std::string, 5> Game06View::GetCharacterSpriteResourceIndex(ECharacter character) {
  switch (character) {
    case ECharacter::LUMO:
      return {"16", "17", "18", "19", "20"};
    case ECharacter::ORANGE:
      return {"06", "07", "08", "09", "10"};
    case ECharacter::CHESTNUT:
      return {"11", "12", "13", "14", "15"};
    case ECharacter::PIG:
      return {"21", "22", "23", "24", "25"};
    case ECharacter::SEVEN:
      return {"01", "02", "03", "04", "05"};
  }
  return {"16", "17", "18", "19", "20"};
}

// ---- set-up ----

void Game06View::PrepareOption() {
  SetToolButton(true);
  InitObject();
  if (m_EpageResourcePack)
    m_ViewManager->ChangeBackGround(m_EpageResourcePack->GetSprite(TemplateNames::RACE_BASE));
  if (m_AudioManager) m_AudioManager->PlayMusic(EAudio::BGM_GAME06, m_AudioClip);
  // Both panels stay hidden while they are filled; PrepareGame shows them again.
  if (engine::Node* g = m_GamePanel.Get()) g->SetActive(false);
  if (engine::Node* p = m_OptionTextTran.Get()) p->SetActive(false);
  m_ArrCharacterSprites.clear();
  if (m_EpageResourcePack)
    for (const std::string& number : GetCharacterSpriteResourceIndex(m_eCharacter))
      m_ArrCharacterSprites.push_back(
          m_EpageResourcePack->GetSprite(std::string(Value::CHARACTER_SPRITE_NAME) + number));
  if (engine::Node* c = m_Character.Get())
    if (auto* image = c->GetComponentInChildren<engine::Image>(true)) {
      if (!m_ArrCharacterSprites.empty()) image->SetSprite(m_ArrCharacterSprites.front());
      // Built here but set looping and played only when a race starts.
      m_CharacterAnimation = Track(
          UIAnimatorManager::ImageSprite(*image, m_ArrCharacterSprites, Value::ANNOUNCER_CYCLE));
    }
  // Needs m_ArrCharacterSprites filled, as it passes them on to the announcement.
  InitResultUIObject();
  PrepareGame();
  StartGame();
}

void Game06View::InitObject() {
  if (engine::Node* bg =
          InstantiateResourcePackObject(m_EpageResourcePack, TemplateNames::BACKGROUND)) {
    if (auto* track = bg->GetComponentInChildren<TrackControl>(true))
      m_TrackControl = track->Handle<TrackControl>();
    if (engine::Node* panel = bg->Find(TemplateNames::OPTION_TEXT_PANEL))
      m_OptionTextTran = panel->Handle();
  }
  engine::Node* game =
      InstantiateResourcePackObject(m_EpageResourcePack, TemplateNames::GAME_PANEL);
  // Without the game panel there is no button, ranking or field to find. The track and the label
  // panel were taken from the background before this, so they remain.
  if (!game) {
    engine::Log::Error("Game06View: no " + std::string(TemplateNames::GAME_PANEL));
    return;
  }
  m_GamePanel = game->Handle();
  engine::Node* top = game->Find(TemplateNames::TOP_PANEL);
  engine::Node* bottom = game->Find(TemplateNames::BOTTON_PANEL);
  if (top) {
    if (engine::Node* c = top->Find(TemplateNames::CHARACTER)) m_Character = c->Handle();
    if (auto* b = top->GetComponentInChildren<CustomButton>(true))
      m_StartButton = b->Handle<CustomButton>();
    if (auto* r = top->GetComponentInChildren<RankingControl>(true))
      m_RankingControl = r->Handle<RankingControl>();
  }
  if (bottom)
    if (auto* h = bottom->GetComponentInChildren<HorsePanelControl>(true))
      m_HorsePanelControl = h->Handle<HorsePanelControl>();
}

void Game06View::InitResultUIObject() {
  IGameNotification* n = m_Notification;
  if (!n) return;
  if (m_EpageResourcePack)
    n->SetTalkSprite(m_EpageResourcePack->GetSprite(TemplateNames::HORSE_RESULT));
  n->SetCharacterAniSprite(m_ArrCharacterSprites);
  n->SetTalkRect(m_TalkPos, EAlignment::CENT);
  n->SetCharacterRect(m_CharacterPos, EAlignment::CENT);
  n->SetTextRect(Value::RIGHT, Value::LEFT, Value::TOP, Value::BOTTOM);
}

void Game06View::PrepareGame() {
  ++builds_;
  if (engine::Node* g = m_GamePanel.Get()) g->SetActive(true);
  if (CustomButton* b = m_StartButton.Get()) {
    b->SetAudio(EAudio::START);
    b->AddListener(Guard([this] { StartHorseButtonLinstener(); }, StepScope::Visit));
  }
  const int n = static_cast<int>(m_sArrOption.size());
  m_ListOptionText.clear();
  if (engine::Node* panel = m_OptionTextTran.Get())
    for (int i = 0; i < n; ++i) {
      engine::Node* label =
          InstantiateResourcePackObject(m_EpageResourcePack, TemplateNames::RACE_TEXT, panel);
      auto* text = label ? label->GetComponentInChildren<engine::Text>(true) : nullptr;
      if (!text) continue;
      // Uses the field's own lane spacing: the label of option 0 lies at 0, and that of option 2
      // two spacings below it.
      label->Transform().SetAnchoredPosition(
          {0, -HorsePanelControl::LANE_SPACING * static_cast<float>(i)});
      m_ListOptionText.push_back(text);
    }
  if (RankingControl* r = m_RankingControl.Get()) r->Init(n, m_sArrOption);
  if (engine::Node* panel = m_OptionTextTran.Get()) panel->SetActive(true);
  for (size_t i = 0; i < m_ListOptionText.size(); ++i)
    m_ListOptionText[i]->SetText(m_sArrOption[i]);
  HorsePanelControl* field = m_HorsePanelControl.Get();
  if (!field) return;
  // The end of a race reaches the page only during its visit.
  auto order = std::make_shared<std::vector<int>>();
  // The guarded call takes no arguments, so the order travels in a vector shared by both lambdas.
  // The field's callback has to store the order before it calls end, which reads it.
  std::function<void()> end = Guard([this, order] { EndHorseRace(*order); }, StepScope::Visit);
  field->Init(
      n, m_TrackControl.Get(), m_RankingControl.Get(),
      [order, end](const std::vector<int>& o) {
        *order = o;
        end();
      },
      m_EpageResourcePack);
  for (HorseObject* h : field->Horses())
    if (h) Track(h->Animation());
}

// ---- a race ----

void Game06View::StartGame() {
  // Sets the look before a race: button shown, ranking and announcer hidden.
  // StartHorseButtonLinstener turns all three round.
  SetToolButton(true);
  if (CustomButton* b = m_StartButton.Get()) b->GetNode().SetActive(true);
  if (RankingControl* r = m_RankingControl.Get()) r->GetNode().SetActive(false);
  if (engine::Node* c = m_Character.Get()) c->SetActive(false);
  if (HorsePanelControl* field = m_HorsePanelControl.Get()) field->ResetHorseRace();
}

void Game06View::StartHorseButtonLinstener() {
  HorsePanelControl* field = m_HorsePanelControl.Get();
  // A click during a race is ignored, so a running race is not started a second time.
  if (!field || field->Racing()) return;
  SetToolButton(false);
  if (CustomButton* b = m_StartButton.Get()) b->GetNode().SetActive(false);
  if (RankingControl* r = m_RankingControl.Get()) r->GetNode().SetActive(true);
  if (engine::Node* c = m_Character.Get()) c->SetActive(true);
  if (m_CharacterAnimation) {
    UIAnimatorManager::SetLoop(m_CharacterAnimation);
    UIAnimatorManager::Play(m_CharacterAnimation);
  }
  DrawGenerator();
  // The page picks no winner of its own; the field gets the generator and the weights, and the
  // result comes back as the finishing order.
  field->StartHorseRace(TheVisit().generator, Weights());
  PlayControlSound(EAudio::HORSE);
}

void Game06View::UpdateGame() {
  // Outside a visit the horses are not moved on.
  if (!InVisit()) return;
  if (HorsePanelControl* field = m_HorsePanelControl.Get()) field->UpdateHorsePosition();
}

// The order holds option indexes, the winner first: {2, 0, 1} makes option 2 the result. An empty
// order stops the sound and announces nothing, and a winner outside the options gives an empty
// text.
void Game06View::EndHorseRace(const std::vector<int>& order) {
  StopControlSound();
  if (order.empty()) return;
  const auto winner = static_cast<size_t>(order.front());
  m_sResult = winner < m_sArrOption.size() ? m_sArrOption[winner] : std::string();
  if (engine::Node* c = m_Character.Get()) c->SetActive(false);
  // The flip-book was set to loop, so it does not end with the race by itself.
  UIAnimatorManager::Remove(m_CharacterAnimation);
  if (m_Notification) m_Notification->PlayCharacterAni(true);
  // Recording the index keeps two options with the same text apart.
  RecordDraw({order.front()});
  ShowResult();
}

// Repeats the sound and flip-book clean-up of EndHorseRace for a race that does not get that far.
void Game06View::OnDestroyObj() {
  // Leaving mid-race: the field stops and no flip-book stays on the driver.
  if (HorsePanelControl* field = m_HorsePanelControl.Get()) field->StopHorseRace();
  UIAnimatorManager::Remove(m_CharacterAnimation);
  StopControlSound();
}

}  // namespace Game
