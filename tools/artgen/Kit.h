// The shared interface kit of the pack "Public": cover, page ground, cards, toolbar
// buttons, bubble, toast, mask, dialog, generic button and panel, loading word, icon.
#pragma once

#include <string>
#include <vector>

namespace artgen::kit {

struct Sprite {
  std::string name;
  std::string svg;
};

std::vector<Sprite> PublicKit();
// The app icon, 256 x 256.
std::string Icon();
// The icon at size x size; a maskable one fills its square and keeps Lumo in the middle
// four fifths, for launchers that cut their own shape.
std::string Icon(int size, bool maskable);

}  // namespace artgen::kit

namespace artgen {
struct Character;
struct Pose;
struct Pt;
struct Color;
class Svg;
}  // namespace artgen

// Pieces of the kit that the game packs draw with, so every pack's buttons share one look.
namespace artgen::kit {

enum class ToolIcon { Back, Home, Again, Share, Save };

// A button face on a darker ledge that it sinks into when pressed; returns the face centre.
Pt DrawLipped(Svg& svg, double w, double h, double radius, double lip, Color fill, bool pressed);
void DrawToolIcon(Svg& svg, ToolIcon icon, Pt centre, Color line);
void DrawSparkle(Svg& svg, Pt c, double r, Color color, double opacity = 1);
void DrawHighlight(Svg& svg, Pt at, double rx, double ry, double angle);
// A mascot standing with its feet at `foot`, scaled.
void DrawMascotAt(Svg& svg, const Character& who, const Pose& pose, Pt foot, double scale);

}  // namespace artgen::kit
