/*
 * Gives the base controller game number 1 and, in CreateGameModel, a new Game01Model to hold.
 */
#pragma once

#include <memory>

#include "core/GameController.h"
#include "game/minigames/dart/Game01Model.h"

namespace Controller {

class Game01Controller : public GameController {
 public:
  int GameNumber() const override { return 1; }
  void CreateGameModel() override { m_GameModel = std::make_unique<Model::Game01Model>(); }
};

}  // namespace Controller
