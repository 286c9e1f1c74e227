// A tiny SVG writer limited to what SDL_image's rasteriser draws: basic shapes, paths,
// groups with transforms, flat fills and strokes, opacity, linear and radial gradients.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace artgen {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;

  static constexpr Color Hex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
  }
  std::string Str() const;
  // t = 0 gives this colour, t = 1 gives `other`.
  Color Mix(Color other, double t) const;
  Color Darker(double t) const { return Mix(Color{0, 0, 0}, t); }
  Color Lighter(double t) const { return Mix(Color{255, 255, 255}, t); }
};

struct Pt {
  double x = 0, y = 0;
  Pt operator+(Pt o) const { return {x + o.x, y + o.y}; }
  Pt operator-(Pt o) const { return {x - o.x, y - o.y}; }
  Pt operator*(double s) const { return {x * s, y * s}; }
};
Pt Lerp(Pt a, Pt b, double t);

// Numbers are written with at most two decimals so the output is byte-stable.
std::string Num(double v);

struct Style {
  std::string fill = "none";
  std::string stroke = "none";
  double width = 0;
  double opacity = 1;
};
Style Fill(Color c, double opacity = 1);
Style Line(Color c, double width, double opacity = 1);
Style FillLine(Color fill, Color line, double width);
Style FillLine(std::string fill, Color line, double width);

struct Stop {
  double offset;  // 0..1
  Color color;
  double opacity = 1;
};

class PathD {
 public:
  PathD& M(Pt p);
  PathD& L(Pt p);
  PathD& Q(Pt c, Pt p);
  PathD& C(Pt c1, Pt c2, Pt p);
  PathD& A(double rx, double ry, double rotation, bool large, bool sweep, Pt p);
  PathD& Z();
  const std::string& Str() const { return d_; }

 private:
  void Add(char op, std::initializer_list<double> values);
  std::string d_;
};

class Svg {
 public:
  Svg(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Gradients return the paint string ("url(#gN)"). Coordinates are percentages of the
  // shape's bounding box: plain fractions draw flat in the rasteriser.
  std::string Linear(const std::vector<Stop>& stops, double x1, double y1, double x2, double y2);
  std::string Radial(const std::vector<Stop>& stops, double cx = 50, double cy = 50, double r = 50);

  void Begin(std::string_view transform, double opacity = 1);
  void End();

  void Path(std::string_view d, const Style& s);
  void Path(const PathD& d, const Style& s) { Path(d.Str(), s); }
  void Rect(double x, double y, double w, double h, double radius, const Style& s);
  void Circle(Pt c, double r, const Style& s);
  void Ellipse(Pt c, double rx, double ry, const Style& s);
  void Segment(Pt a, Pt b, const Style& s);
  void Polygon(const std::vector<Pt>& pts, const Style& s);
  void Polyline(const std::vector<Pt>& pts, const Style& s);

  std::string Finish() const;

 private:
  std::string Gradient(std::string_view head, const std::vector<Stop>& stops);
  void Shape(std::string_view tag, const std::string& attrs, const Style& s);

  int width_, height_;
  int nextId_ = 0;
  int depth_ = 0;
  std::string defs_;
  std::string body_;
};

// Helpers that build path data.
PathD RoundRectPath(double x, double y, double w, double h, double r);
// A closed polygon whose corners are rounded by up to `r` (clamped to half of each edge).
PathD RoundPolygonPath(const std::vector<Pt>& pts, double r);
PathD RoundPolygonPath(const std::vector<Pt>& pts, const std::vector<double>& radii);
// A smooth closed curve through the points (Catmull-Rom turned into cubics).
PathD SmoothClosedPath(const std::vector<Pt>& pts, double tension = 1.0);

// Draws a stroked path twice, a wide outline under a narrower colour: chunky rounded
// strokes for arms, letters, icons and tails.
void DoubleStroke(Svg& svg, std::string_view d, Color fill, Color outline, double width,
                  double outlineWidth);

}  // namespace artgen
