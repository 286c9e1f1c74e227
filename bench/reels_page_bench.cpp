// Update and drawing time per frame of the reels page in each of its states, headless, a fixed
// frame time, drawing every frame. One line a state: STATE FRAMES UPDATE_MS DRAW_MS (medians).
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/CompositionRoot.h"
#include "app/Features.h"
#include "core/SingletonManager.h"
#include "core/ViewManager.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/World.h"
#include "game/framework/OptionButtonView.h"
#include "game/framework/OptionListView.h"
#include "game/framework/ToolbarView.h"
#include "game/minigames/reels/Game04View.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Sorts its own copy. An even count averages the middle pair, so 15 samples give v[7] and 90 give
// the mean of v[44] and v[45]. An empty list gives 0, which is what a state that lasted no frames
// prints.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

constexpr float kDt = 1.0f / 30;

// Looks the page up afresh on each call instead of keeping a pointer, so the conditions below see
// whichever view is current. Null when the view manager is of another type or another page is
// open.
Game::Game04View* Page() {
  auto* pages = dynamic_cast<Controller::ViewManager*>(SingletonManager::Instance().IViewManager());
  return pages ? dynamic_cast<Game::Game04View*>(pages->CurrentView()) : nullptr;
}

// A missing node counts as not shown, so callers need no null check of their own.
bool Shown(engine::Node* n) {
  return n && n->ActiveInHierarchy();
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 90;
  // Stops before the last argument, so --frames is matched only when a value follows it. Other
  // arguments are ignored.
  for (int i = 1; i + 1 < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames") frames = std::max(1, std::atoi(argv[++i]));
  }
  // mkdtemp writes the final name over the X characters, so this must be a writable array and not
  // a pointer to a literal. The new folder starts empty, which keeps lists saved by earlier runs
  // out of the measurement.
  char folder[] = "/tmp/reels-bench-XXXXXX";
  if (!mkdtemp(folder)) return 1;

  engine::EngineOptions options;
  options.headless = true;
  options.fixedDt = kDt;
  options.seed = 1;
  options.mute = true;
  options.dataDir = folder;
  options.assetsDir = DILLY_TEST_ASSETS;
  options.logLevel = engine::LogLevel::Error;
  engine::Engine engine(options);
  std::string error;
  if (!engine.Init(error)) {
    std::fprintf(stderr, "reels_page_bench: %s\n", error.c_str());
    return 1;
  }
  engine::World& world = engine.GetWorld();
  app::RegisterFeatures(world, engine.GetAssets());
  app::BindRegistry(world);
  engine::Renderer& renderer = *engine.GetRenderer();

  std::vector<double> update, draw;
  // Runs one frame and appends one sample to each vector. The render callback times itself, so the
  // update figure is the whole frame less the drawing.
  auto frame = [&] {
    Clock::duration drawn{};
    auto start = Clock::now();
    world.Frame(kDt, [&]() {
      auto t = Clock::now();
      renderer.Render(world);
      drawn = Clock::now() - t;
    });
    update.push_back(Ms(Clock::now() - start - drawn));
    draw.push_back(Ms(drawn));
  };
  // Frames while keep() holds (at most limit), then one line for the state.
  auto measure = [&](const char* state, const std::function<bool()>& keep, int limit) {
    // Drops the samples of the state before, and those of the warm-up frames on the first call.
    update.clear();
    draw.clear();
    // keep() is asked before each frame, so a state that is already over runs none and prints a
    // count of 0. The limit ends a state whose condition never changes.
    for (int f = 0; f < limit && keep(); ++f) frame();
    std::printf("%s %zu %.3f %.3f\n", state, update.size(), Median(update), Median(draw));
    std::fflush(stdout);
  };
  // Also false when the page is gone, which ends the measurement instead of running on to the
  // limit.
  auto rollHidden = [] { return Page() && !Shown(&Page()->RollButtonView()->GetNode()); };
  // Takes a getter of the page and returns a condition for measure(). The getter is called again
  // before each frame, so a node that appears or goes away midway is noticed.
  auto notShown = [](engine::Node* (Game::Game04View::*node)() const) {
    return [node] { return Page() && !Shown((Page()->*node)()); };
  };
  auto shown = [](engine::Node* (Game::Game04View::*node)() const) {
    return [node] { return Page() && Shown((Page()->*node)()); };
  };

  world.LoadSceneNow("Game04");
  for (int i = 0; i < 5; ++i) frame();  // warm-up: pictures decoded, labels laid out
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
    // Calls the button's handler directly in place of a touch. The grid must have finished
    // unrolling by then, which is what the first measure() waits for.
    static_cast<engine::Button*>(page->OptionButton()->m_BtnConfirm)->OnClick();
    measure("reel-unrolling", rollHidden, frames);
    measure(
        "waiting-throw", [] { return true; }, 15);
    bool found = false;
    // Each pass is one throw, ending at the first hit or after 12 throws. After a miss the loop
    // waits for the roll button to come back before it is clicked again.
    for (int play = 0; play < 12 && !found; ++play) {
      static_cast<engine::Button*>(page->RollButtonView())->OnClick();
      // Read straight after the click, before any frame of the throw runs, because the label must
      // be known before measure() starts.
      const bool yes = page->CurrentOptionIndex() == page->TargetOptionIndex();
      measure(yes ? "throw-yes" : "throw", notShown(&Game::Game04View::ResultNode), frames);
      if (yes) {
        measure(
            "verdict-yes", [] { return Page()->ResultCount() == 0; }, frames);
        found = true;
      } else {
        // A miss has two parts: the verdict lasts while its node is visible, then the reel rolls
        // until the roll button shows again.
        measure("verdict-no", shown(&Game::Game04View::ResultNode), frames);
        measure("reel-rolling", rollHidden, frames);
      }
    }
    measure(
        "result", [] { return true; }, frames);
    if (auto* toolbar = dynamic_cast<View::ToolbarView*>(
            SingletonManager::Instance().IViewManager()->GetToolbar()))
      toolbar->ClickAgain();
    measure("again-unrolling", rollHidden, frames);
  }
  // The page goes first, while the registry it talks to still exists. The data folder is deleted
  // last, after both.
  world.UnloadScene();
  SingletonManager::Reset();
  std::error_code ec;
  // The error_code form does not throw, so a failed clean-up leaves the exit code as it was.
  std::filesystem::remove_all(folder, ec);
  return status;
}
