// Frames of the horse race with 2 and with 10 horses, headless, a fixed frame time, drawing
// every frame, the page's load and the start tap inside timed frames. One line a state: HORSES
// STATE FRAMES UPDATE_MS DRAW_MS (medians per frame) P50_MS P99_MS MAX_MS (whole frames),
// then the race frame's cost with 10 horses over its cost with 2. --repeat R runs both R times,
// alternating, and compares the quickest race of each, so a busy machine weighs less.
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
#include "game/minigames/horse/Game06View.h"

namespace {

using Clock = std::chrono::steady_clock;

// Plays complete races on a fresh engine and compares what a frame costs with few and with many
// horses. Each run writes its own question bank, opens the page, measures the wait, presses start,
// measures until the race ends, then measures the result and clears up. Only the racing frames
// feed the returned figure; the main function alternates the two field sizes and keeps the lowest
// figure of each.
double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

using bench::Median;

constexpr float kDt = 1.0f / 30;

// Looks the page up anew on each call and gives null when another view, or none, is current.
Game::Game06View* Page() {
  auto* pages = dynamic_cast<Controller::ViewManager*>(SingletonManager::Instance().IViewManager());
  return pages ? dynamic_cast<Game::Game06View*>(pages->CurrentView()) : nullptr;
}

// The race's median frame (update + draw) with this many horses; -1 when it failed.
double Run(int horses, int frames) {
  char folder[] = "/tmp/horse-bench-XXXXXX";
  if (!mkdtemp(folder)) return -1;
  {
    std::ofstream bank(std::string(folder) + "/DefaultQuestion.json");
    bank << R"({"Items":[)";
    for (int i = 1; i <= horses; ++i)
      bank << (i > 1 ? "," : "") << R"({"Key":"晚餐","Data":"選項)" << i << R"("})";
    bank << "]}";
  }
  engine::EngineOptions options;
  options.headless = true;
  options.fixedDt = kDt;
  options.seed = 1;
  options.mute = true;
  options.dataDir = folder;
  options.assetsDir = DILLY_TEST_ASSETS;
  options.logLevel = engine::LogLevel::Error;
  double race = -1;
  {
    engine::Engine engine(options);
    std::string error;
    if (!engine.Init(error)) {
      std::fprintf(stderr, "horse_race_bench: %s\n", error.c_str());
      return -1;
    }
    engine::World& world = engine.GetWorld();
    app::RegisterFeatures(world, engine.GetAssets());
    app::BindRegistry(world);
    engine::Renderer& renderer = *engine.GetRenderer();
    std::vector<double> update, draw, whole;
    // A tap handled at the start of the next frame, inside its time.
    std::function<void()> tap;
    auto frame = [&] {
      Clock::duration drawn{};
      auto start = Clock::now();
      if (tap) std::exchange(tap, nullptr)();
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
    auto measure = [&](const char* state, const std::function<bool()>& keep, int limit) {
      update.clear();
      draw.clear();
      whole.clear();
      for (int f = 0; f < limit && (tap || keep()); ++f) frame();
      std::printf("%d %s %zu %.3f %.3f %s\n", horses, state, update.size(), Median(update),
                  Median(draw), bench::Spread(whole).c_str());
      std::fflush(stdout);
    };
    auto racing = [] { return Page() && Page()->Field() && Page()->Field()->Racing(); };
    // The frame that builds the page (at its end) and the first five after it.
    world.LoadScene("Game06");
    measure(
        "load", [] { return true; }, 1);
    measure(
        "first", [] { return true; }, 5);
    if (!Page() || static_cast<int>(Page()->Options().size()) != horses) {
      std::fprintf(stderr, "horse_race_bench: the race did not open with %d horses\n", horses);
    } else {
      measure(
          "waiting", [] { return true; }, frames);
      tap = [] { static_cast<engine::Button*>(Page()->StartButton())->OnClick(); };
      measure("racing", racing, 1000);
      std::vector<double> sum;
      for (size_t i = 0; i < update.size(); ++i) sum.push_back(update[i] + draw[i]);
      race = Median(sum);
      measure(
          "result", [] { return true; }, frames);
    }
    world.UnloadScene();
    SingletonManager::Reset();
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return race;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 60;
  int repeat = 3;
  for (int i = 1; i + 1 < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames") frames = std::max(1, std::atoi(argv[++i]));
    if (a == "--repeat") repeat = std::max(1, std::atoi(argv[++i]));
  }
  double two = 1e9, ten = 1e9;
  for (int r = 0; r < repeat; ++r) {
    const double a = Run(2, frames), b = Run(10, frames);
    if (a <= 0 || b <= 0) return 1;
    two = std::min(two, a);
    ten = std::min(ten, b);
  }
  std::printf("quickest race frame: 2 horses %.3f ms, 10 horses %.3f ms, ratio %.2f\n", two, ten,
              ten / two);
  return 0;
}
