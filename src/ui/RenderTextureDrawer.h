#pragma once

#include <memory>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

// A grid of true/false cells [column][row].
using BoolGrid = std::vector<std::vector<bool>>;

// Paints a grid of true/false cells as red squares into a texture the size of the screen,
// shown on a raw image at half alpha, so the marks read as semi-transparent red.
class RenderTextureDrawer : public engine::Component {
 public:
  // Scene wiring: the raw image that shows the texture.
  void SetRawImage(engine::RawImage* image);
  engine::RawImage* RawImage() const { return m_RawImage.Get(); }

  // A texture of width x height pixels cut into cells of size pixels (positive); cell i's
  // first pixel is -(size / 2) + i * size, so the cells are centred on multiples of size.
  void Init(int width, int height, int size);
  // Marks true cells red and false cells clear; pixels of no whole cell stay untouched.
  void UpdatePixel(const BoolGrid& grid);
  // Shows the picture at half alpha, or hides it.
  void ActivateColor(bool on);

  std::shared_ptr<engine::Sprite> Texture() const { return m_Texture; }
  int WidthCount() const { return m_iWidthCount; }
  int HeightCount() const { return m_iHeightCount; }
  // The stored marking colour; the texture clamps it to opaque red.
  static constexpr engine::Color kRedColor{255, 0, 0, 100};
  static constexpr engine::Color kUnColor{0, 0, 0, 0};
  static constexpr float kShownAlpha = 0.5f;

 private:
  engine::Ref<engine::RawImage> m_RawImage;
  std::shared_ptr<engine::Sprite> m_Texture;
  engine::Color m_UnColor = kUnColor;
  engine::Color m_RedColor = kRedColor;
  std::vector<int> m_iArrWidthPosition;
  std::vector<int> m_iArrHeightPosition;
  int m_iSize = 0;
  int m_iWidthCount = 0;
  int m_iHeightCount = 0;
};
