#pragma once

#include <vector>

#include "engine/Text.h"

// The app's label. With m_Virtical set it lays its characters out top to bottom in columns
// that follow each other to the left (or to the right); otherwise it is an ordinary label.
class TextFont : public engine::Text {
 public:
  bool m_Virtical = false;
  bool m_VirticalToRight = false;
  bool m_bMidel = false;

  // Recomputed on every layout.
  float lineSpace = 1;
  float textSpace = 1;
  float xOffset = 0;
  float yOffset = 0;
  int m_iRowIndex = 0;
  int m_iColumnIndex = 0;
  int m_iRowMaxLength = 0;
  int m_iColumnMaxLength = 0;
  int m_iTextMaxLength = 0;
  int m_iColumnLength = 0;
  int m_bWayValue = 0;

  void SetVertical(bool on, bool toRight = false, bool middle = false);

 protected:
  // A label laid out while hidden is laid out again when it shows.
  void OnEnable() override { SetVerticesDirty(); }
  void ModifyMesh(std::vector<engine::GlyphQuad>& quads) override;
  // Columns are filled character by character.
  bool FitsWholeWords() const override { return !m_Virtical; }

 private:
  void VirticalText(std::vector<engine::GlyphQuad>& quads);
  void modifyText(std::vector<engine::GlyphQuad>& quads, int index, int, int);
  std::vector<engine::Vec2> moves_;  // per cluster, this layout
};
