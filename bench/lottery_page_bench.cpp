// Creation time and update and draw time per frame of the lottery page in each of its states,
// headless, a fixed frame time, drawing every frame, for lists of the lengths given (default
// 10 and 100000). One line a state: OPTIONS STATE FRAMES UPDATE_MS DRAW_MS (medians) P50_MS
// P99_MS MAX_MS (whole frames); the creation line gives the milliseconds from loading the
// scene to the end of its first frame; the start and skip taps run inside the first frame of
// the state after them, and OPTIONS start-tap / skip-tap MS give their own time.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FrameStats.h"
#include "app/CompositionRoot.h"
#include "app/Features.h"
#include "core/SingletonManager.h"
#include "core/ViewManager.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/World.h"
#include "game/framework/ToolbarView.h"
#include "game/minigames/lottery/Game02View.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

using bench::Median;

constexpr float kDt = 1.0f / 30;

Game::Game02View* Page() {
  auto* pages = dynamic_cast<Controller::ViewManager*>(SingletonManager::Instance().IViewManager());
  return pages ? dynamic_cast<Game::Game02View*>(pages->CurrentView()) : nullptr;
}

// One run on a list of n options in a fresh data folder.
std::vector<std::string> g_hidden;

int Run(int n, int frames) {
  char folder[] = "/tmp/lottery-bench-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  {
    std::ofstream out(std::string(folder) + "/Unlimited.json");
    out << R"({"Items":[)";
    for (int i = 0; i < n; ++i)
      out << (i ? "," : "") << R"({"Key":"清單","Data":"選項)" << i + 1 << R"("})";
    out << "]}";
    std::ofstream(std::string(folder) + "/preferences.json") << R"({"FirstPlayAPPKey":0})";
  }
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
    std::fprintf(stderr, "lottery_page_bench: %s\n", error.c_str());
    return 1;
  }
  engine::World& world = engine.GetWorld();
  app::RegisterFeatures(world, engine.GetAssets());
  app::BindRegistry(world);
  engine::Renderer& renderer = *engine.GetRenderer();

  std::vector<double> update, draw, whole;
  // A tap handled at the start of the next frame, inside its time; its own time is printed.
  std::function<void()> tap;
  const char* tapName = "";
  auto frame = [&] {
    Clock::duration drawn{};
    auto start = Clock::now();
    if (tap) {
      std::exchange(tap, nullptr)();
      std::printf("%d %s-tap %.3f\n", n, tapName, Ms(Clock::now() - start));
    }
    world.Frame(kDt, [&]() {
      auto t = Clock::now();
      renderer.Render(world);
      drawn = Clock::now() - t;
    });
    const auto total = Clock::now() - start;
    update.push_back(Ms(total - drawn));
    draw.push_back(Ms(drawn));
    whole.push_back(Ms(total));
  };
  auto measure = [&](const char* state, int count) {
    update.clear();
    draw.clear();
    whole.clear();
    for (int f = 0; f < count; ++f) frame();
    std::printf("%d %s %zu %.3f %.3f %s\n", n, state, update.size(), Median(update), Median(draw),
                bench::Spread(whole).c_str());
    std::fflush(stdout);
  };

  // The pictures are decoded once by an earlier visit, as in the app.
  world.LoadSceneNow("Game02");
  for (int i = 0; i < 3; ++i) frame();
  world.LoadSceneNow("Game02");
  auto start = Clock::now();
  frame();
  std::printf("%d creation %.3f\n", n, Ms(Clock::now() - start));
  int status = 0;
  Game::Game02View* page = Page();
  if (!page || page->Options().size() != static_cast<size_t>(n)) {
    std::fprintf(stderr, "lottery_page_bench: the lottery page did not open on %d options\n", n);
    status = 1;
  } else {
    for (int i = 0; i < 4; ++i) frame();
    measure("welcome", frames);
    for (const std::string& name : g_hidden)
      if (engine::Node* node = page->GetNode().Find(name)) {
        node->SetActive(false);
        measure(("welcome-without-" + name).c_str(), frames);
        node->SetActive(true);
      }
    page->Input()->SetText(std::to_string(std::max(1, n / 2)));
    tap = [page] { static_cast<engine::Button*>(page->StartButton())->OnClick(); };
    tapName = "start";
    measure("churn", 18);   // 0.6 s
    measure("shoot", 24);   // 0.8 s
    measure("ball", 18);    // the ball grows
    measure("bubble", 60);  // the host names it
    tap = [page] { static_cast<engine::Button*>(page->SkipButton())->OnClick(); };
    tapName = "skip";
    measure("result", frames);
  }
  world.UnloadScene();
  SingletonManager::Reset();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 60;
  std::vector<int> lengths;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc)
      frames = std::max(1, std::atoi(argv[++i]));
    else if (a == "--hide" && i + 1 < argc)
      g_hidden.push_back(argv[++i]);
    else
      lengths.push_back(std::max(2, std::atoi(argv[i])));
  }
  if (lengths.empty()) lengths = {10, 100000};
  int status = 0;
  for (int n : lengths) status |= Run(n, frames);
  return status;
}
