#include "game/minigames/disc/Game05OptionText.h"

#include <cmath>
#include <limits>

#include "engine/RectTransform.h"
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
  // The slot's place on the board is fixed; the board itself may lie between pixels.
  m_Dis = GetGlobalPos(i) - GetPos() + Exact() - center;
  m_Dis.z = 0;
  m_TargetPos = Exact() - m_Dis;
  m_bMove = true;
  // Already there: nothing would ever move, so the hold would hang.
  if ((Exact() - m_TargetPos).Length() <= Value::END_DISTANCE) {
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

engine::Vec3 Game05OptionText::Exact() {
  // Moved by someone else (a new play puts the board back): start from there.
  if (!haveExact_ || !(GetPos() == shown_)) {
    exact_ = GetPos();
    shown_ = exact_;
    haveExact_ = true;
  }
  return exact_;
}

void Game05OptionText::Update() {
  if (!m_bMove) return;
  const engine::Vec3 pos = Exact();
  if (!m_bStop) {
    engine::Vec3 toTarget = m_TargetPos - pos;
    toTarget.z = 0;
    const float left = toTarget.Length();
    // Each frame's own time, so the speed holds whatever the frame rate.
    const float step = GetWorld().GetTime().deltaTime * Value::SPEED_RATE;
    exact_ = left <= step || left <= 0 ? m_TargetPos : pos + toTarget * (step / left);
    // The last bit within the end distance is closed at once, so the slot lies exactly on
    // the point and moves never add up an error.
    engine::Vec3 rest = m_TargetPos - exact_;
    rest.z = 0;
    if (rest.Length() <= Value::END_DISTANCE) exact_ = m_TargetPos;
    auto snap = [](float v) {
      return std::round(v * engine::kPixelsPerUnit) / engine::kPixelsPerUnit;
    };
    const engine::Vec3 before = GetPos();
    Transform().SetPosition({snap(exact_.x), snap(exact_.y), before.z});
    shown_ = GetPos();
    const engine::Vec3 move = shown_ - before;
    // The pictures travel by the board's own step, so they never drift from it.
    for (auto& stuff : m_ListStuff)
      if (engine::Node* n = stuff.Get())
        n->Transform().SetPosition(n->Transform().Position() + move);
  }
  engine::Vec3 rest = m_TargetPos - exact_;
  rest.z = 0;
  if (rest.Length() <= Value::END_DISTANCE) {
    m_bMove = false;
    std::function<void()> done = std::move(m_DCallBack);
    m_DCallBack = nullptr;
    if (done) done();
  }
}
