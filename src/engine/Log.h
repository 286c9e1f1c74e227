#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

// Process-wide log: UTF-8 lines to stderr and, when asked, to a file.
// Tests can capture lines to check the app's exact messages.
class Log {
 public:
  static void SetLevel(LogLevel level);
  static LogLevel Level();
  static bool ParseLevel(std::string_view text, LogLevel& out);
  static void SetFile(const std::string& path);

  static void Write(LogLevel level, std::string_view message);
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  // Every line at any level is kept while a capture is open.
  static void BeginCapture();
  static std::vector<std::string> EndCapture();
  static const std::vector<std::string>& Captured();
};

// RAII capture for tests.
class LogCapture {
 public:
  LogCapture() { Log::BeginCapture(); }
  ~LogCapture() { Log::EndCapture(); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& Lines() const { return Log::Captured(); }
  bool Contains(std::string_view text) const;
  int Count(std::string_view text) const;
};

// "{0} and {1}" style formatting, as the app's message texts use.
std::string Format(std::string_view pattern, const std::vector<std::string>& args);
std::string ToText(const std::string& s);
std::string ToText(std::string_view s);
std::string ToText(const char* s);
std::string ToText(int v);
std::string ToText(long v);
std::string ToText(long long v);
std::string ToText(unsigned v);
std::string ToText(unsigned long v);
std::string ToText(double v);
std::string ToText(float v);
std::string ToText(bool v);
template <typename... A>
std::string FormatArgs(std::string_view pattern, const A&... args) {
  return Format(pattern, std::vector<std::string>{ToText(args)...});
}

}  // namespace engine
