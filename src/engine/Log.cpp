/*
 * Keeps one process-wide log state behind static functions and turns patterns and values into
 * message text. Write holds the mutex while it copies the message into an open capture, then drops
 * it or sends it to stderr and the log file, depending on the level. LogCapture searches the
 * captured lines, and Format fills patterns with strings such as the ToText overloads return.
 */
#include "engine/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

namespace engine {
namespace {

struct LogState {
  // The file writer's thread logs too.
  std::mutex mutex;
  LogLevel level = LogLevel::Info;
  std::unique_ptr<std::ofstream> file;
  bool capturing = false;
  std::vector<std::string> captured;
};

LogState& State() {
  // Built on first use, so code that logs during static initialization finds it ready.
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Off:
      return "off";
  }
  return "?";
}

}  // namespace

void Log::SetLevel(LogLevel level) {
  State().level = level;
}
LogLevel Log::Level() {
  return State().level;
}

bool Log::ParseLevel(std::string_view text, LogLevel& out) {
  // The match is exact and case-sensitive; out keeps its old value when nothing matches.
  for (LogLevel l :
       {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Off}) {
    if (text == LevelName(l)) {
      out = l;
      return true;
    }
  }
  return false;
}

void Log::SetFile(const std::string& path) {
  auto file = std::make_unique<std::ofstream>(path, std::ios::app);
  // A failed open leaves the previous file in use.
  if (!*file) {
    Error("cannot open log file " + path);
    return;
  }
  State().file = std::move(file);
}

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Captured before the level test, as the bare message without level prefix or newline.
  if (s.capturing) s.captured.emplace_back(message);
  // The second test matters for a message written at level Off itself: 4 < 4 is false, so the
  // first would let it through.
  if (level < s.level || s.level == LogLevel::Off) return;
  std::string line = std::string("[") + LevelName(level) + "] " + std::string(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  if (s.file) {
    *s.file << line;
    // Flushed per line so that the file is complete up to the last message if the process dies.
    s.file->flush();
  }
}

void Log::BeginCapture() {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().capturing = true;
  State().captured.clear();
}

std::vector<std::string> Log::EndCapture() {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().capturing = false;
  return std::move(State().captured);
}

const std::vector<std::string>& Log::Captured() {
  return State().captured;
}

bool LogCapture::Contains(std::string_view text) const {
  return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  // Counts lines, not occurrences: a line holding the text twice adds one.
  for (const auto& line : Log::Captured())
    if (line.find(text) != std::string::npos) ++n;
  return n;
}

// Placeholders that are not a number or have no argument stay as written: with the one argument
// "a", "{0} {1} {x}" gives "a {1} {x}". Inserted arguments are not scanned again.
std::string Format(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '{') {
      size_t close = pattern.find('}', i);
      if (close != std::string_view::npos && close > i + 1) {
        std::string_view digits = pattern.substr(i + 1, close - i - 1);
        bool numeric = !digits.empty();
        size_t index = 0;
        for (char d : digits) {
          if (d < '0' || d > '9') {
            numeric = false;
            break;
          }
          index = index * 10 + static_cast<size_t>(d - '0');
        }
        if (numeric && index < args.size()) {
          out += args[index];
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

std::string ToText(const std::string& s) {
  return s;
}
std::string ToText(std::string_view s) {
  return std::string(s);
}
std::string ToText(const char* s) {
  return s ? s : "";
}
std::string ToText(int v) {
  return std::to_string(v);
}
std::string ToText(long v) {
  return std::to_string(v);
}
std::string ToText(long long v) {
  return std::to_string(v);
}
std::string ToText(unsigned v) {
  return std::to_string(v);
}
std::string ToText(unsigned long v) {
  return std::to_string(v);
}
std::string ToText(double v) {
  std::ostringstream os;
  // Default stream precision is six significant digits: 0.1234567 gives 0.123457 and 1000000 gives
  // 1e+06.
  os << v;
  return os.str();
}
std::string ToText(float v) {
  return ToText(static_cast<double>(v));
}
std::string ToText(bool v) {
  return v ? "True" : "False";
}

}  // namespace engine
