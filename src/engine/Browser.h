#pragma once

#include <string>
#include <string_view>

namespace engine {

// Opens web addresses in the system's browser through the desktop opener; in the browser
// build, in a new tab. Also the device's own share sheet and vibrator where it has them.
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

  // Hands text (and a PNG file, where the device takes files) to the device's share sheet.
  // False where there is none (the desktop, a browser without the Web Share API): the caller
  // shares its own way.
  static bool ShareWithDevice(const std::string& title, const std::string& text,
                              const std::string& pngPath);
  // False where the device cannot vibrate (the desktop).
  static bool VibrateDevice(int milliseconds);
  // A phone's on-screen keyboard for a focused field; in the browser its text (typed,
  // composed or pasted) arrives as SDL text input. Nothing on the desktop.
  static void ShowKeyboard(bool on);

 private:
  std::string opener_ = "xdg-open";
};

}  // namespace engine
