#pragma once

namespace Model {

// The state of one game page; each game brings its own.
class GameModel {
 public:
  virtual ~GameModel() = default;
};

}  // namespace Model
