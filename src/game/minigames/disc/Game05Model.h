/*
 * Gives the disc game a model type without adding behaviour.
 */
#pragma once

#include "game/framework/GameModel.h"

namespace Model {

class Game05Model : public GameModel {};

}  // namespace Model
