/*
 * Names the reels as game 4 and supplies a new Game04Model as the base controller's model on
 * request.
 */
#pragma once

#include <memory>

#include "core/GameController.h"
#include "game/minigames/reels/Game04Model.h"

namespace Controller {

class Game04Controller : public GameController {
 public:
  int GameNumber() const override { return 4; }
  void CreateGameModel() override { m_GameModel = std::make_unique<Model::Game04Model>(); }
};

}  // namespace Controller
