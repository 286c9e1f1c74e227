/*
 * Drives the reels page through the buttons its view shows and reads the outcome back from what
 * the page displays. Act does at most one thing a call: it confirms while the option list is up,
 * otherwise it presses the roll button if that is visible. Landed gives an empty list when the
 * page has no readable reels, {-1} when the displays disagree, or one option index. Neither method
 * keeps anything between calls.
 */
#include "game/minigames/reels/ReelsPlayer.h"

#include "core/SingletonManager.h"
#include "core/ViewManager.h"
#include "game/framework/NotificationView.h"
#include "game/framework/OptionButtonView.h"
#include "game/framework/OptionListView.h"
#include "game/minigames/reels/Game04View.h"

namespace Game {

namespace {
bool Shown(engine::Node* n) {
  return n && n->ActiveInHierarchy();
}
}  // namespace

void ReelsPlayer::Act(GameView& page, float) {
  auto* reels = dynamic_cast<Game04View*>(&page);
  if (!reels) return;
  OptionListView* list = reels->OptionList();
  OptionButtonView* confirm = reels->OptionButton();
  if (list && Shown(&list->GetNode())) {
    if (confirm && confirm->m_BtnConfirm && confirm->AcceptsTouches() &&
        Shown(&confirm->m_BtnConfirm->GetNode()))
      static_cast<engine::Button*>(confirm->m_BtnConfirm)->OnClick();
    // Leaves even when confirm was not ready, so the roll button is not pressed while the list
    // shows.
    return;
  }
  CustomButton* roll = reels->RollButtonView();
  if (roll && Shown(&roll->GetNode())) static_cast<engine::Button*>(roll)->OnClick();
}

std::vector<int> ReelsPlayer::Landed(GameView& page) {
  auto* reels = dynamic_cast<Game04View*>(&page);
  if (!reels || !reels->Reel() || !reels->Token()) return {};
  const std::string onReel = reels->Reel()->GetText();
  auto* pages = dynamic_cast<Controller::ViewManager*>(SingletonManager::Instance().IViewManager());
  auto* overlay = pages ? dynamic_cast<View::NotificationView*>(pages->GetNotification()) : nullptr;
  // The token must show its yes face and the announcement the reel's whole option.
  if (!overlay || !overlay->AnnounceShown() ||
      reels->Token()->Face() != reels->Token()->m_OKSprite ||
      overlay->m_ResultText->GetText() != onReel)
    return {-1};
  // The first equal text wins: with options A, B, A, a reel showing A gives 0.
  const auto& options = page.Options();
  for (size_t i = 0; i < options.size(); ++i)
    if (options[i] == onReel) return {static_cast<int>(i)};
  return {-1};
}

}  // namespace Game
