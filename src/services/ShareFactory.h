#pragma once

#include <functional>
#include <memory>

#include "services/Share.h"

namespace engine {
class Clipboard;
}

// Makes the share of the platform the app runs on: Android, iOS, else the desktop one.
class ShareFactory {
 public:
  // What the desktop share needs: the clipboard and the toast that says the text was copied.
  ShareFactory(engine::Clipboard* clipboard = nullptr, std::function<void()> toast = {})
      : clipboard_(clipboard), toast_(std::move(toast)) {}
  std::unique_ptr<Share> ShareType() const;

 private:
  engine::Clipboard* clipboard_;
  std::function<void()> toast_;
};
