/*
 * Lays out one sector of the wheel: its filled image and its label. SetCircle stores the angles,
 * derives positions and rotations from them and applies these to both nodes, while SetContent
 * handles colours and text. The label is placed in the sector's own frame.
 */
#include "game/minigames/dart/SectorView.h"

#include <algorithm>
#include <cmath>

namespace Game {

// Counts off the table take the row at its nearer end.
engine::Vec2 SectorView::TextSizeFor(int sectors) {
  const int i = std::clamp(sectors, kLeastSector, kMostSector) - kLeastSector;
  return kTextData[static_cast<size_t>(i)];
}

// Fits equal sectors only: index 2 at 60 degrees gets a turn of 120. Unequal ones must pass their
// own turn.
void SectorView::SetCircle(int index, float angle, float fillAmount) {
  SetCircle(index, angle, fillAmount, angle * static_cast<float>(index));
}

// InitNumber reads the fields set here, and both resets apply what it derives, so the order
// matters.
void SectorView::SetCircle(int index, float angle, float fillAmount, float turn) {
  m_fTurn = turn;
  m_iNum = index;
  m_fAngle = angle;
  m_fFillAmount = fillAmount;
  InitNumber();
  ResetImage();
  ResetChildText();
}

void SectorView::InitNumber() {
  constexpr float kDegToRad = 0.017453292f;
  m_fHalfAngle = m_fAngle * m_fHalf;
  m_fTextAngle = m_fRepairAngle - m_fHalfAngle;
  const float r = m_fRadius * m_fSectorCenterScale;
  m_fTextX = r * std::cos(m_fTextAngle * kDegToRad);
  m_fTextY = r * std::sin(m_fTextAngle * kDegToRad);
  m_fAngleZ = m_fRepairAngle + (m_fHalfAngle + m_fTurn);
  DecideTextV2();
}

void SectorView::DecideTextV2() {
  // From the sector count, rounded: 360 / angle truncated can fall one short (360 / 7 * 7),
  // and an unset angle would divide by zero.
  const int sectors = m_fAngle > 0 ? static_cast<int>(std::lround(m_fCircle / m_fAngle)) : 0;
  const int i = std::clamp(sectors, m_iLeastSector, m_iLeastSector + 8) - m_iLeastSector;
  m_TextV2 = m_ArrTextData[static_cast<size_t>(i)];
  // Narrower than an equal share at kMostSector; the 0.01 keeps rounding from catching an exact
  // share.
  if (m_fAngle > 0 && m_fAngle * static_cast<float>(kMostSector) < m_fCircle - 0.01f)
    m_TextV2 = kThinText;
}

void SectorView::ResetImage() {
  if (!m_Self) return;
  engine::Node& n = m_Self->GetNode();
  n.SetActive(true);
  engine::RectTransform& t = n.Transform();
  t.SetLocalScale({1, 1, 1});
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalEulerAngles({0, 0, m_fAngleZ});
  m_Self->SetFillAmount(m_fFillAmount);
}

void SectorView::ResetChildText() {
  engine::Node* label = GetChildText();
  if (!label) return;
  engine::RectTransform* t = &label->Transform();
  t->SetLocalPosition({m_fTextX, m_fTextY, 0});
  // Added to m_fAngleZ, this cancels the half and repair angles and leaves m_fTurn, which alone
  // decides the flip. The two extra circles keep fmod from going negative for moderately negative
  // turns.
  float turn = -m_fHalfAngle - m_fRepairAngle;
  // Labels on the right half would read upside down along their radius: turned half round.
  const float onScreen = std::fmod(m_fAngleZ + turn + 2 * m_fCircle, m_fCircle);
  if (onScreen > m_fRepairAngle && onScreen < m_fCircle - m_fRepairAngle)
    turn += m_fCircle * m_fHalf;
  t->SetLocalEulerAngles({0, 0, turn});
  t->SetSizeDelta(m_TextV2);
}

void SectorView::SetContent(engine::Color background, engine::Color textColor,
                            const std::string& content) {
  if (m_Self) m_Self->SetColor(background);
  if (m_ChildText) {
    m_ChildText->SetColor(textColor);
    m_ChildText->SetText(content);
  }
}

engine::Node* SectorView::GetChildText() const {
  return m_ChildText ? &m_ChildText->GetNode() : nullptr;
}

}  // namespace Game
