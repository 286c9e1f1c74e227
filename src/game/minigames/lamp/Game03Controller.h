/*
 * Gives the base controller the game number 3 and puts the magic lamp's own model into
 * m_GameModel.
 */
#pragma once

#include <memory>

#include "core/GameController.h"
#include "game/minigames/lamp/Game03Model.h"

namespace Controller {

class Game03Controller : public GameController {
 public:
  int GameNumber() const override { return 3; }
  void CreateGameModel() override { m_GameModel = std::make_unique<Model::Game03Model>(); }
};

}  // namespace Controller
