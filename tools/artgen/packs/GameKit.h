// What every game pack draws the same way in its own colours: the toolbar buttons that
// replace the shared ones on its page, the confirm button, the speech frame.
#pragma once

#include <string>
#include <vector>

#include "../Kit.h"
#include "../Svg.h"

namespace artgen::packs {

enum class Ornament { Bulbs, Confetti, Stars };

struct Mood {
  Color again, home, share, confirm;
  Color trim;  // the line around each face and its corner ornaments
  Ornament ornament;
};

// "Again_button", "Back_button" (the home slot), "Share_button" and their "_light" pressed
// pictures.
std::vector<kit::Sprite> GameToolbar(const Mood& mood);
// The toolbar and the option confirm button "Game_button01" with "Game_button01_light".
std::vector<kit::Sprite> GameButtons(const Mood& mood);

// A speech frame 560 x 300 with its tail at the bottom centre.
std::string SpeechFrame(Color paper, Color border, Color trim);

// Same bytes on every machine, for scattered decoration.
class Scatter {
 public:
  explicit Scatter(unsigned seed) : state_(seed) {}
  double Range(double lo, double hi) {
    state_ = state_ * 1664525u + 1013904223u;
    return lo + (hi - lo) * ((state_ >> 8) / 16777216.0);
  }

 private:
  unsigned state_;
};

// Puffs outlined first and filled second so they read as one soft shape.
struct Puff {
  Pt at;
  double r;
};
void PuffCloud(Svg& svg, const std::vector<Puff>& puffs, Color fill, Color line, double outline);

}  // namespace artgen::packs
