// Update and drawing time per frame of the dart page in each of its states, headless, a fixed
// frame time, drawing every frame, the page's load and taps inside timed frames. One line a
// state: STATE FRAMES UPDATE_MS DRAW_MS (medians) P50_MS P99_MS MAX_MS (whole frames).
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "PageRig.h"
#include "core/SingletonManager.h"
#include "game/framework/ToolbarView.h"
#include "game/minigames/dart/Game01View.h"

namespace {

using Phase = Game::Game01View::Phase;
Game::Game01View* Page() {
  return bench::PageRig::Page<Game::Game01View>();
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
  bench::PageRig rig("dart_page_bench");
  if (!rig.Ok()) return 1;
  auto in = [](Phase p) { return [p] { return Page() && Page()->CurrentPhase() == p; }; };

  // The frame that builds the page (at its end) and the first five after it.
  rig.World().LoadScene("Game01");
  rig.Measure(
      "load", [] { return true; }, 1);
  rig.Measure(
      "first", [] { return true; }, 5);
  if (!Page()) {
    std::fprintf(stderr, "dart_page_bench: the dart page did not open\n");
    return 1;
  }
  std::printf("options %zu\n", Page()->Options().size());
  for (const std::string& name : hidden)
    if (engine::Node* n = Page()->MiddlePanel()->Find(name)) n->SetActive(false);
  rig.Measure("appearing", in(Phase::Appearing), frames);
  rig.Measure("wobbling", in(Phase::Wobbling), frames);
  rig.Tap([] { static_cast<engine::Button*>(Page()->ShootButton())->OnClick(); });
  rig.Measure("thrown", in(Phase::Thrown), frames);
  rig.Measure("waiting", in(Phase::Waiting), frames);
  rig.Measure("entering", in(Phase::Entering), frames);
  rig.Measure("result", in(Phase::Result), frames);
  rig.Tap([] {
    if (auto* toolbar = dynamic_cast<View::ToolbarView*>(
            SingletonManager::Instance().IViewManager()->GetToolbar()))
      toolbar->ClickAgain();
  });
  rig.Measure("again-built", in(Phase::Built), frames);
  rig.Measure("again-appearing", in(Phase::Appearing), frames);
  rig.Measure("again-wobbling", in(Phase::Wobbling), frames);
  return 0;
}
