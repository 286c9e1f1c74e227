#pragma once

#include <functional>
#include <string>

#include "services/Share.h"

namespace engine {
class Clipboard;
}

// The desktop share: the text goes to the clipboard and a toast says so.
class EditorShare : public ShareFields {
 public:
  using Toast = std::function<void()>;
  explicit EditorShare(engine::Clipboard* clipboard = nullptr, Toast toast = {})
      : clipboard_(clipboard), toast_(std::move(toast)) {}

  void GetShare() override;
  static bool TargetExists(const Text&, const Text&) { return true; }
  static bool FindTarget(Text& package, Text& cls, const Text&, const Text&) {
    package.reset();
    cls.reset();
    return false;
  }

 protected:
  void MissingFile(const std::string& path) override;

 private:
  engine::Clipboard* clipboard_;
  Toast toast_;
};
