/*
 * Gives the horse game its own model type, with all behaviour inherited.
 */
#pragma once

#include "game/framework/GameModel.h"

namespace Model {

class Game06Model : public GameModel {};

}  // namespace Model
