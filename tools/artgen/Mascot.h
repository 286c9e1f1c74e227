// The five mascots as parameters, and the pose that every frame or costume is drawn in.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Svg.h"

namespace artgen {

// Every character picture shares this canvas and baseline, so frames and poses line up.
inline constexpr int kMascotWidth = 400;
inline constexpr int kMascotHeight = 440;
inline constexpr double kBaseline = 418;

enum class Body { Glow, Tangerine, Chestnut, Piggy, Seven };

struct Character {
  std::string key;  // the suffix of the picture names: "Lumo", "桔子", ...
  Body body;
  Color fill;    // signature colour
  Color accent;  // leaf, cap, band, coin...
  Pt centre;     // body centre at rest
  double rx, ry;
  Pt face;  // face centre relative to the body centre
  double eyeGap;
  double eyeSize;
  double mouthDrop;             // mouth below the face centre
  std::array<Pt, 2> shoulders;  // relative to the body centre, image left then right
  double armLength = 46;
  double armWidth = 24;
  std::array<Pt, 2> feet;  // absolute, on the ground
  bool floats = false;     // lifts off the ground instead of squashing on it
  double restArms = 20;    // how far the arms hang out at rest (degrees)
  Pt restLook{0, 0};       // where the eyes look at rest (the shy one looks down)
};

enum class Eyes { Open, Closed, Happy };

struct Rig;
// A costume layer draws with the rig's points; it runs inside the body's group, so it
// follows the bob and tilt.
using Layer = std::function<void(Svg&, const Rig&)>;

struct Pose {
  double lift = 0;    // px the body rises (a bob)
  double squash = 0;  // > 0 wider and shorter, < 0 taller
  double tilt = 0;    // degrees clockwise about the feet
  // Degrees out from hanging straight down: 0 down, 90 sideways, 160 up.
  std::array<double, 2> arms{20, 20};
  Eyes eyes = Eyes::Open;
  Pt look{0, 0};         // pupil offset
  double mouthOpen = 0;  // 0 smile, 1 wide open
  bool topper = true;    // antenna, leaf, coin: hidden when a hat sits there
  Layer behind;          // drawn behind the body (capes, wheels, smoke)
  Layer front;           // drawn over everything (props in hand, hats)
};

// Where things are in the drawn pose, for costume layers.
struct Rig {
  const Character& who;
  Pt centre;
  double rx, ry;
  Pt face;
  Pt top;  // top of the head
  std::array<Pt, 2> shoulders;
  std::array<Pt, 2> hands;
  std::array<Pt, 2> armDirections;  // unit vectors from shoulder to hand
  Color fill, outline;
};

const std::vector<Character>& Characters();

void DrawMascot(Svg& svg, const Character& who, const Pose& pose);
std::string MascotSvg(const Character& who, const Pose& pose);

// The still portrait and the loops. Loops are cyclic: the frame after the last is frame 0.
Pose PortraitPose(const Character& who);
std::vector<Pose> IdleLoop(const Character& who);
std::vector<Pose> TalkLoop(const Character& who);

}  // namespace artgen
