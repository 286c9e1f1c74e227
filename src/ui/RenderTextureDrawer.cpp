/*
 * Draws a grid of cells into a blank texture and shows it through a raw image. Init has to succeed
 * first, as it makes the texture and the cell positions that UpdatePixel uses; ActivateColor then
 * only switches the raw image and its alpha.
 */
#include "ui/RenderTextureDrawer.h"

#include "engine/Log.h"

void RenderTextureDrawer::SetRawImage(engine::RawImage* image) {
  m_RawImage = image ? image->Handle<engine::RawImage>() : engine::Ref<engine::RawImage>();
}

void RenderTextureDrawer::Init(int width, int height, int size) {
  // A refused size leaves an earlier texture and its cells in place.
  if (width <= 0 || height <= 0 || size <= 0) {
    engine::Log::Error("RenderTextureDrawer: no picture of " + std::to_string(width) + " x " +
                       std::to_string(height) + " in cells of " + std::to_string(size));
    return;
  }
  m_Texture = engine::Sprite::CreateBlank("RenderTextureDrawer", width, height);
  m_iSize = size;
  m_iWidthCount = width / size;
  m_iHeightCount = height / size;
  m_iArrWidthPosition.clear();
  m_iArrHeightPosition.clear();
  // With size 10 cell 0 starts at -5 and cell 1 at 5, so cell 1 covers pixels 5 to 14 around grid
  // point 10.
  for (int i = 0; i < m_iWidthCount; ++i) m_iArrWidthPosition.push_back(-(size / 2) + i * size);
  for (int j = 0; j < m_iHeightCount; ++j) m_iArrHeightPosition.push_back(-(size / 2) + j * size);
  if (engine::RawImage* raw = m_RawImage.Get())
    raw->SetTexture(m_Texture);
  else
    engine::Log::Error("RenderTextureDrawer: no raw image to show the picture on");
}

void RenderTextureDrawer::UpdatePixel(const BoolGrid& grid) {
  if (!m_Texture) return;
  int height = m_Texture->Height();
  for (int i = 0; i < m_iWidthCount && i < static_cast<int>(grid.size()); ++i) {
    const auto& column = grid[static_cast<size_t>(i)];
    int x0 = m_iArrWidthPosition[static_cast<size_t>(i)];
    for (int j = 0; j < m_iHeightCount && j < static_cast<int>(column.size()); ++j) {
      engine::Color color = column[static_cast<size_t>(j)] ? m_RedColor : m_UnColor;
      int y0 = m_iArrHeightPosition[static_cast<size_t>(j)];
      // Cell 0 starts below zero and is cut to its inner part, 0 to 4 for size 10. The far side
      // needs no cut, since the last cell ends before count * size.
      for (int y = y0 < 0 ? 0 : y0; y < y0 + m_iSize; ++y)
        // Cell rows count from the bottom; the picture's rows from the top.
        for (int x = x0 < 0 ? 0 : x0; x < x0 + m_iSize; ++x)
          m_Texture->SetPixel(x, height - 1 - y, color);
    }
  }
  m_Texture->MarkDirty();
}

void RenderTextureDrawer::ActivateColor(bool on) {
  engine::RawImage* raw = m_RawImage.Get();
  if (!raw) return;
  raw->GetNode().SetActive(on);
  raw->SetColor({1, 1, 1, on ? kShownAlpha : 0});
}
