#include "game/minigames/disc/Game05OptionText.h"

#include <limits>

#include "engine/World.h"

void Game05OptionText::SetText(const std::vector<std::string>& texts) {
  for (size_t i = 0; i < m_ArrText.size(); ++i) {
    TextFont* slot = m_ArrText[i];
    if (!slot) continue;
    const bool shown = i < texts.size();
    slot->GetNode().SetActive(shown);
    if (shown) slot->SetText(texts[i]);
  }
}

engine::Vec3 Game05OptionText::GetGlobalPos(int i) const {
  if (i < 0 || i >= SlotCount() || !m_ArrText[static_cast<size_t>(i)]) return GetPos();
  return m_ArrText[static_cast<size_t>(i)]->Transform().Position();
}

void Game05OptionText::SetStuff(engine::Node* background, engine::Node* candle1,
                                engine::Node* candle2) {
  m_ListStuff.clear();
  for (engine::Node* n : {background, candle1, candle2})
    if (n) m_ListStuff.push_back(n->Handle());
}

void Game05OptionText::SetCenter(int i, engine::Vec3 center, std::function<void()> callback) {
  m_DCallBack = std::move(callback);
  m_Dis = GetGlobalPos(i) - center;
  m_Dis.z = 0;
  m_TargetPos = GetPos() - m_Dis;
  m_bMove = true;
  // Already there: nothing would ever move, so the hold would hang.
  if ((GetPos() - m_TargetPos).Length() <= Value::END_DISTANCE) {
    m_bMove = false;
    std::function<void()> done = std::move(m_DCallBack);
    m_DCallBack = nullptr;
    if (done) done();
  }
}

engine::Vec3 Game05OptionText::GetPos() const {
  return Transform().Position();
}

int Game05OptionText::SlotNearest(engine::Vec3 point) const {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < SlotCount(); ++i) {
    if (!m_ArrText[static_cast<size_t>(i)] ||
        !m_ArrText[static_cast<size_t>(i)]->GetNode().ActiveInHierarchy())
      continue;
    engine::Vec3 d = GetGlobalPos(i) - point;
    d.z = 0;
    if (d.Length() < bestDistance) {
      bestDistance = d.Length();
      best = i;
    }
  }
  return best;
}

void Game05OptionText::Update() {
  if (!m_bMove) return;
  const engine::Vec3 pos = GetPos();
  if (!m_bStop) {
    engine::Vec3 toTarget = m_TargetPos - pos;
    toTarget.z = 0;
    const float left = toTarget.Length();
    // Each frame's own time, so the speed holds whatever the frame rate.
    const float step = GetWorld().GetTime().deltaTime * Value::SPEED_RATE;
    const engine::Vec3 move = left <= step || left <= 0 ? toTarget : toTarget * (step / left);
    Transform().SetPosition(pos + move);
    // The pictures travel by the board's own step, so they never drift from it.
    for (auto& stuff : m_ListStuff)
      if (engine::Node* n = stuff.Get())
        n->Transform().SetPosition(n->Transform().Position() + move);
  }
  engine::Vec3 rest = m_TargetPos - GetPos();
  rest.z = 0;
  if (rest.Length() <= Value::END_DISTANCE) {
    m_bMove = false;
    std::function<void()> done = std::move(m_DCallBack);
    m_DCallBack = nullptr;
    if (done) done();
  }
}
