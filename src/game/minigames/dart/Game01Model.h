/*
 * Gives the dart game its own model type, unchanged from GameModel.
 */
#pragma once

#include "game/framework/GameModel.h"

namespace Model {

class Game01Model : public GameModel {};

}  // namespace Model
