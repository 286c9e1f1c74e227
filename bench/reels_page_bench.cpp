// Update and drawing time per frame of the reels page in each of its states, headless, a fixed
// frame time, drawing every frame. One line a state: STATE FRAMES UPDATE_MS DRAW_MS (medians).
#include <algorithm>
#include <cstdlib>
#include <string>

#include "PageRig.h"
#include "core/SingletonManager.h"
#include "game/framework/OptionButtonView.h"
#include "game/framework/OptionListView.h"
#include "game/framework/ToolbarView.h"
#include "game/minigames/reels/Game04View.h"

namespace {

Game::Game04View* Page() {
  return bench::PageRig::Page<Game::Game04View>();
}

// A missing node counts as not shown, so callers need no null check of their own.
bool Shown(engine::Node* n) {
  return n && n->ActiveInHierarchy();
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 90;
  for (int i = 1; i + 1 < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames") frames = std::max(1, std::atoi(argv[++i]));
  }
  bench::PageRig rig("reels_page_bench");
  if (!rig.Ok()) return 1;
  auto measure = [&](const char* state, const std::function<bool()>& keep, int limit) {
    rig.Measure(state, keep, limit);
  };
  auto rollHidden = [] { return Page() && !Shown(&Page()->RollButtonView()->GetNode()); };
  auto notShown = [](engine::Node* (Game::Game04View::*node)() const) {
    return [node] { return Page() && !Shown((Page()->*node)()); };
  };
  auto shown = [](engine::Node* (Game::Game04View::*node)() const) {
    return [node] { return Page() && Shown((Page()->*node)()); };
  };

  // The frame that builds the page (at its end) and the first five after it.
  rig.World().LoadScene("Game04");
  rig.Measure(
      "load", [] { return true; }, 1);
  rig.Measure(
      "first", [] { return true; }, 5);
  int status = 0;
  Game::Game04View* page = Page();
  if (!page || !page->OptionButton()) {
    std::fprintf(stderr, "reels_page_bench: the reels page did not open\n");
    status = 1;
  } else {
    std::printf("options %zu\n", page->Options().size());
    measure(
        "grid-unrolling", [] { return !Page()->OptionButton()->AcceptsTouches(); }, frames);
    measure(
        "grid", [] { return true; }, 15);
    rig.Tap(
        [page] { static_cast<engine::Button*>(page->OptionButton()->m_BtnConfirm)->OnClick(); });
    measure("reel-unrolling", rollHidden, frames);
    measure(
        "waiting-throw", [] { return true; }, 15);
    bool found = false;
    for (int play = 0; play < 12 && !found; ++play) {
      // Outside the frame: whether it lands on the target is read right after the throw.
      static_cast<engine::Button*>(page->RollButtonView())->OnClick();
      const bool yes = page->CurrentOptionIndex() == page->TargetOptionIndex();
      measure(yes ? "throw-yes" : "throw", notShown(&Game::Game04View::ResultNode), frames);
      if (yes) {
        measure(
            "verdict-yes", [] { return Page()->ResultCount() == 0; }, frames);
        found = true;
      } else {
        measure("verdict-no", shown(&Game::Game04View::ResultNode), frames);
        measure("reel-rolling", rollHidden, frames);
      }
    }
    measure(
        "result", [] { return true; }, frames);
    rig.Tap([] {
      if (auto* toolbar = dynamic_cast<View::ToolbarView*>(
              SingletonManager::Instance().IViewManager()->GetToolbar()))
        toolbar->ClickAgain();
    });
    measure("again-unrolling", rollHidden, frames);
  }
  return status;
}
