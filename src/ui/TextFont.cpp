#include "ui/TextFont.h"

#include <cmath>

void TextFont::SetVertical(bool on, bool toRight, bool middle) {
  m_Virtical = on;
  m_VirticalToRight = toRight;
  m_bMidel = middle;
  SetVerticesDirty();
}

void TextFont::ModifyMesh(std::vector<engine::GlyphQuad>& quads) {
  if (m_Virtical) VirticalText(quads);
}

void TextFont::VirticalText(std::vector<engine::GlyphQuad>& quads) {
  if (!GetNode().ActiveInHierarchy()) return;
  const int fontSize = MeshFontSize();
  lineSpace = textSpace = static_cast<float>(fontSize) * LineSpacing();
  const engine::Vec2 size = Transform().Size();
  m_iRowMaxLength = lineSpace > 0 ? static_cast<int>(std::floor(size.y / lineSpace)) : 0;
  m_iColumnMaxLength = textSpace > 0 ? static_cast<int>(std::floor(size.x / textSpace)) : 0;
  if (m_iRowMaxLength < 0) m_iRowMaxLength = 0;
  if (m_iColumnMaxLength < 0) m_iColumnMaxLength = 0;
  m_iTextMaxLength = m_iRowMaxLength * m_iColumnMaxLength;

  // The engine gives one quad per character, in character order, every line included.
  const int count = static_cast<int>(quads.size());
  if (m_iRowMaxLength > 0)
    m_iColumnLength = count / m_iRowMaxLength + (count % m_iRowMaxLength != 0 ? 1 : 0);
  else
    m_iColumnLength = count > 0 ? 1 : 0;

  if (m_bMidel)
    xOffset = static_cast<float>(fontSize * (m_iColumnLength / 2)) -
              (m_iColumnLength % 2 == 0 ? static_cast<float>(fontSize) / 2 : 0);
  else
    xOffset = size.x / 2 - static_cast<float>(fontSize / 2);
  yOffset = size.y / 2 - static_cast<float>(fontSize / 2);
  m_bWayValue = -1;
  if (m_VirticalToRight) {
    m_bWayValue = 1;
    xOffset = -xOffset;
  }
  m_iRowIndex = 0;
  m_iColumnIndex = 0;
  for (int i = 0; i < count; ++i) modifyText(quads, i, 0, 0);
}

void TextFont::modifyText(std::vector<engine::GlyphQuad>& quads, int index, int, int) {
  auto& q = quads[static_cast<size_t>(index)];
  if (index >= m_iTextMaxLength) {
    for (auto& v : q.v) v.position = q.v[0].position;
    q.visible = false;
    return;
  }
  // Offsets are from the rectangle's centre, whatever the pivot.
  const engine::Vec2 centre = Transform().GetRect().center();
  const engine::Vec2 target{
      centre.x + xOffset + lineSpace * static_cast<float>(m_bWayValue * m_iColumnIndex),
      centre.y + yOffset - static_cast<float>(m_iRowIndex) * textSpace};
  const engine::Vec2 mid{(q.v[0].position.x + q.v[2].position.x) / 2,
                         (q.v[0].position.y + q.v[2].position.y) / 2};
  const engine::Vec2 move{target.x - mid.x, target.y - mid.y};
  for (auto& v : q.v) v.position = {v.position.x + move.x, v.position.y + move.y};
  if (++m_iRowIndex >= m_iRowMaxLength) {
    m_iRowIndex = 0;
    ++m_iColumnIndex;
  }
}
