#pragma once

// A game's controller as the factories hand it out; each game brings its own.
namespace Controller {

class GameController {
 public:
  virtual ~GameController() = default;
  virtual int GameNumber() const = 0;
};

}  // namespace Controller
