#pragma once

#include "core/GameController.h"

namespace Controller {

// Bare until the game page is built.
class Game05Controller : public GameController {
 public:
  int GameNumber() const override { return 5; }
};

}  // namespace Controller
