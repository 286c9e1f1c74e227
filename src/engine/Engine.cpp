#include "engine/Engine.h"

#include <SDL.h>
#include <SDL_image.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <thread>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Clipboard.h"
#include "engine/FileWriter.h"
#include "engine/Files.h"
#include "engine/Fonts.h"
#include "engine/Http.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Script.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace engine {

namespace {

// In the data folder: the font face fontconfig chose (see Fonts::ChoiceText).
constexpr const char* kFontChoiceFile = "font-choice.txt";

// Moves i onto the value, so the loop in Parse does not read it as an argument of its own. The
// next word is taken whatever it looks like, which lets "--seed -5" work.
bool TakeValue(int& i, int argc, char** argv, std::string& out, std::string& error) {
  if (i + 1 >= argc) {
    error = std::string("missing value after ") + argv[i];
    return false;
  }
  out = argv[++i];
  return true;
}
}  // namespace

std::string CommandLine::Usage() {
  return "usage: dilly [--headless [--draw]] [--frames N] [--fixed-dt S] [--seed N] [--scene "
         "NAME]\n"
         "             [--script FILE] [--data-dir DIR] [--assets DIR] [--config FILE]\n"
         "             [--screenshot FILE] [--font FILE] [--log-level debug|info|warning|error]\n"
         "             [--log-file FILE] [--mute] [--debug] [--help] [--version]\n";
}

CommandLine CommandLine::Parse(int argc, char** argv) {
  CommandLine cl;
  EngineOptions& o = cl.options;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    std::string v;
    auto number = [&](auto& target, bool allowFraction) {
      if (!TakeValue(i, argc, argv, v, cl.error)) return false;
      char* end = nullptr;
      double d = std::strtod(v.c_str(), &end);
      using Target = std::remove_reference_t<decltype(target)>;
      // Checked before the cast: a value out of the target's range would be undefined.
      bool fits = std::isfinite(d);
      if constexpr (std::is_integral_v<Target>) {
        const double limit = std::ldexp(1.0, std::numeric_limits<Target>::digits);
        fits = fits && d < limit && d >= static_cast<double>(std::numeric_limits<Target>::min());
      }
      if (end == v.c_str() || *end != '\0' || !fits || (!allowFraction && d != std::floor(d))) {
        cl.error = "not a number for " + a + ": " + v;
        return false;
      }
      target = static_cast<Target>(d);
      return true;
    };
    if (a == "--headless")
      o.headless = true;
    else if (a == "--draw")
      o.drawHeadless = true;
    else if (a == "--mute")
      o.mute = true;
    else if (a == "--debug")
      o.debug = true;
    else if (a == "--help" || a == "-h")
      cl.wantHelp = true;
    else if (a == "--version")
      cl.wantVersion = true;
    else if (a == "--frames") {
      if (!number(o.frames, false)) return cl;
      if (o.frames < 0) {
        cl.error = "--frames must not be negative: " + v;
        return cl;
      }
    } else if (a == "--fixed-dt") {
      if (!number(o.fixedDt, true)) return cl;
    } else if (a == "--seed") {
      long long s = 0;
      if (!number(s, false)) return cl;
      o.seed = static_cast<uint64_t>(s);
    } else if (a == "--scene") {
      if (!TakeValue(i, argc, argv, o.scene, cl.error)) return cl;
    } else if (a == "--script") {
      if (!TakeValue(i, argc, argv, o.script, cl.error)) return cl;
    } else if (a == "--data-dir") {
      if (!TakeValue(i, argc, argv, o.dataDir, cl.error)) return cl;
    } else if (a == "--assets") {
      if (!TakeValue(i, argc, argv, o.assetsDir, cl.error)) return cl;
    } else if (a == "--config") {
      if (!TakeValue(i, argc, argv, o.configFile, cl.error)) return cl;
    } else if (a == "--screenshot") {
      if (!TakeValue(i, argc, argv, o.screenshot, cl.error)) return cl;
    } else if (a == "--font") {
      if (!TakeValue(i, argc, argv, o.fontPath, cl.error)) return cl;
    } else if (a == "--log-file") {
      if (!TakeValue(i, argc, argv, o.logFile, cl.error)) return cl;
    } else if (a == "--log-level") {
      if (!TakeValue(i, argc, argv, v, cl.error)) return cl;
      if (!Log::ParseLevel(v, o.logLevel)) {
        cl.error = "unknown log level: " + v;
        return cl;
      }
    } else {
      cl.error = "unknown argument: " + a;
      return cl;
    }
  }
  if (o.fixedDt < 0) cl.error = "--fixed-dt must not be negative";
  if (const char* writer = std::getenv("DILLY_WRITER"))
    o.writerAfterFrame = std::string(writer) == "after-frame";
  return cl;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {}

Engine::~Engine() {
  script_.reset();
  world_.reset();
  // Every save still waiting is written before the process ends.
  writer_.reset();
  audio_.reset();
  http_.reset();
  clipboard_.reset();
  input_.reset();
  preferences_.reset();
  fonts_.reset();
  assets_.reset();
  renderer_.reset();
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) {
    IMG_Quit();
    SDL_Quit();
  }
}

bool Engine::Init(std::string& error) {
  Log::SetLevel(options_.logLevel);
  if (!options_.logFile.empty()) Log::SetFile(options_.logFile);
  if (options_.seed)
    Random::Seed(*options_.seed);
  else
    Random::SeedFromDevice();

  paths_ = std::make_unique<Paths>(
      Paths::Resolve(options_.dataDir, Assets::Locate(options_.assetsDir, options_.exeDir)));
  paths_->readOnly = options_.readOnlyData;
  if (!paths_->readOnly && !paths_->Prepare(error)) return false;

  Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER;
  if (!options_.headless) flags |= SDL_INIT_VIDEO;
  if (SDL_Init(flags) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError() +
            (options_.headless ? "" : " (no display? try --headless)");
    return false;
  }
  sdlStarted_ = true;
  IMG_Init(IMG_INIT_PNG);
  if (options_.headless) {
    renderer_ = Renderer::CreateHeadless();
  } else {
    window_ = SDL_CreateWindow("Dilly", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.windowWidth, options_.windowHeight,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      error = std::string("cannot open a window: ") + SDL_GetError();
      return false;
    }
    renderer_ = Renderer::CreateForWindow(window_, true);
    SDL_StartTextInput();
  }
  if (!renderer_) {
    error = "cannot start drawing";
    return false;
  }

  assets_ = std::make_unique<Assets>(paths_->assetsDir);
  // The face fontconfig chose last time, so that a start does not wait for fontconfig.
  const std::string fontChoice = paths_->Data(kFontChoiceFile);
  fonts_ = std::make_unique<Fonts>(
      options_.fontPath, nullptr,
      options_.fontPath.empty() ? ReadFile(fontChoice, nullptr, 4096).value_or("") : "");
  if (!fonts_->Ok()) {
    error = fonts_->Error();
    return false;
  }
  // Before anything reads or writes there: leftovers of saves cut short by a kill or power loss.
  if (!paths_->readOnly) RemoveStaleTemporaries(paths_->dataDir);
  writer_ = std::make_unique<FileWriter>(options_.writerAfterFrame ? FileWriter::Mode::AfterFrame
                                                                   : FileWriter::kDefaultMode);
  preferences_ = std::make_unique<Preferences>(paths_->Data("preferences.json"), writer_.get());
  if (!paths_->readOnly && !fonts_->ChoiceText().empty())
    writer_->Write(fontChoice, fonts_->ChoiceText());
  input_ = std::make_unique<Input>();
  world_ = std::make_unique<World>();
  world_->SetAssets(assets_.get());
  world_->SetFonts(fonts_.get());
  world_->SetInput(input_.get());
  world_->SetPreferences(preferences_.get());
  world_->SetPaths(paths_.get());
  world_->SetFixedDeltaTime(options_.fixedDt);
  world_->SetService<Engine>(this);
  world_->SetService<Renderer>(renderer_.get());
  world_->SetService<FileWriter>(writer_.get());
  // What the writer finished since the last frame is told before this one's updates, so a
  // failed save is on screen in the next frame drawn.
  world_->AddFrameHook(FramePhase::Input, [this]() { writer_->Deliver(); });
  clipboard_ = std::make_unique<Clipboard>();
  world_->SetService<Clipboard>(clipboard_.get());
  audio_ = std::make_unique<Audio>(AudioOptions{options_.mute, options_.headless});
  world_->SetService<Audio>(audio_.get());
  http_ = std::make_unique<Http>();
  world_->SetService<Http>(http_.get());
  // From the second frame on: the first page is drawn before the network library is loaded
  // for what it asked for while being built (a third of the start-up, else).
  // F10 (a key or a script's): what is on screen, as this frame drew it.
  world_->AddFrameHook(FramePhase::EndOfFrame, [this]() {
    screenLogged_ = input_->KeyWentDown(Key::F10);
    if (screenLogged_) ScriptRunner::LogScreen(*world_);
  });
  world_->AddFrameHook(FramePhase::Network, [this]() {
    if (framesRun_ > 0) http_->Poll();
  });
  lastTicks_ = SDL_GetPerformanceCounter();
  return true;
}

void Engine::PollEvents() {
  input_->BeginFrame();
  input_->SetMultiTouch(world_->Settings().multiTouch);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) quit_ = true;
    // The system may end a backgrounded app without another word (phones).
    if (e.type == SDL_APP_WILLENTERBACKGROUND || e.type == SDL_APP_TERMINATING) writer_->Flush();
    input_->HandleEvent(e, renderer_.get());
  }
}

void Engine::Draw() {
  // A fallback font came in: texts waiting for it lay out again, and may grow.
  if (fonts_ && fonts_->Arrivals() != fontArrivals_) {
    fontArrivals_ = fonts_->Arrivals();
    world_->MarkSceneChanged();
  }
  renderer_->Render(*world_);
  auto captures = world_->TakeCaptures();
  if (!captures.empty()) {
    auto shot = renderer_->Capture();
    for (auto& cb : captures)
      if (cb) cb(shot);
  }
}

void Engine::PrepareNewPage() {
  for (const auto& root : world_->Roots()) {
    if (root->IsDestroyed()) continue;
    // Parts shown later (a panel, a mask, a result) are decoded now too.
    for (Image* image : root->GetComponentsInChildren<Image>(true))
      world_->UploadAhead(image->GetSprite());
    for (RawImage* image : root->GetComponentsInChildren<RawImage>(true))
      world_->UploadAhead(image->GetTexture());
    // Labels hidden for now are laid out and drawn into their pictures too; the drawing
    // below does the shown ones.
    for (Text* text : root->GetComponentsInChildren<Text>(true))
      if (!text->GetText().empty() && !text->GetNode().ActiveInHierarchy()) text->PrepareToShow();
  }
  world_->RunLayout();
  renderer_->Prepare(*world_);
}

void Engine::RunFrame(bool forceDraw) {
  unsigned long long now = SDL_GetPerformanceCounter();
  double elapsed =
      static_cast<double>(now - lastTicks_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastTicks_ = now;
  PollEvents();
  bool lastFrame = options_.frames >= 0 && framesRun_ + 1 >= options_.frames;
  bool wantShot = lastFrame && !options_.screenshot.empty();
  const bool drawing = !options_.headless || options_.drawHeadless || forceDraw;
  const unsigned scenes = world_->ScenesBuilt();
  world_->Frame(elapsed, [&]() {
    if (drawing || wantShot || world_->CapturePending()) Draw();
    if (wantShot) {
      if (renderer_->SavePng(options_.screenshot))
        Log::Info("screenshot written to " + options_.screenshot);
      else
        exitCode_ = 1;
    }
  });
  if (drawing && world_->ScenesBuilt() != scenes) PrepareNewPage();
  // Without a writer thread the saves are written once the frame is shown.
  writer_->RunPending();
  ++framesRun_;
  if (appliedVSync_ != world_->Settings().vSync) {
    appliedVSync_ = world_->Settings().vSync;
    renderer_->SetVSync(appliedVSync_);
  }
}

int Engine::Run(const std::string& firstScene) {
  std::string scene = options_.scene.empty() ? firstScene : options_.scene;
  if (!world_->HasScene(scene)) {
    Log::Error("no scene named " + scene);
    return 2;
  }
  if (!options_.script.empty()) {
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!Script::Load(options_.script, commands, error, world_->GetService<ScriptVerbs>())) {
      Log::Error("script refused: " + error);
      return 2;
    }
    script_ = std::make_unique<ScriptRunner>(*world_, std::move(commands), options_.script);
  }
  world_->LoadSceneNow(scene);
  lastTicks_ = SDL_GetPerformanceCounter();
#ifdef __EMSCRIPTEN__
  // The browser owns the loop: one frame each time it paints. This does not return; main's
  // frame stays as it is, so everything the caller built lives on under the loop.
  emscripten_set_main_loop_arg(
      [](void* self) {
        auto& engine = *static_cast<Engine*>(self);
        if (!engine.Running()) {
          emscripten_cancel_main_loop();
          Log::Info("run ended with status " + std::to_string(engine.EndRun()));
          return;
        }
        const double start = emscripten_get_now();
        const bool counted = engine.lastFrameStart_ > 0 && !engine.screenLogged_;
        if (counted) engine.frameGapMs_.push_back(start - engine.lastFrameStart_);
        engine.lastFrameStart_ = start;
        engine.RunFrame();
        // A frame that logged the screen for a driver is the driver's cost, not the app's.
        if (!engine.screenLogged_) engine.frameMs_.push_back(emscripten_get_now() - start);
      },
      this, 0, 1);
#endif
  using Clock = std::chrono::steady_clock;
  auto next = Clock::now();
  while (Running()) {
    RunFrame();
    if (options_.fixedDt <= 0) {
      // Keep pace with the target frame rate, headless or not.
      int rate = std::max(1, world_->Settings().targetFrameRate);
      next += std::chrono::microseconds(1000000 / rate);
      auto now = Clock::now();
      if (next > now)
        std::this_thread::sleep_until(next);
      else
        next = now;
    }
  }
  return EndRun();
}

bool Engine::Running() const {
  if (quit_ || world_->QuitRequested()) return false;
  if (options_.frames >= 0 && framesRun_ >= options_.frames) return false;
  return !(script_ && script_->Finished());
}

int Engine::EndRun() {
  if (!frameMs_.empty() && !frameGapMs_.empty()) {
    // What a browser run cost a frame (the app's own work, then from one frame's start to
    // the next), for the browser's benchmark.
    auto spread = [](std::vector<double> ms) {
      std::sort(ms.begin(), ms.end());
      auto at = [&](double q) {
        return ms[static_cast<size_t>(q * static_cast<double>(ms.size() - 1))];
      };
      char out[96];
      std::snprintf(out, sizeof out, "median %.2f ms, p99 %.2f ms, worst %.2f ms", at(0.5),
                    at(0.99), ms.back());
      return std::string(out);
    };
    Log::Info("frame times over " + std::to_string(frameMs_.size()) + " frames: work " +
              spread(frameMs_) + "; frame to frame " + spread(frameGapMs_));
  }
  if (!options_.screenshot.empty() && options_.frames < 0) {
    Draw();
    if (!renderer_->SavePng(options_.screenshot)) exitCode_ = 1;
  }
  // Quit, window closed, or told to end (SDL turns SIGTERM and SIGINT into a quit): every
  // save is on disk before the run returns.
  writer_->Flush();
  int code = exitCode_;
  if (script_ && !script_->Finished() && !quit_) {
    Log::Error(options_.script + ": the run ended before the script did");
    code = 1;
  } else if (script_ && script_->ExitCode() != 0) {
    code = script_->ExitCode();
  }
  // It goes with the run, before the caller takes the scene down.
  script_.reset();
  return code;
}

}  // namespace engine
