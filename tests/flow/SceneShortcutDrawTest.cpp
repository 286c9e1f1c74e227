/*
 * Compares two ways of drawing the same picture. A headless engine with a fixed step and seed
 * loads each registered scene in turn, and the renderer draws it once with its shortcuts off and
 * once with them on. The two captures are then compared pixel by pixel.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/CompositionRoot.h"
#include "app/Features.h"
#include "core/SingletonManager.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/World.h"
#include "support/TestWorld.h"

namespace {

// Every scene the app registers looks the same drawn through the renderer's shortcuts as
// through plain blended geometry, within a rounding step on a few pixels.
TEST(SceneShortcutDraw, EveryRegisteredSceneLooksTheSame) {
  testing_support::TempDir dir;
  engine::EngineOptions options;
  options.headless = true;
  options.fixedDt = 1.0f / 30;
  options.seed = 1;
  options.mute = true;
  options.assetsDir = DILLY_TEST_ASSETS;
  options.dataDir = dir.File("data");
  options.logLevel = engine::LogLevel::Error;
  engine::Engine engine(options);
  std::string error;
  ASSERT_TRUE(engine.Init(error)) << error;
  engine::World& world = engine.GetWorld();
  app::RegisterFeatures(world, engine.GetAssets());
  app::BindRegistry(world);
  engine::Renderer& renderer = *engine.GetRenderer();
  auto names = world.SceneNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    world.LoadSceneNow(name);
    // A few steps let the scene get going. The world is not stepped again between the two renders,
    // so a difference can only come from the drawing.
    world.Step(3, 1.0f / 30);
    renderer.SetFastPaths(false);
    renderer.Render(world);
    auto slow = renderer.Capture();
    renderer.SetFastPaths(true);
    renderer.Render(world);
    auto fast = renderer.Capture();
    ASSERT_TRUE(slow && fast);
    long off = 0;
    float worst = 0;
    for (int y = 0; y < slow->Height(); ++y)
      for (int x = 0; x < slow->Width(); ++x) {
        engine::Color a = slow->GetPixel(x, y), b = fast->GetPixel(x, y);
        // The colour channel that differs most decides; alpha is not compared.
        float d = std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
        worst = std::max(worst, d);
        // Up to two and a half steps of an 8-bit channel count as rounding; worst still records
        // them for the message.
        if (d > 2.5f / 255) ++off;
      }
    // At most one pixel in a thousand beyond rounding.
    EXPECT_LE(off, slow->Width() * slow->Height() / 1000) << "worst " << worst * 255;
  }
  world.UnloadScene();
  SingletonManager::Reset();
}

}  // namespace
