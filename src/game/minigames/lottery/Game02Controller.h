#pragma once

#include "core/GameController.h"

namespace Controller {

// Bare until the game page is built.
class Game02Controller : public GameController {
 public:
  int GameNumber() const override { return 2; }
};

}  // namespace Controller
