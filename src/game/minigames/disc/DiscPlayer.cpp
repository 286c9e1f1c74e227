/*
 * Plays the disc game by calling the disc's own press and release handlers. The hold spans many
 * calls of Act: the first presses and notes the result count, and a later one releases once that
 * count has changed. Landed then turns the slot at the pointer back into an option index.
 */
#include "game/minigames/disc/DiscPlayer.h"

#include "engine/EventSystem.h"
#include "game/minigames/disc/Game05View.h"
#include "ui/CustomPointerEvent.h"

namespace minigames::disc {

void DiscPlayer::Act(Game::GameView& page, float) {
  auto* view = dynamic_cast<Game05View*>(&page);
  engine::Node* disc = view ? view->Disc() : nullptr;
  auto* events = disc ? disc->GetComponent<CustomPointerEvent>() : nullptr;
  if (!events) return;
  // The disc's own handlers, as the event system calls them for a finger on it.
  engine::PointerEventData e;
  e.position = e.pressPosition = disc->Transform().ScreenPosition();
  e.pressTarget = disc->Handle();
  if (!holding_) {
    events->OnPointerDown(e);
    holding_ = true;
    results_ = page.ResultCount();
  } else if (page.ResultCount() != results_) {
    events->OnPointerUp(e);
    holding_ = false;
  }
}

// Gives an empty list without a board, and -1 when no slot is visible or no option has the slot's
// text. Options with equal text yield the first one's index.
std::vector<int> DiscPlayer::Landed(Game::GameView& page) {
  auto* view = dynamic_cast<Game05View*>(&page);
  Game05OptionText* board = view ? view->Board() : nullptr;
  if (!board) return {};
  const int slot = board->SlotNearest(view->PointerPos());
  if (slot < 0) return {-1};
  const std::string& text = board->m_ArrText[static_cast<size_t>(slot)]->GetText();
  const auto& options = page.Options();
  for (size_t i = 0; i < options.size(); ++i)
    if (options[i] == text) return {static_cast<int>(i)};
  return {-1};
}

}  // namespace minigames::disc
