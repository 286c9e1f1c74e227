#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace engine {
class World;
}

// A panel of diagnostic lines on screen, for debug runs. Code reaches it through Instance.
// The text only grows while the panel exists.
class DebugTextPanel : public engine::Component {
 public:
  // The panel found last, looked up again when that one is gone; none without a panel.
  static DebugTextPanel* Instance(engine::World& world);

  void SetText(engine::Text* text);
  void AddNewMessageLine(const std::string& s);
  // Seconds since the app started (real time), three decimals, then the line.
  void AddRealtimeMessageLine(const std::string& s);
  // "Use : " and the time between t1 and t2, then the line.
  void AddRealtimeMessageLine(const std::string& s, float t1, float t2);
  void SetDebugText();
  const std::string& Message() const { return m_sMessage; }

 private:
  engine::Ref<engine::Text> m_Text;
  std::string m_sMessage;
  static engine::Ref<DebugTextPanel> m_Instance;
};
