#include "game/minigames/disc/DiscPlayer.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "game/minigames/disc/Game05View.h"

namespace minigames::disc {

void DiscPlayer::Act(Game::GameView& page, float) {
  auto* view = dynamic_cast<Game05View*>(&page);
  engine::Input* input = page.GetWorld().GetInput();
  if (!view || !view->Disc() || !input) return;
  const engine::Vec2 at = view->Disc()->Transform().ScreenPosition();
  if (!holding_) {
    input->InjectPointerDown(at);
    holding_ = true;
    results_ = page.ResultCount();
  } else if (page.ResultCount() != results_) {
    input->InjectPointerUp(at);
    holding_ = false;
  }
}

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
