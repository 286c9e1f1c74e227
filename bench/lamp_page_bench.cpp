// Update and drawing time per frame of the magic lamp page in each of its states, headless, a fixed
// frame time, drawing every frame. One line a state: STATE FRAMES UPDATE_MS DRAW_MS (medians).
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "PageRig.h"
#include "core/SingletonManager.h"
#include "game/framework/OptionButtonView.h"
#include "game/framework/ToolbarView.h"
#include "game/minigames/lamp/Game03View.h"

namespace {

using Phase = Game::Game03View::Phase;
Game::Game03View* Page() {
  return bench::PageRig::Page<Game::Game03View>();
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 90;
  std::vector<std::string> hidden;  // --hide NAME: what a part of the page costs
  for (int i = 1; i + 1 < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames") frames = std::max(1, std::atoi(argv[++i]));
    if (a == "--hide") hidden.push_back(argv[++i]);
  }
  bench::PageRig rig("lamp_page_bench");
  if (!rig.Ok()) return 1;
  auto in = [](Phase p) { return [p] { return Page() && Page()->CurrentPhase() == p; }; };

  // The frame that builds the page (at its end) and the first five after it.
  rig.World().LoadScene("Game03");
  rig.Measure(
      "load", [] { return true; }, 1);
  rig.Measure(
      "first", [] { return true; }, 5);
  if (!Page()) {
    std::fprintf(stderr, "lamp_page_bench: the lamp page did not open\n");
    return 1;
  }
  std::printf("options %zu\n", Page()->Options().size());
  for (const std::string& name : hidden)
    if (engine::Node* n = Page()->MiddlePanel()->Find(name)) n->SetActive(false);
  rig.Measure("cards", in(Phase::Cards), 16);  // the rest of the 0.7 s turn
  rig.Tap([] {
    if (Game::OptionButtonView* confirm = Page()->OptionButton())
      static_cast<engine::Button*>(confirm->m_BtnConfirm)->OnClick();
  });
  rig.Measure("prompt", in(Phase::Prompt), frames);
  rig.Tap([] { static_cast<engine::Button*>(Page()->Prompt())->OnClick(); });
  rig.Measure("rubbing", in(Phase::Rubbing), frames);
  rig.Measure("smoke", in(Phase::Smoke), frames);
  rig.Measure("character", in(Phase::Character), frames);
  rig.Measure("result", in(Phase::Result), frames);
  rig.Tap([] {
    if (auto* toolbar = dynamic_cast<View::ToolbarView*>(
            SingletonManager::Instance().IViewManager()->GetToolbar()))
      toolbar->ClickAgain();
  });
  rig.Measure("again-prompt", in(Phase::Prompt), frames);
  return 0;
}
