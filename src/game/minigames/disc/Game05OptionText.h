#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "ui/TextFont.h"

// The disc game's board: its slots' labels, and the move that brings one slot under a point
// at a fixed speed, carrying the pictures that travel with it.
class Game05OptionText : public engine::Component {
 public:
  struct Value {
    // World units a second.
    static constexpr float SPEED_RATE = 0.3f;
    static constexpr float END_DISTANCE = 0.015f;
  };

  // The board's slots, in slot order (set by the template).
  std::vector<TextFont*> m_ArrText;

  int SlotCount() const { return static_cast<int>(m_ArrText.size()); }
  // Slot i shows texts[i]; slots beyond the texts are hidden.
  void SetText(const std::vector<std::string>& texts);
  engine::Vec3 GetGlobalPos(int i) const;
  void SetStuff(engine::Node* background, engine::Node* candle1, engine::Node* candle2);
  // Moves the board until slot i lies on center (world), then calls callback; at once when
  // it is there already.
  void SetCenter(int i, engine::Vec3 center, std::function<void()> callback);
  engine::Vec3 GetPos() const;
  void Stop(bool stop) { m_bStop = stop; }
  bool Moving() const { return m_bMove; }
  bool Stopped() const { return m_bStop; }
  // Where the current (or last) move takes the board.
  engine::Vec3 Target() const { return m_TargetPos; }
  // The slot whose centre is nearest the world point.
  int SlotNearest(engine::Vec3 point) const;

 protected:
  void Update() override;

 private:
  // Where the move has got to; the board is shown on the nearest whole pixel, which draws
  // far faster than a picture between pixels.
  engine::Vec3 Exact();
  engine::Vec3 exact_{0, 0, 0};
  engine::Vec3 shown_{0, 0, 0};
  bool haveExact_ = false;
  std::vector<engine::Ref<engine::Node>> m_ListStuff;
  engine::Vec3 m_Dis{0, 0, 0};
  engine::Vec3 m_TargetPos{0, 0, 0};
  std::function<void()> m_DCallBack;
  bool m_bMove = false;
  bool m_bStop = false;
};
