/*
 * Ties the disc game's number, 5, to its model, which is built only when CreateGameModel is
 * called.
 */
#pragma once

#include <memory>

#include "core/GameController.h"
#include "game/minigames/disc/Game05Model.h"

namespace Controller {

class Game05Controller : public GameController {
 public:
  int GameNumber() const override { return 5; }
  void CreateGameModel() override { m_GameModel = std::make_unique<Model::Game05Model>(); }
};

}  // namespace Controller
