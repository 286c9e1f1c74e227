// The shared interface kit of the pack "Public": cover, page ground, cards, toolbar
// buttons, bubble, toast, mask, dialog, generic button and panel, loading word, icon.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Mascot.h"
#include "Palette.h"

namespace artgen::kit {

struct Sprite {
  std::string name;
  std::string svg;
};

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
// A mascot drawn with its feet at `foot`, scaled.
void PlaceMascot(Svg& svg, const Character& who, const Pose& pose, Pt foot, double scale);

// Buttons with a lip: the face sits on a darker ledge and sinks into it when pressed.
struct ButtonBox {
  double w, h, radius;
  double lip = 10;
};
// Draws the face and returns its centre, for the icon or label on it.
Pt LippedButton(Svg& svg, const ButtonBox& b, Color fill, bool pressed);

enum class ToolIcon { Back, Home, Again, Share, Save };
// A 120 x 120 toolbar button with a cream icon.
std::string ToolbarButton(Color fill, ToolIcon icon, bool pressed);

// The six toolbar pictures every game pack carries ("Again_button", "Back_button",
// "Share_button" and their pressed "_light" states), in the game's own colours.
std::vector<Sprite> GameToolbar(Color again, Color back, Color share);

std::vector<Sprite> PublicKit();
// The app icon, 256 x 256.
std::string Icon();

}  // namespace artgen::kit
