// Update and drawing time per frame of the option page, headless, while a finger drags the
// list chooser (bank of N lists) and then the list editor (one list of N options) up and
// down. The lists keep a fixed number of row objects, so a long bank should cost what a short
// one does. One line a state: STATE N UPDATE_MS DRAW_MS (medians per frame).
// usage: option_page_bench [--frames F] [N ...]   (default N: 10 100000 for the chooser,
// 10 10000 for the editor)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FrameStats.h"
#include "app/CompositionRoot.h"
#include "app/Features.h"
#include "core/SingletonManager.h"
#include "core/ViewManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/World.h"
#include "model/JsonHelper.h"
#include "pages/option/OpitionUI.h"
#include "ui/DynamicScrollVerticalManager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDt = 1.0f / 30;
constexpr int kWarmup = 5;  // frames before the drag's measured second
// Where the chooser's and the editor's lists lie on the screen (reference pixels, y up).
constexpr engine::Vec2 kChooserList{300, 600};
constexpr engine::Vec2 kEditorList{300, 500};

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

using bench::Median;

std::string BankText(int lists, int optionsPerList) {
  std::vector<SheetRow> rows;
  rows.reserve(static_cast<size_t>(lists) * static_cast<size_t>(optionsPerList));
  for (int l = 0; l < lists; ++l)
    for (int o = 0; o < optionsPerList; ++o)
      rows.push_back({"清單" + std::to_string(l) + "00", "選項" + std::to_string(o)});
  return Model::JsonHelper::ToJson(rows);
}

struct Result {
  double update = 0, draw = 0;
  std::string spread;         // P50 P99 MAX of whole frames
  int firstIndexChanges = 0;  // how often the list re-bound its rows to a new first item
};

// Frames with a finger that drags up for a second, then down, and again.
Result Measure(engine::Engine& engine, engine::Vec2 at, int frames,
               const View::DynamicScrollVerticalManager& list) {
  int changes = 0;
  int first = list.FirstIndex();
  engine::World& world = engine.GetWorld();
  engine::Input& input = *world.GetInput();
  engine::Renderer& renderer = *engine.GetRenderer();
  std::vector<double> update, draw, whole;
  engine::Vec2 p = at;
  input.InjectPointerDown(p);
  // The first frames of the drag count too: they are what a finger feels first.
  for (int f = 0; f < kWarmup + frames; ++f) {
    int phase = (f / 30) % 2;
    p.y += phase == 0 ? 12.0f : -12.0f;
    input.InjectPointerMove(p);
    Clock::duration drawn{};
    auto start = Clock::now();
    world.Frame(kDt, [&]() {
      auto t = Clock::now();
      renderer.Render(world);
      drawn = Clock::now() - t;
    });
    auto total = Clock::now() - start;
    input.BeginFrame();
    if (list.FirstIndex() != first) {
      first = list.FirstIndex();
      ++changes;
    }
    update.push_back(Ms(total - drawn));
    draw.push_back(Ms(drawn));
    whole.push_back(Ms(total));
  }
  input.InjectPointerUp(p);
  world.Frame(kDt, [] {});
  input.BeginFrame();
  return {Median(update), Median(draw), bench::Spread(whole), changes};
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 120;
  std::vector<int> chooser{10, 100000}, editor{10, 10000};
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc)
      frames = std::max(1, std::atoi(argv[++i]));
    else
      sizes.push_back(std::max(1, std::atoi(a.c_str())));
  }
  if (!sizes.empty()) chooser = editor = sizes;

  std::string data =
      (std::filesystem::temp_directory_path() / ("option-bench-" + std::to_string(::getpid())))
          .string();
  std::filesystem::create_directories(data);
  engine::EngineOptions options;
  options.headless = true;
  options.fixedDt = kDt;
  options.seed = 1;
  options.mute = true;
  options.dataDir = data;
  options.assetsDir = DILLY_TEST_ASSETS;
  options.logLevel = engine::LogLevel::Error;
  engine::Engine engine(options);
  std::string error;
  if (!engine.Init(error)) {
    std::fprintf(stderr, "option_page_bench: %s\n", error.c_str());
    return 1;
  }
  engine::World& world = engine.GetWorld();
  app::RegisterFeatures(world, engine.GetAssets());
  app::BindRegistry(world);

  auto open = [&](const std::string& bank) -> OpitionUI* {
    engine::WriteFileAtomic(data + "/DefaultQuestion.json", bank);
    auto start = Clock::now();
    world.LoadSceneNow("ChooseOpition");
    world.Frame(kDt, [] {});
    std::printf("open %.1f ms\n", Ms(Clock::now() - start));
    auto* pages =
        static_cast<Controller::ViewManager*>(SingletonManager::Instance().IViewManager());
    return dynamic_cast<OpitionUI*>(pages->CurrentView());
  };

  int status = 0;
  for (int n : chooser) {
    OpitionUI* page = open(BankText(n, 3));
    if (!page || static_cast<int>(page->m_ListCustomListNames.size()) != n) {
      std::fprintf(stderr, "option_page_bench: the chooser did not open on %d lists\n", n);
      status = 1;
      continue;
    }
    Result r = Measure(engine, kChooserList, frames, *page->m_CustomListDynamicScroll);
    std::printf("chooser %d %.3f %.3f %s (rows re-bound %d times)\n", n, r.update, r.draw,
                r.spread.c_str(), r.firstIndexChanges);
    if (n > 5 && r.firstIndexChanges == 0) status = 1;
    std::fflush(stdout);
  }
  for (int n : editor) {
    OpitionUI* page = open(BankText(1, n));
    if (page) page->EditorListListener(0);
    if (!page || static_cast<int>(page->m_ListCustomOptionNames.size()) != n) {
      std::fprintf(stderr, "option_page_bench: the editor did not open on %d options\n", n);
      status = 1;
      continue;
    }
    Result r = Measure(engine, kEditorList, frames, *page->m_CustomOptionDynamicScroll);
    std::printf("editor %d %.3f %.3f %s (rows re-bound %d times)\n", n, r.update, r.draw,
                r.spread.c_str(), r.firstIndexChanges);
    if (n > 5 && r.firstIndexChanges == 0) status = 1;
    std::fflush(stdout);
  }
  world.UnloadScene();
  SingletonManager::Reset();
  std::filesystem::remove_all(data);
  return status;
}
