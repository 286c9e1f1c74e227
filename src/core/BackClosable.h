#pragma once

#include <functional>

#include "engine/Node.h"

// Marks a node as something the back key closes while it is shown (a dialog, a panel, a
// prompt, a warning). An overlay joins the back rule by carrying one; being shown is all it
// takes, and the top-most shown one closes first.
class BackClosable : public engine::Component {
 public:
  std::function<void()> close;
  // Game pages leave on back whatever they show; a closable set here closes first there too.
  bool closesOnGamePages = false;

  void Close() {
    // A copy: closing may replace the callback (a dialog shown again from its own answer).
    if (std::function<void()> run = close) run();
  }
};
