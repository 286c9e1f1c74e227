#pragma once

#include <array>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "ui/TextFont.h"

namespace Game {

// One sector of the dart wheel: a radially filled picture turned into place, with its label.
class SectorView : public engine::Component {
 public:
  static constexpr int kLeastSector = 2;
  static constexpr int kMostSector = 10;
  // Label size (width along the radius, height across it) by sector count, from 2 sectors:
  // the box lies whole inside its wedge and the rim, from the hub end to the outer corners.
  static constexpr std::array<engine::Vec2, 9> kTextData{{{150, 250},
                                                          {180, 180},
                                                          {160, 170},
                                                          {170, 115},
                                                          {170, 95},
                                                          {170, 75},
                                                          {170, 65},
                                                          {170, 52},
                                                          {170, 52}}};
  // The label of a sector thinner than a tenth of the wheel (a light weight beside heavy ones):
  // lower, so it stays inside a wedge of the least sector angle from the hub end.
  static constexpr engine::Vec2 kThinText{150, 48};
  // The label size for n sectors; n outside 2..10 takes the nearest entry.
  static engine::Vec2 TextSizeFor(int sectors);

  engine::Image* m_Self = nullptr;
  TextFont* m_ChildText = nullptr;

  // Lays the sector out as sector index of sectors, each angle degrees wide.
  void SetCircle(int index, float angle, float fillAmount);
  // Lays the sector out angle degrees wide, its middle turned `turn` degrees on from the
  // first sector's middle (sectors of their own sizes, one after the other).
  void SetCircle(int index, float angle, float fillAmount, float turn);
  void SetContent(engine::Color background, engine::Color textColor, const std::string& content);
  engine::Image* GetSector() const { return m_Self; }
  // The label's node.
  engine::Node* GetChildText() const;

  float m_fAngle = 0;
  float m_fFillAmount = 0;
  int m_iNum = 0;
  int m_iLeastSector = kLeastSector;
  float m_fHalfAngle = 0;
  float m_fTextAngle = 0;
  float m_fTextX = 0;
  float m_fTextY = 0;
  float m_fCircle = 360;
  float m_fAngleZ = 0;
  float m_fTurn = 0;
  float m_fHalf = 0.5f;
  float m_fRepairAngle = 90;
  float m_fRadius = 287.5f;
  float m_fSectorCenterScale = 0.6f;
  std::array<engine::Vec2, 9> m_ArrTextData = kTextData;
  engine::Vec2 m_TextV2{};

 private:
  void InitNumber();
  void DecideTextV2();
  void ResetImage();
  void ResetChildText();
};

}  // namespace Game
