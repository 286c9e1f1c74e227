/*
 * Gives the magic lamp its own model type, adding nothing to GameModel.
 */
#pragma once

#include "game/framework/GameModel.h"

namespace Model {

class Game03Model : public GameModel {};

}  // namespace Model
