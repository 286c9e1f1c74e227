// Update and drawing time per frame of the dart page in each of its states, headless, a fixed
// frame time, drawing every frame. One line a state: STATE FRAMES UPDATE_MS DRAW_MS (medians).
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

  rig.World().LoadSceneNow("Game01");
  for (int i = 0; i < 5; ++i) rig.Frame();  // warm-up: pictures decoded, labels laid out
  if (!Page()) {
    std::fprintf(stderr, "dart_page_bench: the dart page did not open\n");
    return 1;
  }
  std::printf("options %zu\n", Page()->Options().size());
  for (const std::string& name : hidden)
    if (engine::Node* n = Page()->MiddlePanel()->Find(name)) n->SetActive(false);
  rig.Measure("appearing", in(Phase::Appearing), frames);
  rig.Measure("wobbling", in(Phase::Wobbling), frames);
  static_cast<engine::Button*>(Page()->ShootButton())->OnClick();
  rig.Measure("thrown", in(Phase::Thrown), frames);
  rig.Measure("waiting", in(Phase::Waiting), frames);
  rig.Measure("entering", in(Phase::Entering), frames);
  rig.Measure("result", in(Phase::Result), frames);
  if (auto* toolbar = dynamic_cast<View::ToolbarView*>(
          SingletonManager::Instance().IViewManager()->GetToolbar()))
    toolbar->ClickAgain();
  rig.Measure("again-built", in(Phase::Built), frames);
  rig.Measure("again-appearing", in(Phase::Appearing), frames);
  rig.Measure("again-wobbling", in(Phase::Wobbling), frames);
  return 0;
}
