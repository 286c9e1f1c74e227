/*
 * Gives the lottery its own model type, adding nothing to GameModel.
 */
#pragma once

#include "game/framework/GameModel.h"

namespace Model {

class Game02Model : public GameModel {};

}  // namespace Model
