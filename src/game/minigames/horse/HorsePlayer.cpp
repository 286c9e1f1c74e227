/*
 * Plays the horse race automatically and reads its outcome back from the page. Act presses start
 * after a random delay, Landed reports a winning option once the announcement is up, and
 * CheckRules exercises the tie ranking without running a race. Act keeps its delay between calls;
 * the other two work from the page they are given.
 */
#include "game/minigames/horse/HorsePlayer.h"

#include <algorithm>

#include "core/SingletonManager.h"
#include "core/ViewManager.h"
#include "engine/Random.h"
#include "game/framework/NotificationView.h"
#include "game/minigames/horse/Game06View.h"

namespace Game {

void HorsePlayer::Act(GameView& page, float frameTime) {
  auto* race = dynamic_cast<Game06View*>(&page);
  CustomButton* start = race ? race->StartButton() : nullptr;
  if (!start || !start->GetNode().ActiveInHierarchy()) return;
  // A new play count draws a new delay, so the timer restarts once per play, not on every frame.
  if (play_ != page.PlayCount()) {
    play_ = page.PlayCount();
    wait_ = engine::Random::Range(0.0f, kMaxWait);
    waited_ = 0;
  }
  waited_ += frameTime;
  if (waited_ < wait_) return;
  static_cast<engine::Button*>(start)->OnClick();  // as a tap does: click sound, listeners
  // Forgetting the play makes a later call with the button still active draw a fresh delay.
  play_ = -1;
}

std::vector<int> HorsePlayer::Landed(GameView& page) {
  auto* race = dynamic_cast<Game06View*>(&page);
  HorsePanelControl* field = race ? race->Field() : nullptr;
  RankingControl* board = race ? race->Ranking() : nullptr;
  auto* pages = dynamic_cast<Controller::ViewManager*>(SingletonManager::Instance().IViewManager());
  auto* overlay = pages ? dynamic_cast<View::NotificationView*>(pages->GetNotification()) : nullptr;
  // A result of -1 means no verdict: the announcement is not up yet, or the sources below
  // disagree.
  if (!field || !board || !overlay || !overlay->AnnounceShown()) return {-1};
  const auto& horses = field->Horses();
  float front = -1e9f;
  for (HorseObject* h : horses)
    if (h) front = std::max(front, h->X());
  const std::string announced = overlay->m_ResultText->GetText();
  const std::string first =
      board->m_ListTexts.empty() || !board->m_ListTexts[0] ? "" : board->m_ListTexts[0]->GetText();
  const auto& options = page.Options();
  for (size_t i = 0; i < options.size() && i < horses.size(); ++i) {
    // Options with equal text do not end the search: the board label also carries the lane number,
    // which tells them apart.
    if (options[i] != announced || !horses[i]) continue;
    // The announced horse is level with the front and heads the board.
    if (horses[i]->X() >= front && first == board->LabelText(static_cast<int>(i)))
      return {static_cast<int>(i)};
  }
  return {-1};
}

std::vector<RuleCheck> HorsePlayer::CheckRules(GameView& page, const FairnessSettings&) {
  auto* race = dynamic_cast<Game06View*>(&page);
  HorsePanelControl* field = race ? race->Field() : nullptr;
  if (!field || field->Horses().size() < 2) return {{"tie rule", "no field to race", false}};
  const size_t n = field->Horses().size();
  return {CheckTieRule(static_cast<int>(n), kTieRaces, [field, n](const std::vector<int>& level) {
    // This overwrites the field's current keys; the next race start draws them anew. With four
    // horses and level lanes 1 and 3, finish is 0, 1, 0, 1 and the lower key of those two wins.
    field->DrawTieKeys();
    std::vector<float> finish(n, 0);
    for (int i : level) finish[static_cast<size_t>(i)] = 1;
    return field->Order(finish).front();
  })};
}

}  // namespace Game
