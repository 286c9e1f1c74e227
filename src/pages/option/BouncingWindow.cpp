#include "pages/option/BouncingWindow.h"

#include "core/BackClosable.h"

void BouncingWindow::init() {
  if (!bound_) {
    bound_ = true;
    if (determine) determine->AddListener([this] { OnDetermine(); });
    if (cancel) cancel->AddListener([this] { OnCancel(); });
    // Back answers as cancel does.
    GetNode().AddComponent<BackClosable>()->close = [this] { OnCancel(); };
  }
  SetView(false);
}

void BouncingWindow::Show(OnDetermineEnd ok) {
  onEvent = std::move(ok);
  SetView(true);
}

void BouncingWindow::OnDetermine() {
  // Cleared before it runs: the action may show the dialog again with a new one.
  OnDetermineEnd action = std::move(onEvent);
  onEvent = nullptr;
  SetView(false);
  if (action) action();
}

void BouncingWindow::OnCancel() {
  onEvent = nullptr;
  SetView(false);
}
