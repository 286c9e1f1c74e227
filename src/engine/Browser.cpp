/*
 * Checks that a string is an http or https address and passes it to the opener program. Open
 * refuses whatever IsWebAddress rejects, starts the opener and returns without waiting for it, so
 * true means that the process started, not that a page appeared.
 */
#include "engine/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/Log.h"

extern char** environ;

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
  // Without a path, query or fragment this is npos, and substr then takes everything that is left.
  size_t hostEnd = rest.find_first_of("/?#");
  std::string_view host = rest.substr(0, hostEnd);
  return !host.empty() && host.front() != ':' && host.front() != '@';
}

bool Browser::Open(const std::string& url) const {
  if (!IsWebAddress(url)) {
    Log::Error("not an http or https address; not opened: " + url);
    return false;
  }
  // argv wants writable, null-terminated strings, so both are copied; the copies must live until
  // the spawn call returns.
  std::vector<char> program(opener_.begin(), opener_.end());
  program.push_back('\0');
  std::vector<char> argument(url.begin(), url.end());
  argument.push_back('\0');
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program.data(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Log::Error("cannot start " + opener_ + " for " + url + ": " + std::strerror(rc));
    return false;
  }
  // Reaped off the main thread: the frame never waits on the opener, and no zombie stays.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  Log::Info("opened " + url);
  return true;
}

}  // namespace engine
