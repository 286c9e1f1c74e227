#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameModel.h"

// A game's controller as the factories hand it out; each game brings its own, which makes
// its own model.
namespace Controller {

class GameController {
 public:
  virtual ~GameController() = default;
  virtual int GameNumber() const = 0;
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

}  // namespace Controller
