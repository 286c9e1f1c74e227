// Running tweens of mixed kinds (10,000 and 100,000) driven through 300 frames of a headless
// world (nodes, no drawing). Each benchmark iteration is one frame, so the reported time is per
// frame; the two counts side by side show how a frame scales.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/World.h"
#include "ui/UIAnimatorManager.h"

namespace {

using namespace engine;
using M = UIAnimatorManager;
// At 1/30 s a frame this is 10 s of animation, several times the longest single tween of 2 s.
constexpr int kFrames = 300;
constexpr float kDt = 1.0f / 30.0f;

// Builds the animator's root, then count elements with one tween each. The settings come from the
// index through different remainders, so a given count produces the same mix on every run.
struct Scene {
  World world;
  std::vector<tween::TweenPtr> tweens;  // the pages' handles
  std::vector<std::shared_ptr<Sprite>> frames;

  explicit Scene(int count) {
    Node* root = Node::Create(world, "DontDestoryRoot");
    root->SetPersistent(true);
    M::InitAnimator(*root);
    Node* canvas = Node::Create(world, "Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 6; ++i)
      frames.push_back(Sprite::CreateBlank("f" + std::to_string(i), 4, 4));
    tweens.reserve(static_cast<size_t>(count));
    Node* holder = nullptr;
    for (int i = 0; i < count; ++i) {
      // A new parent for every 100 elements, so no node has a huge child list: 10,000 tweens make
      // 100 holders.
      if (i % 100 == 0) holder = Node::Create(world, "Holder" + std::to_string(i / 100), canvas);
      Node* e = Node::Create(world, "E" + std::to_string(i), holder);
      auto* img = e->AddComponent<Image>();
      float d = 0.5f + static_cast<float>(i % 7) * 0.25f;  // 0.5 .. 2 s: some end every frame
      // Runs from 0 to 96/97, so it stays below 1 and spreads the start points across the canvas.
      float f = static_cast<float>(i % 97) / 97.0f;
      tween::TweenPtr t;
      // Ten kinds in equal shares: 10,000 tweens hold 1,000 of each. A new kind needs both a case
      // here and a larger divisor, otherwise t stays null for it or the case is never reached.
      switch (i % 10) {
        case 0:
          t = M::Move(*e, {f, 0.1f}, {1 - f, 0.9f}, d);
          break;
        case 1:
          t = M::MoveBezier(*e, {0.1f, f}, {0.9f, f}, {0.3f, 1}, {0.7f, 0}, d);
          break;
        case 2:
          t = M::SetEffect(M::Scale(*e, {0.5f, 0.5f, 1}, {1.5f, 1.5f, 1}, d),
                           tween::effects::Spring(0.2f, 2), Quat::Identity());
          break;
        case 3:
          t = M::Rotate(*e, Quat::Euler(0, 0, 0), Quat::Euler(30, 0, 90), d);
          break;
        case 4:
          t = M::RotateDuration(*e, 0, 720, d);
          break;
        case 5:
          t = M::ChangeColor(*img, Color::White(), Color{1, 0, 0, 0.5f}, d);
          break;
        case 6:
          t = M::SetEffect(M::GlobalMove(*e, {-2, -3}, {2, 3}, d), tween::effects::Wave(0.05f, 2),
                           Quat::Euler(0, 0, 45));
          break;
        case 7:
          t = M::LocalMove(*e, {0, 0}, {40, -40}, d);
          break;
        case 8:
          t = M::ReSizeTo(*e, {100, 100}, {200, 50}, d);
          break;
        case 9:
          t = M::ImageSprite(*img, frames, d);
          break;
      }
      // 11 shares no factor with 10, so each kind meets all 11 easing values within 110 elements.
      M::SetModifier(t, static_cast<tween::EasingType>(i % 11));
      // Delays run from 0 to 0.2 s. Since 5 divides 10, each kind has one fixed delay: kind 7
      // waits 7 % 5 = 2 steps, 0.1 s.
      M::SetDelay(t, static_cast<float>(i % 5) * 0.05f);
      // Even indexes loop. The kind comes from the same index, so kinds 0, 2, 4, 6 and 8 loop and
      // the odd kinds do not.
      M::SetLoop(t, i % 2 == 0);
      M::Play(t);
      tweens.push_back(t);
    }
    world.Step(1, kDt);  // Start of the driver and the first pass
  }
};

// The log level is raised before the scene is built, so that lower-level messages do not add to
// the times.
void BM_TweenFrame(benchmark::State& state) {
  Log::SetLevel(LogLevel::Warning);
  Scene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.world.Step(1, kDt);
  // Read after the loop, so it is the driver's count at the end of the run and not the number
  // created.
  state.counters["tweens"] = static_cast<double>(M::Driver(scene.world)->Count());
  state.counters["frames"] = static_cast<double>(state.iterations());
}
// The iteration count is fixed instead of chosen by the library, so both sizes play through the
// same stretch of animation and can be compared.
BENCHMARK(BM_TweenFrame)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

// The same frames, the driver's pass alone (no world update walk).
void BM_TweenDriverTick(benchmark::State& state) {
  Log::SetLevel(LogLevel::Warning);
  Scene scene(static_cast<int>(state.range(0)));
  // Fetched once outside the loop, so the lookup is not timed. The scene's constructor has already
  // stepped the world, so the driver has started before it is ticked directly.
  tween::TweenDriver* driver = M::Driver(scene.world);
  for (auto _ : state) driver->Tick(kDt);
  state.counters["tweens"] = static_cast<double>(driver->Count());
}
BENCHMARK(BM_TweenDriverTick)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
