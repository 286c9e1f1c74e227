/*
 * Small value types for 2D and 3D geometry, colour, rotation and placement, passed and copied
 * freely because they own nothing. Defaults are neutral: zero vectors, opaque white, identity
 * rotation and identity matrix. Angles go in and out in degrees, and the constants convert them
 * for the trigonometric functions. Arithmetic is plain float with no checks, so dividing by zero
 * gives infinity or NaN. The == operators compare exactly; Approximately is the tolerant test for
 * single floats.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  // t is not clamped: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Deliberately usable as an implicit conversion, so a Vec2 can be passed where a Vec3 is
  // expected and lands on z = 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order matters: x cross y is +z, while y cross x is -z.
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
};

// Float RGBA; clamped to 0..1 only when used for drawing.
struct Color {
  // Opaque white is the neutral value for operator*, so multiplying by a default Color changes
  // nothing.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // Alpha multiplies as well, so two half-transparent colours give 0.25. The result is not
  // clamped.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Colour and alpha blend independently: halfway from Clear to White is (0.5, 0.5, 0.5, 0.5), a
  // grey and not a fainter white.
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  // "#RRGGBB" or "#RRGGBBAA"; anything else is white.
  static Color Hex(const char* hex);
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  Color Clamped() const {
    return {std::clamp(r, 0.f, 1.f), std::clamp(g, 0.f, 1.f), std::clamp(b, 0.f, 1.f),
            std::clamp(a, 0.f, 1.f)};
  }
};

// A rotation: x, y, z hold the axis times the sine of half the angle, and w the cosine. a * b
// applies b first. q and -q turn a vector identically but compare as different.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat Identity() { return {}; }
  // Z, then X, then Y, as rectangle-UI toolkits apply Euler angles.
  static Quat Euler(float xDeg, float yDeg, float zDeg);
  static Quat Euler(Vec3 deg) { return Euler(deg.x, deg.y, deg.z); }
  static Quat AngleAxis(float deg, Vec3 axis);
  // Euler angles in degrees, each in 0..360.
  Vec3 EulerAngles() const;
  Quat operator*(const Quat& o) const;
  Vec3 Rotate(Vec3 v) const;
  Quat Normalized() const;
  // This is the conjugate, which equals the inverse only at unit length; normalize first if the
  // length may have drifted.
  Quat Inverse() const { return {-x, -y, -z, w}; }
  // For unit quaternions a negative result means the two lie on opposite signs, which the blends
  // use to pick the shorter way.
  static float Dot(const Quat& a, const Quat& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static Quat Slerp(Quat a, Quat b, float t);
  static Quat LerpUnclamped(Quat a, Quat b, float t);
  bool operator==(const Quat&) const = default;
};

// Column-major 4x4 affine matrix.
struct Mat4 {
  // Written column by column, so the last group of four is the translation column, not the bottom
  // row.
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Mat4 Identity() { return {}; }
  static Mat4 Translate(Vec3 t);
  static Mat4 Scale(Vec3 s);
  static Mat4 Rotate(const Quat& q);
  static Mat4 TRS(Vec3 t, const Quat& r, Vec3 s);
  // at(0, 3), the x translation, is m[12]. Both indexes must be 0..3: at(4, 0) would quietly hit
  // m[4], which is row 0, column 1.
  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }
  Mat4 operator*(const Mat4& o) const;
  // Adds the translation and assumes a bottom row of 0, 0, 0, 1, so there is no divide by w.
  Vec3 MultiplyPoint(Vec3 p) const;
  // Leaves the translation out, as directions and offsets need.
  Vec3 MultiplyVector(Vec3 v) const;
  Mat4 InverseAffine() const;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // All edges are inclusive, so rectangles (0, 0, 10, 10) and (10, 0, 10, 10) both contain (10,
  // 5). A negative width or height contains nothing.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

inline float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
// The tolerance is absolute, not relative. Above 1024, neighbouring floats are already more than
// 1e-4 apart, so the default then amounts to exact equality.
inline bool Approximately(float a, float b, float eps = 1e-4f) {
  return std::fabs(a - b) <= eps;
}

}  // namespace engine
