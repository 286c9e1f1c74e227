#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"

struct SDL_Window;

namespace engine {

class World;
class Assets;
class Fonts;
class Input;
class Preferences;
class Renderer;
class Clipboard;
class Audio;
class Http;
class ScriptRunner;
class FileWriter;
struct Paths;

struct EngineOptions {
  bool headless = false;
  bool drawHeadless = false;  // draw every frame as a window would (to time what a user waits for)
  long frames = -1;           // stop after this many frames; -1 runs until quit
  float fixedDt = 0;
  std::optional<uint64_t> seed;
  std::string scene;
  std::string dataDir;
  std::string assetsDir;
  std::string configFile;
  std::string screenshot;
  std::string script;
  std::string fontPath;
  std::string exeDir;
  LogLevel logLevel = LogLevel::Info;
  std::string logFile;
  bool mute = false;
  bool debug = false;  // development aids
  // Where saves are written: a writer thread, or after each frame (the browser build's way;
  // FileWriter::kDefaultMode picks it there).
  bool writerAfterFrame = false;
  bool readOnlyData = false;  // see Paths::readOnly
  int windowWidth = 405;
  int windowHeight = 720;
};

// Parses the engine's part of the command line. Returns false with a message on a bad
// argument; sets wantHelp / wantVersion.
struct CommandLine {
  EngineOptions options;
  bool wantHelp = false;
  bool wantVersion = false;
  std::string error;
  static CommandLine Parse(int argc, char** argv);
  static std::string Usage();
};

// Owns the platform: SDL, the window or off-screen surface, assets, fonts, preferences and
// the world, and runs the frame loop.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // False with a message that says what is missing.
  bool Init(std::string& error);
  // Runs frames until quit or the frame count; returns the process exit code.
  int Run(const std::string& firstScene);
  // Runs one frame (tests drive the loop themselves).
  void RunFrame(bool forceDraw = false);

  World& GetWorld() { return *world_; }
  Assets& GetAssets() { return *assets_; }
  Input& GetInput() { return *input_; }
  Renderer* GetRenderer() { return renderer_.get(); }
  FileWriter& GetWriter() { return *writer_; }
  const Paths& GetPaths() const { return *paths_; }
  const EngineOptions& Options() const { return options_; }
  // Exit code set by whatever stops the run (a failed script expectation).
  void SetExitCode(int code) { exitCode_ = code; }
  int ExitCode() const { return exitCode_; }
  bool Headless() const { return options_.headless; }

 private:
  void PollEvents();
  void Draw();
  // A page built at the end of this frame: its pictures uploaded, inactive parts included,
  // and it drawn once unshown, while the frame before it is on screen.
  void PrepareNewPage();
  // False once the run should stop: quit, the frame count reached, the script done.
  bool Running() const;
  // What ends a run: the closing screenshot and the exit code.
  int EndRun();
  EngineOptions options_;
  // Destroyed in reverse: world first, the renderer last.
  std::unique_ptr<Renderer> renderer_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Paths> paths_;
  // Outlives the world: what the pages save while they go is still written.
  std::unique_ptr<FileWriter> writer_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<Fonts> fonts_;
  unsigned fontArrivals_ = 0;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Clipboard> clipboard_;
  std::unique_ptr<Http> http_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<World> world_;
  std::unique_ptr<ScriptRunner> script_;
  // The browser's loop: what each frame's work took, and the time between frame starts.
  std::vector<double> frameMs_;
  std::vector<double> frameGapMs_;
  double lastFrameStart_ = 0;
  bool screenLogged_ = false;  // this frame logged the screen (F10)
  bool sdlStarted_ = false;
  bool quit_ = false;
  int exitCode_ = 0;
  long framesRun_ = 0;
  unsigned long long lastTicks_ = 0;
  bool appliedVSync_ = true;
};

}  // namespace engine
