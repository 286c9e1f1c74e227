/*
 * Hands web addresses, sharing, vibration and the on-screen keyboard to the platform: to
 * JavaScript functions in the browser build, to a spawned opener program elsewhere. Open starts
 * nothing until IsWebAddress has accepted the address. Text typed into the page travels the other
 * way, through dilly_keyboard_text into SDL's event queue.
 */
#include "engine/Browser.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <string_view>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cctype>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/Log.h"

#ifdef __EMSCRIPTEN__
// web/library.js
extern "C" int dilly_open_url(const char* url);
extern "C" int dilly_share(const char* title, const char* text, const char* pngPath);
extern "C" int dilly_vibrate(int milliseconds);
extern "C" void dilly_show_keyboard(int on);

// The page's keyboard field hands over what was typed into it.
extern "C" EMSCRIPTEN_KEEPALIVE void dilly_keyboard_text(const char* utf8) {
  // An SDL text event holds a few bytes: longer text goes in pieces cut between characters.
  std::string_view rest(utf8);
  while (!rest.empty()) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // One byte stays free for the terminating zero that e{} already put there. With 31 usable
    // bytes and a three-byte character starting at byte 30, n steps back from 31 to 30 and the
    // character opens the next piece.
    size_t n = std::min(rest.size(), sizeof e.text.text - 1);
    while (n < rest.size() && n > 0 && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80) --n;
    // Reached when the text holds nothing but continuation bytes up to the cut; without it the
    // loop would never advance.
    if (n == 0) break;
    std::memcpy(e.text.text, rest.data(), n);
    SDL_PushEvent(&e);
    rest.remove_prefix(n);
  }
}
#else
extern char** environ;
#endif

namespace engine {

bool Browser::IsWebAddress(std::string_view url) {
  std::string lower;
  for (char c : url.substr(0, 8))
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  size_t schemeEnd = 0;
  if (lower.rfind("http://", 0) == 0)
    schemeEnd = 7;
  else if (lower.rfind("https://", 0) == 0)
    schemeEnd = 8;
  else
    return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  std::string_view rest = url.substr(schemeEnd);
  size_t hostEnd = rest.find_first_of("/?#");
  std::string_view host = rest.substr(0, hostEnd);
  return !host.empty() && host.front() != ':' && host.front() != '@';
}

bool Browser::Open(const std::string& url) const {
  if (!IsWebAddress(url)) {
    Log::Error("not an http or https address; not opened: " + url);
    return false;
  }
#ifdef __EMSCRIPTEN__
  // A new tab that cannot reach back into this page.
  if (!dilly_open_url(url.c_str())) {
    Log::Error("the browser did not open " + url);
    return false;
  }
#else
  // argv takes non-const char pointers, hence writable, zero-terminated copies that outlive the
  // spawn call.
  std::vector<char> program(opener_.begin(), opener_.end());
  program.push_back('\0');
  std::vector<char> argument(url.begin(), url.end());
  argument.push_back('\0');
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Searches PATH for the program and returns the error number itself, which is why strerror gets
  // rc and not errno. Success means the opener started, not that a page appeared.
  int rc = posix_spawnp(&pid, program.data(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Log::Error("cannot start " + opener_ + " for " + url + ": " + std::strerror(rc));
    return false;
  }
  // Reaped off the main thread: the frame never waits on the opener, and no zombie stays.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
#endif
  Log::Info("opened " + url);
  return true;
}

#ifdef __EMSCRIPTEN__
bool Browser::ShareWithDevice(const std::string& title, const std::string& text,
                              const std::string& pngPath) {
  return dilly_share(title.c_str(), text.c_str(), pngPath.c_str()) != 0;
}

bool Browser::VibrateDevice(int milliseconds) {
  return dilly_vibrate(milliseconds) != 0;
}

void Browser::ShowKeyboard(bool on) {
  dilly_show_keyboard(on ? 1 : 0);
}
#else
bool Browser::ShareWithDevice(const std::string&, const std::string&, const std::string&) {
  return false;
}

bool Browser::VibrateDevice(int) {
  return false;
}

void Browser::ShowKeyboard(bool) {}
#endif

}  // namespace engine
