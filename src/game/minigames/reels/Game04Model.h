#pragma once

#include "game/framework/GameModel.h"

namespace Model {

// Adds nothing to GameModel; it gives the reels a distinct type.
class Game04Model : public GameModel {};

}  // namespace Model
