#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class World;
class Node;

// Scripted input: one command a line, '#' starts a comment. Runs against the live app
// through the real event system (it feeds engine::Input before the event system reads it).
//
//   wait SECONDS | frames N | tap TARGET | hold TARGET SECONDS | drag TARGET DX DY SECONDS
//   key NAME | type "TEXT" | screenshot FILE | log "TEXT" | nodes | quit
//   expect scene NAME | expect text "TEXT" | expect text-any "A" "B" ... | expect no-text "TEXT"
//   expect text-in PATH "A" "B" ...  (a label under the node PATH shows one of the texts)
//   expect active PATH | expect inactive PATH | expect file NAME
//
// TARGET is a node path (names joined by '/', matched against the end of active nodes' full
// paths, front-most first) or X,Y in reference pixels (origin bottom-left, y up).
struct ScriptCommand {
  int line = 0;
  std::string verb;  // wait, frames, tap, hold, drag, key, type, screenshot, log, quit, expect
  std::string what;  // for expect: scene, text, text-any, text-in, no-text, active, inactive, file
  std::vector<std::string> args;
  double number = 0;  // seconds or frame count
  Vec2 delta;         // drag
};

// Commands the app adds to the language. The app puts one on the world as a service
// (SetService<ScriptVerbs>) before the script is parsed; each verb takes a fixed number of
// plain or quoted words.
class ScriptVerbs {
 public:
  // Runs when the command is reached; false with a reason fails the script.
  using Handler = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
  // endsFrame: the next command waits for the next frame (a verb that captures the frame
  // drawn now, so what follows is not in the picture).
  void Add(const std::string& verb, size_t argCount, Handler handler, bool endsFrame = false) {
    verbs_[verb] = {argCount, std::move(handler), endsFrame};
  }
  struct Verb {
    size_t argCount = 0;
    Handler handler;
    bool endsFrame = false;
  };
  const Verb* Find(const std::string& verb) const {
    auto it = verbs_.find(verb);
    return it == verbs_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Verb> verbs_;
};

class Script {
 public:
  // Parses the whole script; false with "line N: ..." in error when any line is bad.
  static bool Parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error,
                    const ScriptVerbs* extra = nullptr);
  static bool Load(const std::string& path, std::vector<ScriptCommand>& out, std::string& error,
                   const ScriptVerbs* extra = nullptr);
};

// Drives a parsed script frame by frame. Finished() with ExitCode() 0 at the end, 1 on a
// failed expectation or unknown target (Message() names the line and what was on screen).
class ScriptRunner {
 public:
  ScriptRunner(World& world, std::vector<ScriptCommand> commands, std::string sourceName);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;
  bool Finished() const { return finished_; }
  int ExitCode() const { return exitCode_; }
  const std::string& Message() const { return message_; }
  // Texts an expectation can see now, front-most first; with under, only labels inside a node
  // whose path ends with it.
  static std::vector<std::string> VisibleTexts(World& world, const std::string& under = "");
  // The same, each with its centre on the screen.
  static std::vector<std::pair<std::string, Vec2>> VisibleLabels(World& world,
                                                                 const std::string& under = "");
  // Logs the scene, its visible texts and its touch targets, one line each, between
  // "screen: scene NAME" and "screen: end" (F10 asks for it, so a driver outside the app,
  // such as the browser test, can find what to touch).
  static void LogScreen(World& world);
  // The screen point of a target, false when there is none.
  static bool ResolveTarget(World& world, const std::string& target, Vec2& point, std::string& why);
  // What a tap can reach now, front-most first: the path of every node that takes a click or a
  // press and shows on screen, with its centre in reference pixels.
  struct Tappable {
    std::string path;
    Vec2 centre;
  };
  static std::vector<Tappable> TappableNodes(World& world);

 private:
  void Tick();
  bool RunInstant(const ScriptCommand& c);  // false when the command waits
  void Fail(const ScriptCommand& c, const std::string& what);
  void Finish(int code);

  World& world_;
  std::vector<ScriptCommand> commands_;
  std::string source_;
  size_t pc_ = 0;
  int hookId_ = 0;
  bool finished_ = false;
  int exitCode_ = 0;
  std::string message_;
  // State of the command in progress.
  bool started_ = false;
  double waitUntil_ = 0;
  long frameTarget_ = 0;
  Vec2 from_, to_;
  double t0_ = 0, duration_ = 0;
  int phase_ = 0;
};

}  // namespace engine
