// The app headless on a throw-away data folder, timing one page state after another: one line
// a state, STATE FRAMES UPDATE_MS DRAW_MS (medians per frame, drawing every frame) P50_MS
// P99_MS MAX_MS (whole frames). A tap given with Tap is handled inside the next timed frame.
// A bench that runs its own frames uses it for the folder and the engine only.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FrameStats.h"
#include "app/CompositionRoot.h"
#include "app/Features.h"
#include "core/SingletonManager.h"
#include "core/ViewManager.h"
#include "engine/Engine.h"
#include "engine/FileWriter.h"
#include "engine/Renderer.h"
#include "engine/World.h"

namespace bench {

class PageRig {
 public:
  static constexpr float kDt = 1.0f / 30;

  struct Setup {
    std::function<void(const std::string& folder)> data;  // files written before the start
    std::function<void(engine::EngineOptions&)> options;  // changes to the bench defaults
  };

  explicit PageRig(std::string name, const Setup& setup = {}) : name_(std::move(name)) {
    folder_ = "/tmp/" + name_ + "-XXXXXX";
    if (!mkdtemp(folder_.data())) {
      std::fprintf(stderr, "%s: no temporary folder\n", name_.c_str());
      folder_.clear();
      return;
    }
    if (setup.data) setup.data(folder_);
    engine::EngineOptions options;
    options.headless = true;
    options.fixedDt = kDt;
    options.seed = 1;
    options.mute = true;
    options.dataDir = folder_;
    options.assetsDir = DILLY_TEST_ASSETS;
    options.logLevel = engine::LogLevel::Error;
    if (setup.options) setup.options(options);
    engine_ = std::make_unique<engine::Engine>(options);
    std::string error;
    if (!engine_->Init(error)) {
      std::fprintf(stderr, "%s: %s\n", name_.c_str(), error.c_str());
      engine_.reset();
      return;
    }
    app::RegisterFeatures(World(), engine_->GetAssets());
    app::BindRegistry(World());
  }

  ~PageRig() {
    if (engine_) {
      engine_->GetWriter().Flush();
      World().UnloadScene();
      SingletonManager::Reset();
    }
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }

  bool Ok() const { return engine_ != nullptr; }
  engine::World& World() { return engine_->GetWorld(); }
  engine::Engine& Engine() { return *engine_; }
  const std::string& Folder() const { return folder_; }
  // The last frame's whole time, and its tap's own part (0 without a tap).
  double LastFrameMs() const { return frames_.empty() ? 0 : frames_.back(); }
  double LastTapMs() const { return tapMs_; }

  // The current page as the view type V, or none.
  template <class V>
  static V* Page() {
    auto* pages =
        dynamic_cast<Controller::ViewManager*>(SingletonManager::Instance().IViewManager());
    return pages ? dynamic_cast<V*>(pages->CurrentView()) : nullptr;
  }

  // The tap runs at the start of the next frame, inside its time, as input is dispatched.
  void Tap(std::function<void()> tap) { tap_ = std::move(tap); }

  void Frame() {
    using Clock = std::chrono::steady_clock;
    Clock::duration drawn{};
    auto start = Clock::now();
    tapMs_ = 0;
    if (auto tap = std::exchange(tap_, nullptr)) {
      tap();
      tapMs_ = Ms(Clock::now() - start);
    }
    World().Frame(kDt, [&]() {
      auto t = Clock::now();
      engine_->GetRenderer()->Render(World());
      drawn = Clock::now() - t;
    });
    const auto whole = Clock::now() - start;
    update_.push_back(Ms(whole - drawn));
    draw_.push_back(Ms(drawn));
    frames_.push_back(Ms(whole));
  }

  // Frames while keep() holds (at most limit; a waiting tap's frame always), then one line
  // for the state.
  void Measure(const std::string& state, const std::function<bool()>& keep, int limit) {
    update_.clear();
    draw_.clear();
    frames_.clear();
    for (int f = 0; f < limit && (tap_ || keep()); ++f) Frame();
    std::printf("%s %zu %.3f %.3f %s\n", state.c_str(), update_.size(), bench::Median(update_),
                bench::Median(draw_), bench::Spread(frames_).c_str());
    std::fflush(stdout);
  }

 private:
  static double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
  }

  std::string name_;
  std::string folder_;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<double> update_, draw_, frames_;
  std::function<void()> tap_;
  double tapMs_ = 0;
};

}  // namespace bench
