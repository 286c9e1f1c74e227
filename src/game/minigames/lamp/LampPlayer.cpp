/*
 * Plays the magic lamp from outside, led by the page's phase: it confirms the cards, taps the
 * prompt after a random wait, and leaves the other phases alone. Landed judges by the announced
 * text and not by DrawnResult, so it reports what a person would have seen.
 */
#include "game/minigames/lamp/LampPlayer.h"

#include "core/SingletonManager.h"
#include "core/ViewManager.h"
#include "engine/Random.h"
#include "game/framework/NotificationView.h"
#include "game/framework/OptionButtonView.h"
#include "game/minigames/lamp/Game03View.h"

namespace Game {

namespace {
bool Shown(engine::Button* b) {
  return b && b->GetNode().ActiveInHierarchy();
}
}  // namespace

void LampPlayer::Act(GameView& page, float frameTime) {
  auto* lamp = dynamic_cast<Game03View*>(&page);
  if (!lamp) return;
  if (lamp->CurrentPhase() == Game03View::Phase::Cards) {
    OptionButtonView* confirm = page.OptionButton();
    if (confirm && Shown(confirm->m_BtnConfirm) && confirm->AcceptsTouches())
      static_cast<engine::Button*>(confirm->m_BtnConfirm)->OnClick();
    // Leaves whether or not the confirm was tapped; the prompt belongs to a later phase and so to
    // a later call.
    return;
  }
  if (lamp->CurrentPhase() != Game03View::Phase::Prompt || !Shown(lamp->Prompt())) return;
  // The wait is drawn once for a play, and later frames only add to waited_.
  if (play_ != page.PlayCount()) {
    play_ = page.PlayCount();
    wait_ = engine::Random::Range(0.0f, kMaxWait);
    waited_ = 0;
  }
  waited_ += frameTime;
  if (waited_ < wait_) return;
  static_cast<engine::Button*>(lamp->Prompt())->OnClick();  // as a tap does
  play_ = -1;
}

std::vector<int> LampPlayer::Landed(GameView& page) {
  auto* pages = dynamic_cast<Controller::ViewManager*>(SingletonManager::Instance().IViewManager());
  auto* overlay = pages ? dynamic_cast<View::NotificationView*>(pages->GetNotification()) : nullptr;
  if (!overlay || !overlay->AnnounceShown() || !overlay->m_ResultText) return {-1};
  const std::string& said = overlay->m_ResultText->GetText();
  const auto& options = page.Options();
  // The text is all there is to go by, so equal options count as the first of them: with A, B, A
  // and A announced, the answer is 0.
  for (size_t i = 0; i < options.size(); ++i)
    if (options[i] == said) return {static_cast<int>(i)};
  return {-1};
}

}  // namespace Game
