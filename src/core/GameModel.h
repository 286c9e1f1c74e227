#pragma once

#include <string>
#include <vector>

namespace Model {

// The options of one game page visit; each game's model derives from it.
class GameModel {
 public:
  virtual ~GameModel() = default;
  // An element-wise copy.
  void SetOption(const std::vector<std::string>& options) {
    m_sArrOption.assign(options.begin(), options.end());
  }
  std::vector<std::string> GetOption() const { return m_sArrOption; }

 protected:
  std::vector<std::string> m_sArrOption;
};

}  // namespace Model
