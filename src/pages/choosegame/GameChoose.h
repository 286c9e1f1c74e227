#pragma once

#include <string>

#include "core/Enums.h"
#include "core/ViewBehavior.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Node.h"

// The game choice page: one button per game in EGame order and the chosen mascot.
class GameChoose : public View::ViewBehavior {
 public:
  // The label inside each game button that shows the game's name.
  static constexpr const char* NAME_LABEL = "Name";

  // Set by the page's template.
  engine::Node* m_Contnent = nullptr;  // carries a grid layout
  engine::Image* m_Character = nullptr;

  void Restart() override { ChooseCharacter(); }
  void Game(EGame game);
  // The game's name: its description up to the first colon.
  static std::string GameName(EGame game);

 protected:
  void WakeUp() override;
  void Finish() override {}
  void OnDestroyObj() override {}

 private:
  void InitToolbar();
  void Create();
  void AddListener(engine::Node& button, EGame game);
  void ChooseCharacter();
  bool chosen_ = false;
};
