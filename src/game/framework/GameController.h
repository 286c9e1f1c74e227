#pragma once

// The six game controllers and models. They are bare until the game page framework fills
// them in; the factory already hands them out by game.
namespace Controller {

class GameController {
 public:
  virtual ~GameController() = default;
  virtual int GameNumber() const = 0;
};

#define DILLY_GAME_CONTROLLER(N)                       \
  class Game0##N##Controller : public GameController { \
   public:                                             \
    int GameNumber() const override { return N; }      \
  };
DILLY_GAME_CONTROLLER(1)
DILLY_GAME_CONTROLLER(2)
DILLY_GAME_CONTROLLER(3)
DILLY_GAME_CONTROLLER(4)
DILLY_GAME_CONTROLLER(5)
DILLY_GAME_CONTROLLER(6)
#undef DILLY_GAME_CONTROLLER

}  // namespace Controller

namespace Model {

class GameModel {
 public:
  virtual ~GameModel() = default;
};
class Game01Model : public GameModel {};
class Game02Model : public GameModel {};
class Game03Model : public GameModel {};
class Game04Model : public GameModel {};
class Game05Model : public GameModel {};
class Game06Model : public GameModel {};

}  // namespace Model
