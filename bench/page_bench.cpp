// Update and drawing time of the app's scenes, headless, a fixed frame time, drawing every
// frame, from the frame that loads the scene on (its first frames count). No argument: every
// scene the engine has registered; otherwise the scenes named. One line a scene: SCENE
// UPDATE_MS DRAW_MS (medians per frame) P50_MS P99_MS MAX_MS (whole frames).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FrameStats.h"
#include "app/CompositionRoot.h"
#include "app/Features.h"
#include "core/SingletonManager.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/World.h"

namespace {

using Clock = std::chrono::steady_clock;

// Converts to fractional milliseconds, since a whole-number duration would round short frames down
// to 0.
double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

using bench::Median;

constexpr float kDt = 1.0f / 30;

}  // namespace

int main(int argc, char** argv) {
  int frames = 60;
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc) {
      frames = std::max(1, std::atoi(argv[++i]));
    } else if (a == "-h" || a == "--help") {
      std::printf("usage: page_bench [--frames N] [SCENE ...]\n");
      return 0;
    } else {
      names.push_back(a);
    }
  }

  engine::EngineOptions options;
  options.headless = true;
  options.fixedDt = kDt;
  options.seed = 1;
  options.mute = true;
  options.assetsDir = DILLY_TEST_ASSETS;
  options.logLevel = engine::LogLevel::Error;
  engine::Engine engine(options);
  std::string error;
  if (!engine.Init(error)) {
    std::fprintf(stderr, "page_bench: %s\n", error.c_str());
    return 1;
  }
  engine::World& world = engine.GetWorld();
  app::RegisterFeatures(world, engine.GetAssets());
  app::BindRegistry(world);
  if (names.empty()) names = world.SceneNames();

  engine::Renderer& renderer = *engine.GetRenderer();
  int status = 0;
  for (const std::string& name : names) {
    if (!world.HasScene(name)) {
      std::fprintf(stderr, "page_bench: no scene named %s\n", name.c_str());
      status = 2;
      continue;
    }
    // Built at the end of the first timed frame.
    world.LoadScene(name);
    std::vector<double> update, draw, whole;
    for (int f = 0; f < 1 + frames; ++f) {
      Clock::duration drawn{};
      auto start = Clock::now();
      world.Frame(kDt, [&]() {
        auto t = Clock::now();
        renderer.Render(world);
        drawn = Clock::now() - t;
      });
      auto total = Clock::now() - start;
      update.push_back(Ms(total - drawn));
      draw.push_back(Ms(drawn));
      whole.push_back(Ms(total));
    }
    std::printf("%s %.3f %.3f %s\n", name.c_str(), Median(update), Median(draw),
                bench::Spread(whole).c_str());
    std::fflush(stdout);
  }
  world.UnloadScene();
  SingletonManager::Reset();
  return status;
}
