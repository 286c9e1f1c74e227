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
    // Most plays skip at a random moment of the first balls; one in four watches them all,
    // when that fits in the run's time for a play.
    const bool watch = count_ <= kMaxWatched && engine::Random::Range(0, 4) == 0;
    wait_ = watch ? -1 : engine::Random::Range(0.0f, kMaxWait);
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
  auto read = [&](engine::Node* row) {
    auto* text = row ? row->GetComponent<ImgTxt>() : nullptr;
    if (!text || !row->ActiveInHierarchy()) return -2;
    const std::string shown = text->GetText();
    for (size_t i = 0; i < options.size(); ++i)
      if (shown == lottery->RowText({static_cast<int>(i), options[i]})) return static_cast<int>(i);
    return -1;
  };
  const std::vector<engine::Node*> rows = list->GetListChildObject();
  const int n = list->DataCount();
  const int v = list->ContentViewCount();
  std::vector<int> seen;
  if (n <= v) {
    // A list shorter than the viewport shows its rows from the second on (the first is the
    // buffer above the viewport).
    for (size_t r = 1; r < rows.size(); ++r)
      if (int i = read(rows[r]); i != -2) seen.push_back(i);
    return seen;
  }
  // A longer list is read a screen at a time from the top, as a person scrolls it: at step s
  // the visible rows show the entries s .. s + v - 1.
  seen.assign(static_cast<size_t>(n), -1);
  for (int s = 0; s < n; s += v) {
    list->UpdateListIndex(n - 1 + s);
    for (int r = 1; r <= v && r < static_cast<int>(rows.size()); ++r) {
      const int p = r - 1 + s;
      if (p < n) seen[static_cast<size_t>(p)] = read(rows[static_cast<size_t>(r)]);
    }
  }
  list->SetCurrentFirstIndexHighest();
  return seen;
}

}  // namespace Game
