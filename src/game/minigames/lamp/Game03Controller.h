#pragma once

#include "core/GameController.h"

namespace Controller {

// Bare until the game page is built.
class Game03Controller : public GameController {
 public:
  int GameNumber() const override { return 3; }
};

}  // namespace Controller
