// Drawing pieces shared by every pack: highlights, sparkles, clouds, lipped buttons, a
// placed mascot, chunky icon strokes.
#pragma once

#include <cstdint>
#include <numbers>

#include "Mascot.h"
#include "Palette.h"
#include "Svg.h"

namespace artgen {

inline constexpr double kPi = std::numbers::pi;

// A small fixed generator for scattered decoration: same bytes on every machine.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / static_cast<double>(1u << 24);
  }
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  std::uint32_t state_;
};

void Highlight(Svg& svg, Pt at, double rx, double ry, double angle,
               double opacity = palette::kHighlight);
void Sparkle(Svg& svg, Pt c, double r, Color color, double opacity = 1);
// Puffs drawn as outlines first and fills second, so they merge into one soft shape.
void Cloud(Svg& svg, Pt c, double scale);
// The mascot with its feet at `foot`, scaled from its 400 x 440 canvas.
void PlaceMascot(Svg& svg, const Character& who, const Pose& pose, Pt foot, double scale);

// A button face on a darker ledge; pressed, the face sinks into the ledge.
struct ButtonBox {
  double w, h, radius;
  double lip = 10;
};
// The face of a lipped button in its own colours; returns where the face was drawn.
struct Face {
  double x, top, w, h;
};
Face LippedFace(Svg& svg, Pt topLeft, const ButtonBox& b, Color face, Color ledge, Color line,
                bool pressed);
// Draws the face and returns its centre, for the icon or label on it.
Pt LippedButton(Svg& svg, const ButtonBox& b, Color fill, bool pressed);
// The same at an offset inside a larger picture.
Pt LippedButtonAt(Svg& svg, Pt topLeft, const ButtonBox& b, Color fill, bool pressed);

// A cream stroke with the button's outline: the toolbar icons' line.
void IconStroke(Svg& svg, const PathD& d, Color line, double width = 11);

// The toolbar's back arrow and save disk, shared with the tutorial's pictures of pages.
void BackIcon(Svg& svg, Pt c, Color line);
void SaveIcon(Svg& svg, Pt c, Color line);

}  // namespace artgen
