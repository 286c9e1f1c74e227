/*
 * Turns drawing calls into SVG text held in memory. Shapes and groups append to body_ in painting
 * order, while gradients go to defs_ and hand back a paint string to use as a Style's fill; Finish
 * joins the two into one document. Begin and End must pair up, which depth_ tracks and End and
 * Finish enforce by throwing. The path helpers need no Svg: they build PathD text, with
 * coordinates written through Num like those of the shapes.
 */
#include "Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace artgen {

namespace {

// Rounds to the nearest step, then clamps, so a mix with t outside 0..1 saturates instead of
// wrapping: 260 gives 255, not 4.
std::uint8_t Channel(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

double Dist(Pt a, Pt b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

std::string Color::Str() const {
  // Exactly "#RRGGBB" and the terminating null.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", r, g, b);
  return buf;
}

Color Color::Mix(Color o, double t) const {
  return {Channel(r + (o.r - r) * t), Channel(g + (o.g - g) * t), Channel(b + (o.b - b) * t)};
}

Pt Lerp(Pt a, Pt b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

std::string Num(double v) {
  // Round first so that -0.001 and 0.001 both print "0".
  double rounded = std::round(v * 100.0) / 100.0;
  // Negative zero compares equal to zero, so this drops its sign; otherwise the text would come
  // out as "-0".
  if (rounded == 0) rounded = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", rounded);
  // Trimming stops at the point, so zeros of the whole part survive: "12.50" becomes "12.5", and
  // "100.00" becomes "100." and then "100".
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

Style Fill(Color c, double opacity) {
  return {c.Str(), "none", 0, opacity};
}
Style Line(Color c, double width, double opacity) {
  return {"none", c.Str(), width, opacity};
}
Style FillLine(Color fill, Color line, double width) {
  return {fill.Str(), line.Str(), width, 1};
}
// Takes a ready paint string, which is how a gradient from Linear or Radial becomes a fill under a
// flat outline.
Style FillLine(std::string fill, Color line, double width) {
  return {std::move(fill), line.Str(), width, 1};
}

// Writes the command letter and its values separated by single spaces, such as "M 10 20 L 30 40".
void PathD::Add(char op, std::initializer_list<double> values) {
  if (!d_.empty()) d_ += ' ';
  d_ += op;
  bool first = true;
  for (double v : values) {
    if (!first) d_ += ' ';
    d_ += Num(v);
    first = false;
  }
}

PathD& PathD::M(Pt p) {
  Add('M', {p.x, p.y});
  return *this;
}
PathD& PathD::L(Pt p) {
  Add('L', {p.x, p.y});
  return *this;
}
PathD& PathD::Q(Pt c, Pt p) {
  Add('Q', {c.x, c.y, p.x, p.y});
  return *this;
}
PathD& PathD::C(Pt c1, Pt c2, Pt p) {
  Add('C', {c1.x, c1.y, c2.x, c2.y, p.x, p.y});
  return *this;
}
PathD& PathD::A(double rx, double ry, double rotation, bool large, bool sweep, Pt p) {
  // The flags go through Num as 1.0 and 0.0, which print as the "1" and "0" that arc syntax
  // requires.
  Add('A', {rx, ry, rotation, large ? 1.0 : 0.0, sweep ? 1.0 : 0.0, p.x, p.y});
  return *this;
}
PathD& PathD::Z() {
  d_ += " Z";
  return *this;
}

Svg::Svg(int width, int height) : width_(width), height_(height) {}

// The head is the element name, a space and its attributes; the id goes in at that first space, so
// a head without one makes insert throw. Ids count up from g0 within one Svg and are unique only
// inside its document.
std::string Svg::Gradient(std::string_view head, const std::vector<Stop>& stops) {
  std::string id = "g" + std::to_string(nextId_++);
  std::string g = "<";
  g += head;
  g.insert(g.find(' '), " id=\"" + id + "\"");
  g += ">";
  for (const Stop& s : stops) {
    g += "<stop offset=\"" + Num(s.offset) + "\" stop-color=\"" + s.color.Str() + "\"";
    if (s.opacity != 1) g += " stop-opacity=\"" + Num(s.opacity) + "\"";
    g += "/>";
  }
  // The closing tag has to match the element name, which is the text before the first space.
  g += head.substr(0, head.find(' ')).starts_with("linear") ? "</linearGradient>"
                                                            : "</radialGradient>";
  defs_ += g + "\n";
  return "url(#" + id + ")";
}

std::string Svg::Linear(const std::vector<Stop>& stops, double x1, double y1, double x2,
                        double y2) {
  std::string head = "linearGradient x1=\"" + Num(x1) + "%\" y1=\"" + Num(y1) + "%\" x2=\"" +
                     Num(x2) + "%\" y2=\"" + Num(y2) + "%\"";
  return Gradient(head, stops);
}

std::string Svg::Radial(const std::vector<Stop>& stops, double cx, double cy, double r) {
  std::string head =
      "radialGradient cx=\"" + Num(cx) + "%\" cy=\"" + Num(cy) + "%\" r=\"" + Num(r) + "%\"";
  return Gradient(head, stops);
}

void Svg::Begin(std::string_view transform, double opacity) {
  body_ += "<g";
  if (!transform.empty()) {
    body_ += " transform=\"";
    body_ += transform;
    body_ += "\"";
  }
  if (opacity != 1) body_ += " opacity=\"" + Num(opacity) + "\"";
  body_ += ">\n";
  ++depth_;
}

void Svg::End() {
  // Checked before writing, so a stray End leaves the body unchanged.
  if (depth_ == 0) throw std::logic_error("Svg::End without Begin");
  body_ += "</g>\n";
  --depth_;
}

// Every shape method ends here. The stroke is left out when it is "none" or has no width, and the
// opacity applies to fill and stroke together.
void Svg::Shape(std::string_view tag, const std::string& attrs, const Style& s) {
  body_ += "<";
  body_ += tag;
  body_ += " " + attrs + " fill=\"" + s.fill + "\"";
  if (s.stroke != "none" && s.width > 0) {
    body_ += " stroke=\"" + s.stroke + "\" stroke-width=\"" + Num(s.width) + "\"";
  }
  if (s.opacity != 1) body_ += " opacity=\"" + Num(s.opacity) + "\"";
  body_ += "/>\n";
}

void Svg::Path(std::string_view d, const Style& s) {
  Shape("path", "d=\"" + std::string(d) + "\"", s);
}

void Svg::Rect(double x, double y, double w, double h, double radius, const Style& s) {
  std::string a = "x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" +
                  Num(h) + "\"";
  if (radius > 0) a += " rx=\"" + Num(radius) + "\" ry=\"" + Num(radius) + "\"";
  Shape("rect", a, s);
}

void Svg::Circle(Pt c, double r, const Style& s) {
  Shape("circle", "cx=\"" + Num(c.x) + "\" cy=\"" + Num(c.y) + "\" r=\"" + Num(r) + "\"", s);
}

void Svg::Ellipse(Pt c, double rx, double ry, const Style& s) {
  Shape("ellipse",
        "cx=\"" + Num(c.x) + "\" cy=\"" + Num(c.y) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) +
            "\"",
        s);
}

void Svg::Segment(Pt a, Pt b, const Style& s) {
  Shape("line",
        "x1=\"" + Num(a.x) + "\" y1=\"" + Num(a.y) + "\" x2=\"" + Num(b.x) + "\" y2=\"" + Num(b.y) +
            "\"",
        s);
}

namespace {
std::string Points(const std::vector<Pt>& pts) {
  std::string s;
  for (const Pt& p : pts) {
    if (!s.empty()) s += ' ';
    s += Num(p.x) + "," + Num(p.y);
  }
  return s;
}
}  // namespace

void Svg::Polygon(const std::vector<Pt>& pts, const Style& s) {
  Shape("polygon", "points=\"" + Points(pts) + "\"", s);
}

void Svg::Polyline(const std::vector<Pt>& pts, const Style& s) {
  Shape("polyline", "points=\"" + Points(pts) + "\"", s);
}

// Changes nothing in the Svg, so more shapes can be added and Finish called again. An open group
// throws, because the closing tags written here would no longer match.
std::string Svg::Finish() const {
  if (depth_ != 0) throw std::logic_error("Svg::Finish with an open group");
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width_) +
                    "\" height=\"" + std::to_string(height_) + "\" viewBox=\"0 0 " +
                    std::to_string(width_) + " " + std::to_string(height_) + "\">\n";
  if (!defs_.empty()) out += "<defs>\n" + defs_ + "</defs>\n";
  // Round joins and caps everywhere: the chunky, soft look of the whole family.
  out += "<g stroke-linecap=\"round\" stroke-linejoin=\"round\">\n" + body_ + "</g>\n</svg>\n";
  return out;
}

PathD RoundRectPath(double x, double y, double w, double h, double r) {
  // Corners run clockwise from the top left. Each one is a quadratic curve, close to a circular
  // arc but not equal to it.
  return RoundPolygonPath({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, r);
}

PathD RoundPolygonPath(const std::vector<Pt>& pts, double r) {
  return RoundPolygonPath(pts, std::vector<double>(pts.size(), r));
}

// Each corner is cut at a point on the incoming edge and one on the outgoing edge, then joined by
// a curve with the corner itself as control point. Neighbouring points must differ, since the edge
// length is a divisor, and a list of radii shorter than the points makes at() throw.
PathD RoundPolygonPath(const std::vector<Pt>& pts, const std::vector<double>& radii) {
  PathD d;
  const std::size_t n = pts.size();
  for (std::size_t i = 0; i < n; ++i) {
    // n is added before subtracting because the index is unsigned; corner 0 then finds the last
    // point as its predecessor.
    Pt prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
    const double r = radii.at(i);
    // Half an edge is the most a corner may take, so the curves at both ends never overlap: on a
    // 20 px edge a radius of 30 becomes 10.
    double rin = std::min(r, Dist(prev, cur) / 2), rout = std::min(r, Dist(cur, next) / 2);
    Pt a = Lerp(cur, prev, rin / Dist(prev, cur));
    Pt b = Lerp(cur, next, rout / Dist(cur, next));
    if (i == 0) {
      d.M(a);
    } else {
      d.L(a);
    }
    d.Q(cur, b);
  }
  return d.Z();
}

// The curve passes through each point, and its direction there follows the line between the two
// neighbours. Tension scales the handles, with 0 giving straight sides. The first point is read
// unconditionally, so the list must not be empty.
PathD SmoothClosedPath(const std::vector<Pt>& pts, double tension) {
  PathD d;
  const std::size_t n = pts.size();
  d.M(pts[0]);
  for (std::size_t i = 0; i < n; ++i) {
    Pt p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
    Pt c1 = p1 + (p2 - p0) * (tension / 6.0);
    Pt c2 = p2 - (p3 - p1) * (tension / 6.0);
    d.C(c1, c2, p2);
  }
  return d.Z();
}

void DoubleStroke(Svg& svg, std::string_view d, Color fill, Color outline, double width,
                  double outlineWidth) {
  // The extra width is split between both sides: a width of 11 with an outline of 4 is drawn 19
  // wide, then 11 on top.
  svg.Path(d, Line(outline, width + 2 * outlineWidth));
  svg.Path(d, Line(fill, width));
}

}  // namespace artgen
