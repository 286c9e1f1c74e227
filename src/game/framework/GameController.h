/*
 * Keeps the option list of one game page visit in a model owned by a controller that knows its
 * game number. A controller starts without a model, so CreateGameModel has to run before
 * SetOption; until then SetOption drops the list and GetOption returns an empty one. Lists are
 * copied both ways, so a caller's later edits never change the stored one.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Model {

// The options of one game page visit.
class GameModel {
 public:
  virtual ~GameModel() = default;
  void SetOption(const std::vector<std::string>& options) {
    m_sArrOption.assign(options.begin(), options.end());
  }
  std::vector<std::string> GetOption() const { return m_sArrOption; }

 protected:
  std::vector<std::string> m_sArrOption;
};

class Game01Model : public GameModel {};
class Game02Model : public GameModel {};
class Game03Model : public GameModel {};
class Game04Model : public GameModel {};
class Game05Model : public GameModel {};
class Game06Model : public GameModel {};

}  // namespace Model

namespace Controller {

// A game's controller: makes its model and hands the options through it.
class GameController {
 public:
  virtual ~GameController() = default;
  virtual int GameNumber() const = 0;
  // A second call replaces the model, and the options held by the old one go with it.
  virtual void CreateGameModel() = 0;
  void SetOption(const std::vector<std::string>& options) {
    if (m_GameModel) m_GameModel->SetOption(options);
  }
  std::vector<std::string> GetOption() const {
    return m_GameModel ? m_GameModel->GetOption() : std::vector<std::string>{};
  }

 protected:
  std::unique_ptr<Model::GameModel> m_GameModel;
};

// N is pasted into both class names and returned as the number: 3 gives Game03Controller, which
// makes a Game03Model and answers 3.
#define DILLY_GAME_CONTROLLER(N)                                                                  \
  class Game0##N##Controller : public GameController {                                            \
   public:                                                                                        \
    int GameNumber() const override { return N; }                                                 \
    void CreateGameModel() override { m_GameModel = std::make_unique<Model::Game0##N##Model>(); } \
  };
DILLY_GAME_CONTROLLER(1)
DILLY_GAME_CONTROLLER(2)
DILLY_GAME_CONTROLLER(3)
DILLY_GAME_CONTROLLER(4)
DILLY_GAME_CONTROLLER(5)
DILLY_GAME_CONTROLLER(6)
#undef DILLY_GAME_CONTROLLER

}  // namespace Controller
