/*
 * Gives the base controller the game number 2 and puts the lottery's own model into m_GameModel.
 */
#pragma once

#include <memory>

#include "core/GameController.h"
#include "game/minigames/lottery/Game02Model.h"

namespace Controller {

class Game02Controller : public GameController {
 public:
  int GameNumber() const override { return 2; }
  void CreateGameModel() override { m_GameModel = std::make_unique<Model::Game02Model>(); }
};

}  // namespace Controller
