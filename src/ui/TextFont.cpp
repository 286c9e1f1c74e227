/*
 * Moves the quads of an already laid out text into a grid of vertical columns. ModifyMesh passes
 * them to VirticalText, which sizes the grid from the rectangle and font size, then calls
 * modifyText cluster by cluster to record moves in moves_. A last pass applies the moves and hides
 * what lies beyond the grid. Offsets and the row and column cursors are shared members, so they
 * must be set before the first modifyText call.
 */
#include "ui/TextFont.h"

#include <cmath>

void TextFont::SetVertical(bool on, bool toRight, bool middle) {
  m_Virtical = on;
  m_VirticalToRight = toRight;
  m_bMidel = middle;
  // Letters stacked in a column do not join.
  SetClustersApart(on);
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

  // One place a cluster (a letter with its marks stays whole), in order, every line included.
  const engine::TextLayout& layout = LayoutInUse();
  const int count = static_cast<int>(layout.clusters.size());
  // Rounded up: a height of 100 with a step of 20 gives 5 rows, so 12 clusters need 12 / 5 + 1 = 3
  // columns.
  if (m_iRowMaxLength > 0)
    m_iColumnLength = count / m_iRowMaxLength + (count % m_iRowMaxLength != 0 ? 1 : 0);
  else
    m_iColumnLength = count > 0 ? 1 : 0;

  // The first column's centre, measured from the rectangle's centre. In the middle case, with font
  // size 20 and line spacing 1, 3 columns start at 20 and 4 columns at 40 - 10 = 30.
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
  moves_.assign(static_cast<size_t>(count), {});
  for (int i = 0; i < count; ++i) modifyText(quads, i, 0, 0);
  for (auto& q : quads) {
    if (q.cluster < 0 || q.cluster >= count) continue;
    // These clusters got no move from modifyText, so their corners are collapsed to one point and
    // the quad is hidden.
    if (q.cluster >= m_iTextMaxLength) {
      for (auto& v : q.v) v.position = q.v[0].position;
      q.visible = false;
      continue;
    }
    const engine::Vec2 move = moves_[static_cast<size_t>(q.cluster)];
    for (auto& v : q.v) v.position = {v.position.x + move.x, v.position.y + move.y};
  }
}

void TextFont::modifyText(std::vector<engine::GlyphQuad>&, int index, int, int) {
  if (index >= m_iTextMaxLength) return;
  const engine::TextLayout& layout = LayoutInUse();
  const engine::TextCluster& cl = layout.clusters[static_cast<size_t>(index)];
  // Offsets are from the rectangle's centre, whatever the pivot; the cluster's box (its
  // advance by the line's height) is centred there.
  const engine::Vec2 centre = Transform().GetRect().center();
  const engine::Vec2 target{
      centre.x + xOffset + lineSpace * static_cast<float>(m_bWayValue * m_iColumnIndex),
      centre.y + yOffset - static_cast<float>(m_iRowIndex) * textSpace};
  float lineTop = 0, lineHeight = 0;
  if (cl.line >= 0 && cl.line < static_cast<int>(layout.lines.size())) {
    lineTop = layout.lines[static_cast<size_t>(cl.line)].topY;
    lineHeight = layout.lines[static_cast<size_t>(cl.line)].height;
  }
  const engine::Vec2 mid{cl.x + cl.width / 2, lineTop - lineHeight / 2};
  moves_[static_cast<size_t>(index)] = {target.x - mid.x, target.y - mid.y};
  // The cursor runs down before across: with 5 rows, cluster 5 lands in row 0 of column 1.
  if (++m_iRowIndex >= m_iRowMaxLength) {
    m_iRowIndex = 0;
    ++m_iColumnIndex;
  }
}
