/*
 * Ties number 6 to Game06Model: the base controller reaches both through these two overrides.
 */
#pragma once

#include <memory>

#include "core/GameController.h"
#include "game/minigames/horse/Game06Model.h"

namespace Controller {

class Game06Controller : public GameController {
 public:
  int GameNumber() const override { return 6; }
  void CreateGameModel() override { m_GameModel = std::make_unique<Model::Game06Model>(); }
};

}  // namespace Controller
