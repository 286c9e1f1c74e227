#pragma once

#include <string>

#include "core/Visit.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace Game {

// The pill at the top of a game page that says where a no-repeat round stands ("還剩 3 / 10");
// hidden for a play without one.
class RoundPill : public engine::Component {
 public:
  static constexpr const char* kTemplate = "RoundPill";
  // The text table's line; {0} the options left, {1} the round's size.
  static constexpr const char* kLeftKey = "Game_RoundLeft";
  static constexpr const char* kLeftFallback = "還剩 {0} / {1}";

  engine::Text* m_Text = nullptr;

  void Show(const DrawPlan& plan);
  std::string Shown() const;
};

}  // namespace Game
