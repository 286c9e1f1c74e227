#pragma once

#include <string>
#include <string_view>

namespace engine {

// Opens web addresses in the system's browser through the desktop opener.
class Browser {
 public:
  // True for an absolute http:// or https:// address with a host and no control characters or
  // spaces: the only addresses the app fetches or opens.
  static bool IsWebAddress(std::string_view url);

  // The opener program; "xdg-open" unless changed (tests point it at a recording script).
  void SetOpener(std::string program) { opener_ = std::move(program); }
  const std::string& Opener() const { return opener_; }

  // Starts the opener as its own process with the address as its one argument (no shell, so
  // nothing in the address is interpreted). False, logged, for a refused address or when the
  // process cannot be started.
  bool Open(const std::string& url) const;

 private:
  std::string opener_ = "xdg-open";
};

}  // namespace engine
