#include "game/minigames/lottery/LotteryPlayer.h"

#include <string>

#include "engine/Random.h"
#include "game/minigames/lottery/Game02View.h"

namespace Game {

void LotteryPlayer::Begin(const FairnessSettings& settings) {
  count_ = settings.count;
}

void LotteryPlayer::Act(GameView& page, float frameTime) {
  auto* lottery = dynamic_cast<Game02View*>(&page);
  if (!lottery) return;
  if (lottery->WelcomeShown()) {
    engine::InputField* input = lottery->Input();
    CustomButton* start = lottery->StartButton();
    if (!input || !start) return;
    input->SetText(std::to_string(count_));
    static_cast<engine::Button*>(start)->OnClick();
    return;
  }
  if (!lottery->Drawing()) return;
  if (play_ != page.PlayCount()) {
    play_ = page.PlayCount();
    // Most plays skip at a random moment of the first balls; one in four watches them all.
    wait_ = engine::Random::Range(0, 4) != 0 ? engine::Random::Range(0.0f, kMaxWait) : -1;
    waited_ = 0;
  }
  if (wait_ < 0) return;
  waited_ += frameTime;
  CustomButton* skip = lottery->SkipButton();
  if (waited_ >= wait_ && skip && skip->GetNode().ActiveInHierarchy()) {
    static_cast<engine::Button*>(skip)->OnClick();
    wait_ = -1;
  }
}

std::vector<int> LotteryPlayer::Landed(GameView& page) {
  auto* lottery = dynamic_cast<Game02View*>(&page);
  engine::Node* panel = lottery ? lottery->ResultPanel() : nullptr;
  View::DynamicScrollVerticalManager* list = lottery ? lottery->ResultScroll() : nullptr;
  if (!panel || !list || !panel->ActiveInHierarchy()) return {};
  // Each shown row begins with the option's number and ends with the option.
  const auto& options = page.Options();
  std::vector<int> seen;
  const std::vector<engine::Node*> rows = list->GetListChildObject();
  // A list shorter than the viewport shows its rows from the second on (the first is the
  // buffer above the viewport).
  const size_t first = list->DataCount() <= list->ContentViewCount() ? 1 : 0;
  for (size_t r = first; r < rows.size(); ++r) {
    engine::Node* row = rows[r];
    if (!row->ActiveInHierarchy()) continue;
    auto* text = row->GetComponent<ImgTxt>();
    if (!text) continue;
    const std::string shown = text->GetText();
    int found = -1;
    for (size_t i = 0; i < options.size() && found < 0; ++i) {
      Game02View::ShowData d{static_cast<int>(i), options[i]};
      if (shown == lottery->RowText(d)) found = static_cast<int>(i);
    }
    seen.push_back(found);
  }
  return seen;
}

}  // namespace Game
