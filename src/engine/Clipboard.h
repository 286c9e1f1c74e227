#pragma once

#include <string>

namespace engine {

class World;

// Text copied and pasted by text fields: the system clipboard while a video subsystem is up,
// otherwise a clipboard of this process alone (headless runs and tests). One lives per app,
// registered with the world as a service.
class Clipboard {
 public:
  std::string GetText() const;
  void SetText(const std::string& utf8);
  bool HasText() const { return !GetText().empty(); }
  // Whether the system clipboard is in use.
  static bool UsesSystem();
  // The world's clipboard service, or none.
  static Clipboard* Of(const World& world);

 private:
  std::string text_;
};

}  // namespace engine
