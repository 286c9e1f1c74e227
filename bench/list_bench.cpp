// One drawn frame of a scrolling list, headless: 10 rows against 100,000 (each a background
// and a label), the view resting and the view scrolled every frame. What is off the canvas
// should cost next to nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "content/Kit.h"
#include "engine/Fonts.h"
#include "engine/Renderer.h"
#include "engine/World.h"

namespace {

constexpr float kRowHeight = 90;

struct ListScene {
  engine::Fonts fonts;
  engine::World world;
  engine::Node* content = nullptr;
  explicit ListScene(int rows) {
    world.SetFonts(&fonts);
    engine::Node* canvas = content::MakeCanvas(world, "canvas", 0);
    content =
        content::MakeNode(*canvas, "content", content::Place::At({0.5f, 1}, {0, 0}, {680, 0}));
    for (int i = 0; i < rows; ++i) {
      float y = -kRowHeight * (static_cast<float>(i) + 0.5f);
      auto* row = content::MakeImage(*content, "row" + std::to_string(i),
                                     content::Place::Center({0, y}, {660, kRowHeight - 10}),
                                     nullptr, engine::Color::Hex(i % 2 ? "#FFE2B8" : "#FFD08A"));
      content::MakeText(row->GetNode(), "label", content::Place::Stretch(),
                        "選項 " + std::to_string(i), 32);
    }
  }
};

void BM_ListFrame(benchmark::State& state) {
  ListScene scene(static_cast<int>(state.range(0)));
  bool scroll = state.range(1) != 0;
  auto renderer = engine::Renderer::CreateHeadless();
  float offset = 0;
  // The first frames lay out every label once; the list's steady cost is what follows.
  for (int i = 0; i < 2; ++i) scene.world.Frame(1.0 / 30, [&]() { renderer->Render(scene.world); });
  for (auto _ : state) {
    if (scroll) {
      offset = offset > 400 ? 0 : offset + 7;
      scene.content->Transform().SetAnchoredPosition({0, offset});
    }
    scene.world.Frame(1.0 / 30, [&]() { renderer->Render(scene.world); });
  }
}
BENCHMARK(BM_ListFrame)
    ->ArgNames({"rows", "scroll"})
    ->Args({10, 0})
    ->Args({100000, 0})
    ->Args({10, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
