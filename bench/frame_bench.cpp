// One frame of update and drawing, headless, for a scene of 2,000 images and 200 labels,
// and the event system's hit test over 2,000 raycast targets, with nothing moved and after
// one graphic moved.
#include <benchmark/benchmark.h>

#include "content/Kit.h"
#include "engine/EventSystem.h"
#include "engine/Fonts.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/World.h"

namespace {

// Builds a crowded canvas by plain arithmetic, so each run gets the same scene, and uses it for
// two timings: whole frames through a headless renderer, and single hit tests on a world that has
// been stepped once. Each benchmark builds its own scene outside the timed loop.
struct BigScene {
  engine::Fonts fonts;
  engine::World world;
  BigScene() {
    world.SetFonts(&fonts);
    engine::Node* canvas = content::MakeCanvas(world, "canvas", 0);
    for (int i = 0; i < 2000; ++i) {
      // The remainders scatter the images over x -340 to 339 and y -620 to 619; image 1 lands at
      // (-303, -529).
      float x = static_cast<float>((i * 37) % 680) - 340,
            y = static_cast<float>((i * 91) % 1240) - 620;
      auto* img = content::MakeImage(*canvas, "img" + std::to_string(i),
                                     content::Place::Center({x, y}, {40, 40}), nullptr,
                                     engine::Color(0.4f, 0.7f, 1.0f, 0.8f));
      img->Transform().SetLocalEulerAngles({0, 0, static_cast<float>(i % 90)});
    }
    for (int i = 0; i < 200; ++i) {
      // There are 40 rows, 30 apart, from -600 to 570, so five labels overlap on each: 0, 40, 80,
      // 120 and 160 share the lowest.
      float y = static_cast<float>(i % 40) * 30 - 600;
      content::MakeText(*canvas, "label" + std::to_string(i),
                        content::Place::Center({0, y}, {600, 40}),
                        "選項 " + std::to_string(i) + " 今天吃什麼", 24);
    }
  }
};

void BM_FrameUpdateAndDraw(benchmark::State& state) {
  BigScene scene;
  auto renderer = engine::Renderer::CreateHeadless();
  for (auto _ : state) {
    scene.world.Frame(1.0 / 30, [&]() { renderer->Render(scene.world); });
  }
  state.counters["draw_calls"] = static_cast<double>(renderer->DrawCalls());
}
BENCHMARK(BM_FrameUpdateAndDraw)->Unit(benchmark::kMillisecond);

void BM_HitTest(benchmark::State& state) {
  BigScene scene;
  scene.world.Step();
  float x = 0;
  for (auto _ : state) {
    // Moves the test point along one line, 13, 26 and so on up to 702, then back to 0, so the hits
    // vary.
    x = x > 700 ? 0 : x + 13;
    benchmark::DoNotOptimize(engine::EventSystem::RaycastTop(scene.world, {x, 640}));
  }
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

// The same after one graphic moved before each test (a drag, a tween): what a tap costs while
// anything animates.
void BM_HitTestAfterAMove(benchmark::State& state) {
  BigScene scene;
  scene.world.Step();
  engine::RectTransform& moving = scene.world.RootNodes()[0]->Child(1000)->Transform();
  float x = 0;
  for (auto _ : state) {
    x = x > 700 ? 0 : x + 13;
    moving.SetAnchoredPosition({x - 340, 0});
    benchmark::DoNotOptimize(engine::EventSystem::RaycastTop(scene.world, {x, 640}));
  }
}
BENCHMARK(BM_HitTestAfterAMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
