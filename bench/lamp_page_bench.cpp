// Update and drawing time per frame of the magic lamp page in each of its states, headless, a fixed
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
#include "game/framework/ToolbarView.h"
#include "game/minigames/lamp/Game03View.h"

namespace {

using Clock = std::chrono::steady_clock;
using Phase = Game::Game03View::Phase;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

constexpr float kDt = 1.0f / 30;

Game::Game03View* Page() {
  auto* pages = dynamic_cast<Controller::ViewManager*>(SingletonManager::Instance().IViewManager());
  return pages ? dynamic_cast<Game::Game03View*>(pages->CurrentView()) : nullptr;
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
  char folder[] = "/tmp/lamp-bench-XXXXXX";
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
    std::fprintf(stderr, "lamp_page_bench: %s\n", error.c_str());
    return 1;
  }
  engine::World& world = engine.GetWorld();
  app::RegisterFeatures(world, engine.GetAssets());
  app::BindRegistry(world);
  engine::Renderer& renderer = *engine.GetRenderer();

  std::vector<double> update, draw;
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
    update.clear();
    draw.clear();
    for (int f = 0; f < limit && keep(); ++f) frame();
    std::printf("%s %zu %.3f %.3f\n", state, update.size(), Median(update), Median(draw));
    std::fflush(stdout);
  };
  auto in = [](Phase p) { return [p] { return Page() && Page()->CurrentPhase() == p; }; };

  world.LoadSceneNow("Game03");
  for (int i = 0; i < 5; ++i) frame();  // warm-up: pictures decoded, labels laid out
  int status = 0;
  if (!Page()) {
    std::fprintf(stderr, "lamp_page_bench: the lamp page did not open\n");
    status = 1;
  } else {
    std::printf("options %zu\n", Page()->Options().size());
    for (const std::string& name : hidden)
      if (engine::Node* n = Page()->MiddlePanel()->Find(name)) n->SetActive(false);
    measure("cards", in(Phase::Cards), 16);  // the rest of the 0.7 s turn
    if (Game::OptionButtonView* confirm = Page()->OptionButton())
      static_cast<engine::Button*>(confirm->m_BtnConfirm)->OnClick();
    measure("prompt", in(Phase::Prompt), frames);
    static_cast<engine::Button*>(Page()->Prompt())->OnClick();
    measure("rubbing", in(Phase::Rubbing), frames);
    measure("smoke", in(Phase::Smoke), frames);
    measure("character", in(Phase::Character), frames);
    measure("result", in(Phase::Result), frames);
    if (auto* toolbar = dynamic_cast<View::ToolbarView*>(
            SingletonManager::Instance().IViewManager()->GetToolbar()))
      toolbar->ClickAgain();
    measure("again-prompt", in(Phase::Prompt), frames);
  }
  world.UnloadScene();
  SingletonManager::Reset();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return status;
}
