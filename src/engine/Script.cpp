/*
 * Turns a text script into checked commands and plays them into a running World, one step per
 * frame. Parse tokenizes each line and rejects bad arguments up front, so RunInstant can index
 * args without checking them again. ScriptRunner hooks Tick into the Input phase; Tick calls
 * RunInstant on the command at pc_, which returns true when that command is done and false when it
 * waits or the run has ended. Commands that span frames keep their progress in members guarded by
 * started_, which Tick clears between commands. Targets and expectations read the screen through
 * the same collected graphics, walked in reverse so the front-most comes first.
 */
#include "engine/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/Canvas.h"
#include "engine/Clipboard.h"
#include "engine/EventSystem.h"
#include "engine/FileWriter.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PngFile.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Utf8.h"
#include "engine/World.h"

namespace engine {

namespace {

// Splits a line into words; "quoted strings" keep their spaces, \" and \\ escape.
bool Tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    // A # opens a comment only where a word would start, so a#b stays one plain word and a #
    // inside quotes is kept.
    if (i >= line.size() || line[i] == '#') break;
    std::string w;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        // A backslash that is the last character of the line has nothing to escape; it is kept as
        // text and the quote then counts as unclosed.
        if (c == '\\' && i < line.size()) {
          char n = line[i++];
          // \n becomes a line break; any other escaped character stands for itself, which covers
          // \" and \\.
          w += n == 'n' ? '\n' : n;
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          w += c;
        }
      }
      if (!closed) {
        error = "unclosed quote";
        return false;
      }
      // The mark lets Parse tell "5" from 5 after the quotes are gone. It also keeps an empty
      // quoted word from looking like an empty plain one.
      words.push_back("\x01" + w);  // marks a quoted word
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        w += line[i++];
      words.push_back(w);
    }
  }
  return true;
}

bool IsQuoted(const std::string& w) {
  return !w.empty() && w[0] == '\x01';
}
std::string Unquote(const std::string& w) {
  return IsQuoted(w) ? w.substr(1) : w;
}

bool ToNumber(const std::string& s, double& out) {
  // An empty string must be refused here: strtod would leave end on its terminator, and the test
  // below would take that for a full parse.
  if (s.empty() || IsQuoted(s)) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // nan and inf parse, but a wait for them would never end.
  return end && *end == '\0' && std::isfinite(out);
}

// Small enough for a 32-bit long, so the cast in the frames command cannot overflow.
constexpr double kMaxFrames = 1e9;

// Leaves key untouched when the name is unknown, so a caller can preset a default. Names are
// matched exactly, in lower case.
bool ParseKey(const std::string& name, Key& key) {
  static const std::pair<const char*, Key> kKeys[] = {{"back", Key::Back},
                                                      {"escape", Key::Back},
                                                      {"enter", Key::Enter},
                                                      {"tab", Key::Tab},
                                                      {"backspace", Key::Backspace},
                                                      {"delete", Key::Delete},
                                                      {"left", Key::Left},
                                                      {"right", Key::Right},
                                                      {"up", Key::Up},
                                                      {"down", Key::Down},
                                                      {"home", Key::Home},
                                                      {"end", Key::End},
                                                      {"copy", Key::Copy},
                                                      {"cut", Key::Cut},
                                                      {"paste", Key::Paste},
                                                      {"select-all", Key::SelectAll},
                                                      {"shift-left", Key::ShiftLeft},
                                                      {"shift-right", Key::ShiftRight},
                                                      {"f9", Key::F9},
                                                      {"f10", Key::F10}};
  for (const auto& [n, k] : kKeys)
    if (name == n) {
      key = k;
      return true;
    }
  return false;
}

// Checks only the form of the word. Whether a node matches is decided when the command runs, since
// nodes may appear after parsing.
bool ParseTarget(const std::string& w) {
  return !w.empty() && !IsQuoted(w);
}

// Area of a quad in screen pixels (shoelace).
float ScreenArea(const std::array<Vec3, 4>& c) {
  float a = 0;
  for (int i = 0; i < 4; ++i) {
    // The modulo joins the last corner back to the first, closing the outline.
    Vec2 p = WorldToScreen(c[static_cast<size_t>(i)]),
         q = WorldToScreen(c[static_cast<size_t>((i + 1) % 4)]);
    a += p.x * q.y - q.x * p.y;
  }
  // The sign of the sum depends on the winding, hence fabs. Corners (0,0), (0,2), (3,2), (3,0)
  // give 0 - 6 - 6 + 0 = -12, so the area is 6.
  return std::fabs(a) / 2;
}

bool OnScreen(Vec2 p) {
  return p.x >= 0 && p.x <= kReferenceWidth && p.y >= 0 && p.y <= kReferenceHeight;
}

// Matches whole path segments only, by asking for a '/' just before the suffix: Menu/Play matches
// Canvas/Menu/Play but not Canvas/SubMenu/Play.
bool PathEndsWith(const std::string& full, const std::string& suffix) {
  if (full == suffix) return true;
  return full.size() > suffix.size() &&
         full.compare(full.size() - suffix.size(), suffix.size(), suffix) == 0 &&
         full[full.size() - suffix.size() - 1] == '/';
}

void CollectNodes(Node& n, std::vector<Node*>& out) {
  // Stopping here drops the whole subtree, so a node counts as active only if its ancestors are
  // active too.
  if (!n.ActiveSelf() || n.IsDestroyPending()) return;
  out.push_back(&n);
  for (size_t i = 0; i < n.ChildCount(); ++i) CollectNodes(*n.Child(i), out);
}

}  // namespace

// Appends to out without clearing it, and stops at the first bad line; commands from the lines
// before it are then already in out.
bool Script::Parse(const std::string& text, std::vector<ScriptCommand>& out, std::string& error,
                   const ScriptVerbs* extra) {
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number agrees with what an editor shows.
    ++n;
    std::vector<std::string> w;
    std::string err;
    // Returns false so that each check can report and leave in one statement.
    auto bad = [&](const std::string& why) {
      error = "line " + std::to_string(n) + ": " + why + ": " + line;
      return false;
    };
    if (!Tokenize(line, w, err)) return bad(err);
    if (w.empty()) continue;
    ScriptCommand c;
    c.line = n;
    c.verb = Unquote(w[0]);
    size_t argc = w.size() - 1;
    // Index 0 is the first word after the verb. The argc test comes first in the conditions below,
    // so the short circuit keeps this from reading past the end.
    auto arg = [&](size_t i) { return w[i + 1]; };
    if (c.verb == "wait") {
      if (argc != 1 || !ToNumber(arg(0), c.number) || c.number < 0)
        return bad("expects one number");
    } else if (c.verb == "frames") {
      // Counted in a long: a count beyond it would never be reached.
      if (argc != 1 || !ToNumber(arg(0), c.number) || c.number < 0 || c.number > kMaxFrames ||
          c.number != std::floor(c.number))
        return bad("expects a whole number of frames up to 1000000000");
    } else if (c.verb == "tap") {
      if (argc != 1 || !ParseTarget(arg(0))) return bad("expects a target");
      // The target stays as text and is resolved when the command starts, against the nodes
      // present then.
      c.args = {arg(0)};
    } else if (c.verb == "hold") {
      if (argc != 2 || !ParseTarget(arg(0)) || !ToNumber(arg(1), c.number) || c.number < 0)
        return bad("expects a target and seconds");
      c.args = {arg(0)};
    } else if (c.verb == "drag") {
      double dx, dy;
      if (argc != 4 || !ParseTarget(arg(0)) || !ToNumber(arg(1), dx) || !ToNumber(arg(2), dy) ||
          !ToNumber(arg(3), c.number) || c.number < 0)
        return bad("expects a target, DX, DY and seconds");
      c.args = {arg(0)};
      c.delta = {static_cast<float>(dx), static_cast<float>(dy)};
    } else if (c.verb == "key") {
      Key k;
      if (argc != 1 || !ParseKey(Unquote(arg(0)), k)) return bad("unknown key");
      c.args = {Unquote(arg(0))};
    } else if (c.verb == "type" || c.verb == "log" || c.verb == "clipboard") {
      if (argc != 1 || !IsQuoted(arg(0))) return bad("expects one \"quoted text\"");
      c.args = {Unquote(arg(0))};
    } else if (c.verb == "screenshot") {
      if (argc != 1) return bad("expects a file name");
      c.args = {Unquote(arg(0))};
    } else if (c.verb == "quit" || c.verb == "nodes") {
      if (argc != 0) return bad("takes no arguments");
    } else if (c.verb == "expect" && argc == 1 && Unquote(arg(0)) == "no-cjk") {
      // Handled ahead of the general expect branch, which demands a value after the name.
      c.what = "no-cjk";
    } else if (c.verb == "expect") {
      if (argc < 2) return bad("expect needs what and a value");
      c.what = Unquote(arg(0));
      // The name of the expectation goes to what, so args starts one word later than arg: arg(1)
      // here is c.args[0] when the command runs.
      for (size_t i = 1; i < argc; ++i) c.args.push_back(Unquote(arg(i)));
      bool textual =
          c.what == "text" || c.what == "no-text" || c.what == "text-any" || c.what == "clipboard";
      if (c.what == "text-in") {
        // The node path first, then the texts.
        if (argc < 3 || IsQuoted(arg(1))) return bad("expects a node path and texts");
        for (size_t i = 2; i < argc; ++i)
          if (!IsQuoted(arg(i))) return bad("texts must be \"quoted\"");
      } else if (textual) {
        for (size_t i = 1; i < argc; ++i)
          if (!IsQuoted(arg(i))) return bad("texts must be \"quoted\"");
        // text-any alone takes several texts; the others compare against exactly one.
        if (c.what != "text-any" && argc != 2) return bad("expects one text");
      } else if (c.what == "scene" || c.what == "active" || c.what == "inactive" ||
                 c.what == "file") {
        if (argc != 2) return bad("expects one value");
      } else {
        return bad("unknown expectation");
      }
    } else if (const ScriptVerbs::Verb* v = extra ? extra->Find(c.verb) : nullptr) {
      // Added verbs are looked up last, so a built-in command wins over an added one of the same
      // name.
      if (argc != v->argCount)
        return bad("expects " + std::to_string(v->argCount) +
                   (v->argCount == 1 ? " word" : " words"));
      for (size_t i = 0; i < argc; ++i) c.args.push_back(Unquote(arg(i)));
    } else {
      return bad("unknown command");
    }
    out.push_back(std::move(c));
  }
  return true;
}

bool Script::Load(const std::string& path, std::vector<ScriptCommand>& out, std::string& error,
                  const ScriptVerbs* extra) {
  auto text = ReadFile(path);
  if (!text) {
    error = "cannot read script " + path;
    return false;
  }
  return Parse(*text, out, error, extra);
}

ScriptRunner::ScriptRunner(World& world, std::vector<ScriptCommand> commands,
                           std::string sourceName)
    : world_(world), commands_(std::move(commands)), source_(std::move(sourceName)) {
  // The hook holds a pointer to this runner, so the runner must stay at one address and the world
  // must outlive it.
  hookId_ = world_.AddFrameHook(FramePhase::Input, [this]() { Tick(); });
}

ScriptRunner::~ScriptRunner() {
  // Without this the world would go on calling Tick on a destroyed runner.
  world_.RemoveFrameHook(hookId_);
}

// Keeps a label only if it has text, some opacity, an area on screen and a centre that is on
// screen and not clipped. The centre decides alone: a label half off the edge is left out once its
// middle is outside.
std::vector<std::pair<std::string, Vec2>> ScriptRunner::VisibleLabels(World& world,
                                                                      const std::string& under) {
  std::vector<std::pair<std::string, Vec2>> out;
  auto items = CollectGraphics(world);
  auto inside = [&](Node& label) {
    // Starts at the label itself, so under may name the label as well as one of its ancestors.
    for (Node* n = &label; n; n = n->Parent())
      if (PathEndsWith(n->Path(), under)) return true;
    return false;
  };
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    auto* t = dynamic_cast<Text*>(it->graphic);
    if (!t || t->GetText().empty() || t->GetColor().a <= 0) continue;
    if (!under.empty() && !inside(t->GetNode())) continue;
    Rect r = t->Transform().GetRect();
    std::array<Vec3, 4> corners{it->localToWorld.MultiplyPoint({r.x, r.y, 0}),
                                it->localToWorld.MultiplyPoint({r.x, r.y + r.height, 0}),
                                it->localToWorld.MultiplyPoint({r.x + r.width, r.y + r.height, 0}),
                                it->localToWorld.MultiplyPoint({r.x + r.width, r.y, 0})};
    // Catches labels flattened to nothing, such as by a scale of 0, whose centre would still pass
    // the test below.
    if (ScreenArea(corners) <= 0) continue;
    Vec2 centre =
        WorldToScreen(it->localToWorld.MultiplyPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
    if (!OnScreen(centre) || it->ClipsOut(centre)) continue;
    out.emplace_back(t->GetText(), centre);
  }
  return out;
}

std::vector<std::string> ScriptRunner::VisibleTexts(World& world, const std::string& under) {
  std::vector<std::string> out;
  for (auto& [text, centre] : VisibleLabels(world, under)) out.push_back(std::move(text));
  return out;
}

void ScriptRunner::LogScreen(World& world) {
  Log::Info("screen: scene " + world.ActiveSceneName());
  // The point first: a text or a path may hold spaces.
  auto at = [](Vec2 p) {
    char out[48];
    std::snprintf(out, sizeof out, "%.1f %.1f ", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    return std::string(out);
  };
  // Takes a copy, so text can be edited in place. Each line break grows from one character to two,
  // and the search resumes after both.
  for (auto [text, centre] : VisibleLabels(world)) {
    // One line a label: its line breaks written as \n.
    for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 2))
      text.replace(i, 1, "\\n");
    Log::Info("screen: text " + at(centre) + text);
  }
  for (const Tappable& t : TappableNodes(world))
    Log::Info("screen: target " + at(t.centre) + t.path);
  Log::Info("screen: end");
}

std::vector<ScriptRunner::Tappable> ScriptRunner::TappableNodes(World& world) {
  std::vector<Tappable> out;
  for (const EventSystem::TapArea& a : EventSystem::TapAreas(world))
    out.push_back({a.node->Path(), a.centre});
  return out;
}

// Accepts a point or a node path. A word with a comma counts as a point only if both halves are
// numbers: 480,270 does, while a path with a comma in a name falls through to the search. The
// point found is not checked for being on screen.
bool ScriptRunner::ResolveTarget(World& world, const std::string& target, Vec2& point,
                                 std::string& why) {
  size_t comma = target.find(',');
  if (comma != std::string::npos) {
    double x, y;
    if (ToNumber(target.substr(0, comma), x) && ToNumber(target.substr(comma + 1), y)) {
      point = {static_cast<float>(x), static_cast<float>(y)};
      return true;
    }
  }
  // Front-most drawn node first, then any active node.
  auto items = CollectGraphics(world);
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    // Climbing from each graphic finds a container that draws nothing itself. For the target Play,
    // a front-most label at Menu/Play/Label leads up to Menu/Play, and the centre of Play is used,
    // not that of the label.
    for (Node* n = &it->graphic->GetNode(); n; n = n->Parent()) {
      if (!PathEndsWith(n->Path(), target)) continue;
      Rect r = n->Transform().GetRect();
      // The middle of the rectangle, not the node's origin: a rectangle at (0, 0) sized 100 by 40
      // gives the local point (50, 20) before the transform.
      point =
          WorldToScreen(n->Transform().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
      return true;
    }
  }
  // Reached for nodes with no collected graphic on or below them. The order is depth first,
  // parents before children, and the first match wins.
  std::vector<Node*> nodes;
  for (Node* root : world.RootNodes()) CollectNodes(*root, nodes);
  for (Node* n : nodes) {
    if (!PathEndsWith(n->Path(), target)) continue;
    Rect r = n->Transform().GetRect();
    point =
        WorldToScreen(n->Transform().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
    return true;
  }
  why = "no active node matches " + target;
  return false;
}

// Records the failure and ends the run, but does not stop the caller, which must still return. The
// texts on screen are gathered now because the scene may change before anyone reads the message.
void ScriptRunner::Fail(const ScriptCommand& c, const std::string& what) {
  std::string onScreen;
  for (const auto& t : VisibleTexts(world_))
    onScreen += (onScreen.empty() ? "\"" : ", \"") + t + "\"";
  message_ = source_ + ":" + std::to_string(c.line) + ": " + what + "; scene " +
             world_.ActiveSceneName() +
             ", texts on screen: " + (onScreen.empty() ? "none" : onScreen);
  Log::Error(message_);
  Finish(1);
}

void ScriptRunner::Finish(int code) {
  // Ends the loop in Tick and turns later frames into no-ops, so a later step cannot overwrite the
  // exit code.
  finished_ = true;
  exitCode_ = code;
  world_.RequestQuit();
}

// Called again each frame for the same command until it returns true. After a false return,
// finished_ tells a command that waits from a run that ended.
bool ScriptRunner::RunInstant(const ScriptCommand& c) {
  Input* in = world_.GetInput();
  const Time& time = world_.GetTime();
  double now = time.unscaledTime;
  if (c.verb == "wait") {
    if (!started_) {
      started_ = true;
      // The deadline is fixed on the first call; computing it on each call would push it ahead
      // forever.
      waitUntil_ = now + c.number;
    }
    // The small slack absorbs rounding in the clock, which could otherwise cost one more frame. A
    // wait of 0 passes in the same frame.
    return now + 1e-9 >= waitUntil_;
  }
  if (c.verb == "frames") {
    if (!started_) {
      started_ = true;
      // At frame 100, frames 3 sets the target to 103 and passes in the Tick of frame 103; frames
      // 0 passes at once.
      frameTarget_ = time.frameCount + static_cast<long>(c.number);
    }
    return time.frameCount >= frameTarget_;
  }
  if (c.verb == "tap" || c.verb == "hold" || c.verb == "drag") {
    if (!in) {
      Fail(c, "no input");
      return false;
    }
    if (!started_) {
      std::string why;
      // Resolved once, at the press. The pointer does not follow a node that moves during a hold
      // or drag.
      if (!ResolveTarget(world_, c.args[0], from_, why)) {
        Fail(c, c.verb + " " + c.args[0] + ": " + why);
        return false;
      }
      started_ = true;
      // A tap or hold leaves delta at zero, so both ends are the same point; only a drag moves.
      to_ = from_ + c.delta;
      t0_ = now;
      duration_ = c.number;
      in->InjectPointerDown(from_);
      // Leaves even when the duration is 0, so the release falls in a later Tick and the app sees
      // the pointer down in between.
      return false;
    }
    // Progress from 0 to 1. The test avoids dividing by zero for a tap, which has no duration and
    // so is complete on its second call.
    double t = duration_ > 0 ? std::min(1.0, (now - t0_) / duration_) : 1.0;
    if (c.verb == "drag") {
      // A drag by 100, 0 over 2 seconds from (200, 300) is at t = 0.25 after half a second, so the
      // pointer goes to (225, 300).
      Vec2 p = Vec2::Lerp(from_, to_, static_cast<float>(t));
      if (t < 1) {
        in->InjectPointerMove(p);
        return false;
      }
      // Releases at the exact end point, whatever the frame times were. A drag of 0 seconds gets
      // no move at all, only the press and this release.
      in->InjectPointerUp(to_);
      return true;
    }
    if (t < 1) return false;
    in->InjectPointerUp(from_);
    return true;
  }
  if (c.verb == "key") {
    Key k = Key::Other;
    // Parse has already accepted the name, so Key::Other remains only for a command built some
    // other way.
    ParseKey(c.args[0], k);
    if (in) in->InjectKey(k);
    return true;
  }
  if (c.verb == "type") {
    if (in) in->InjectText(c.args[0]);
    return true;
  }
  if (c.verb == "log") {
    Log::Info("script: " + c.args[0]);
    return true;
  }
  if (c.verb == "clipboard") {
    if (Clipboard* clipboard = Clipboard::Of(world_)) {
      clipboard->SetText(c.args[0]);
      return true;
    }
    Fail(c, "the app has no clipboard");
    return false;
  }
  if (c.verb == "quit") {
    Finish(0);
    // False makes Tick leave at once, so nothing after quit runs.
    return false;
  }
  if (c.verb == "nodes") {
    // On stdout, for the one writing a script; the log has a line of its own.
    std::printf("tappable nodes of scene %s:\n", world_.ActiveSceneName().c_str());
    for (const Tappable& t : TappableNodes(world_))
      std::printf("  %s  %.0f,%.0f\n", t.path.c_str(), t.centre.x, t.centre.y);
    // Output to a pipe is buffered, so the list could otherwise appear much later or be lost if
    // the process is killed.
    std::fflush(stdout);
    return true;
  }
  if (c.verb == "screenshot") {
    std::string file = c.args[0];
    // The callback owns a copy of the name, so it does not depend on this command or the runner
    // when it is called. A failed write is logged but does not fail the script.
    world_.RequestCapture([file](std::shared_ptr<Sprite> shot) {
      if (!shot) return;
      if (shot->SavePng(file))
        Log::Info("screenshot written to " + file);
      else
        Log::Error("cannot write screenshot " + file);
    });
    return true;
  }
  if (c.verb == "expect" && c.what == "no-cjk") {
    for (const std::string& t : VisibleTexts(world_))
      if (HasCjk(t)) {
        Fail(c, "expected no CJK character, a label shows \"" + t + "\"");
        // One failure is enough; a second Fail would replace the message.
        break;
      }
    // True after a failure as well: finished_ is set by then, so the loop in Tick ends anyway.
    return true;
  }
  if (c.verb == "expect") {
    // The value to compare with, except for text-in, where it is the node path and the texts
    // follow from args[1].
    const std::string& v = c.args[0];
    if (c.what == "scene") {
      if (world_.ActiveSceneName() != v) Fail(c, "expected scene " + v);
    } else if (c.what == "text" || c.what == "no-text" || c.what == "text-any" ||
               c.what == "text-in") {
      const bool scoped = c.what == "text-in";
      auto texts = VisibleTexts(world_, scoped ? v : std::string());
      auto seen = [&](const std::string& s) {
        // A substring is enough: Play is seen in a label reading Play again, which satisfies text
        // and equally breaks no-text.
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(s) != std::string::npos; });
      };
      if (c.what == "text" && !seen(v)) Fail(c, "expected text \"" + v + "\"");
      if (c.what == "no-text" && seen(v)) Fail(c, "expected no text \"" + v + "\"");
      if (c.what == "text-any" && std::none_of(c.args.begin(), c.args.end(), seen))
        Fail(c, "expected one of the texts given");
      // Skips args[0], the path, which would otherwise be searched for as a text.
      if (scoped && std::none_of(c.args.begin() + 1, c.args.end(), seen))
        Fail(c, "expected one of the texts given under " + v);
    } else if (c.what == "active" || c.what == "inactive") {
      std::vector<Node*> nodes;
      for (Node* root : world_.RootNodes()) CollectNodes(*root, nodes);
      // A path that matches nothing gives false, so inactive holds for a node that is switched
      // off, below one that is, or absent.
      bool active = std::any_of(nodes.begin(), nodes.end(),
                                [&](Node* n) { return PathEndsWith(n->Path(), v); });
      if (c.what == "active" && !active) Fail(c, "expected an active node " + v);
      if (c.what == "inactive" && active) Fail(c, "expected no active node " + v);
    } else if (c.what == "clipboard") {
      const Clipboard* clipboard = Clipboard::Of(world_);
      std::string held = clipboard ? clipboard->GetText() : std::string();
      if (held != v)
        Fail(c, "expected the clipboard to hold \"" + v + "\", it holds \"" + held + "\"");
    } else if (c.what == "file") {
      // What the app saved so far, written: saves wait for the writer thread otherwise.
      if (FileWriter* writer = world_.GetService<FileWriter>()) writer->WaitIdle();
      const Paths* paths = world_.GetPaths();
      if (!paths || !FileExists(paths->Data(v)))
        Fail(c, "expected file " + v + " in the data folder");
    }
    // The checks above only call Fail, and this turns that into the return value.
    return !finished_;
  }
  // Found on the world at run time, apart from the set Parse was given, so the service must still
  // be there when the command is reached.
  if (const ScriptVerbs* verbs = world_.GetService<ScriptVerbs>())
    if (const ScriptVerbs::Verb* v = verbs->Find(c.verb)) {
      std::string error;
      // Calling an empty std::function would throw, so it is tested first and reported as a
      // failure.
      if (!v->handler || !v->handler(c.args, error)) {
        Fail(c, c.verb + ": " + (error.empty() ? "failed" : error));
        return false;
      }
      return true;
    }
  Fail(c, "unknown command " + c.verb);
  return false;
}

void ScriptRunner::Tick() {
  // Runs as many commands as possible in one frame, so a series of expectations all look at the
  // same moment.
  while (!finished_) {
    if (pc_ >= commands_.size()) {
      // Running out of commands is success; an empty script ends here on its first Tick.
      Finish(0);
      return;
    }
    const ScriptCommand& c = commands_[pc_];
    if (!RunInstant(c)) return;
    ++pc_;
    // Must be cleared before the next command, or a second wait would reuse the deadline of the
    // first and pass at once.
    started_ = false;
    // Pointer commands end a frame so the app sees each press and release; a capture ends it
    // so the picture is the frame the commands before it made, without those after it.
    if (c.verb == "tap" || c.verb == "hold" || c.verb == "drag" || c.verb == "screenshot") return;
    // The same rule for added verbs, which state in endsFrame whether the commands after them must
    // wait for the next frame.
    if (const ScriptVerbs* verbs = world_.GetService<ScriptVerbs>())
      if (const ScriptVerbs::Verb* v = verbs->Find(c.verb); v && v->endsFrame) return;
  }
}

}  // namespace engine
