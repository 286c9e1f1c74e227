/*
 * Parses hex colours and does the rotation and affine matrix arithmetic declared in Math.h.
 * Matrices act on column vectors, so in a product of matrices or quaternions the right-hand
 * operand takes effect first. Euler and EulerAngles share the same axis order and must change
 * together. EulerAngles and TRS both get their rotation from Mat4::Rotate, so its sign conventions
 * reach them too. Degenerate input gets a fixed fallback: white, the identity rotation or an
 * all-zero matrix.
 */
#include "engine/Math.h"

#include <cstring>

namespace engine {

Color Color::Hex(const char* hex) {
  if (!hex || hex[0] != '#') return White();
  size_t n = std::strlen(hex + 1);
  if (n != 6 && n != 8) return White();
  auto nib = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // Alpha keeps its 1 when only six digits are given, because the loop then fills three entries.
  float v[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < n / 2; ++i) {
    int hi = nib(hex[1 + 2 * i]), lo = nib(hex[2 + 2 * i]);
    if (hi < 0 || lo < 0) return White();
    // The pair "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {v[0], v[1], v[2], v[3]};
}

Quat Quat::AngleAxis(float deg, Vec3 axis) {
  float len = axis.Length();
  // A zero axis has no direction, and dividing by its length would fill the quaternion with NaN.
  if (len <= 0) return Identity();
  axis = axis / len;
  // Quaternions hold half the angle: 90 degrees about z gives z = w = about 0.707.
  float half = deg * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  // Applied to a vector in the order z, x, y: q = qy * qx * qz.
  Quat qx = AngleAxis(xDeg, {1, 0, 0});
  Quat qy = AngleAxis(yDeg, {0, 1, 0});
  Quat qz = AngleAxis(zDeg, {0, 0, 1});
  return qy * qx * qz;
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Gives q * v * inverse(q) with two cross products; q must have unit length. For 90 degrees about
// z and v = (1, 0, 0), t is (0, 1.414, 0), and the sum is (1, 0, 0) + (0, 1, 0) + (-1, 0, 0) = (0,
// 1, 0).
Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::Normalized() const {
  float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n <= 0) return Identity();
  return {x / n, y / n, z / n, w / n};
}

static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270.
  if (r < 0) r += 360.0f;
  // Rounding noise just below zero would otherwise show up as almost 360.
  if (r >= 360.0f - 1e-4f) r = 0;
  return r;
}

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
  Mat4 r = Mat4::Rotate(Normalized());
  // In Ry * Rx * Rz this element is exactly -sin(x), untouched by the y and z turns.
  float sx = -r.at(1, 2);
  // Rounding can push the value slightly past 1, where asin returns NaN.
  sx = std::clamp(sx, -1.0f, 1.0f);
  float ax = std::asin(sx);
  float ay, az;
  if (std::fabs(sx) < 0.9999f) {
    ay = std::atan2(r.at(0, 2), r.at(2, 2));
    az = std::atan2(r.at(1, 0), r.at(1, 1));
  } else {
    // Near x = 90 or -90 degrees the y and z turns share one axis and cannot be told apart, so z
    // is set to 0 and y carries the whole turn.
    ay = std::atan2(-r.at(2, 0), r.at(0, 0));
    az = 0;
  }
  return {Wrap360(ax * kRad2Deg), Wrap360(ay * kRad2Deg), Wrap360(az * kRad2Deg)};
}

Quat Quat::LerpUnclamped(Quat a, Quat b, float t) {
  // q and -q are the same rotation; flipping one makes the blend take the shorter way round.
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
              a.w + (b.w - a.w) * t}
      .Normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  float d = Dot(a, b);
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Below about 1.8 degrees of theta, sin(theta) is too small to divide by reliably, and a
  // normalized lerp is nearly identical.
  if (d > 0.9995f) return LerpUnclamped(a, b, t);
  float theta = std::acos(std::clamp(d, -1.0f, 1.0f));
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .Normalized();
}

Mat4 Mat4::Translate(Vec3 t) {
  Mat4 r;
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Mat4 Mat4::Scale(Vec3 s) {
  Mat4 r;
  r.at(0, 0) = s.x;
  r.at(1, 1) = s.y;
  r.at(2, 2) = s.z;
  return r;
}

Mat4 Mat4::Rotate(const Quat& q) {
  Mat4 r;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  r.at(0, 0) = 1 - 2 * (yy + zz);
  r.at(0, 1) = 2 * (xy - wz);
  r.at(0, 2) = 2 * (xz + wy);
  r.at(1, 0) = 2 * (xy + wz);
  r.at(1, 1) = 1 - 2 * (xx + zz);
  r.at(1, 2) = 2 * (yz - wx);
  r.at(2, 0) = 2 * (xz - wy);
  r.at(2, 1) = 2 * (yz + wx);
  r.at(2, 2) = 1 - 2 * (xx + yy);
  return r;
}

// Equals Translate(t) * Rotate(q) * Scale(s); scaling the rotation's columns avoids two full
// products.
Mat4 Mat4::TRS(Vec3 t, const Quat& q, Vec3 s) {
  Mat4 r = Rotate(q);
  for (int row = 0; row < 3; ++row) {
    r.at(row, 0) *= s.x;
    r.at(row, 1) *= s.y;
    r.at(row, 2) *= s.z;
  }
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, col);
      r.at(row, col) = s;
    }
  return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
          at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Mat4 Mat4::InverseAffine() const {
  // Inverse of the 3x3 part by cofactors, then the translation.
  float a = at(0, 0), b = at(0, 1), c = at(0, 2);
  float d = at(1, 0), e = at(1, 1), f = at(1, 2);
  float g = at(2, 0), h = at(2, 1), i = at(2, 2);
  float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  Mat4 r;
  // A flattened matrix, such as one with a zero scale on an axis, has no inverse. The zero matrix
  // returned instead sends each point to the origin.
  if (std::fabs(det) < 1e-12f) {
    for (float& v : r.m) v = 0;
    return r;
  }
  float inv = 1.0f / det;
  r.at(0, 0) = A * inv;
  r.at(0, 1) = -(b * i - c * h) * inv;
  r.at(0, 2) = (b * f - c * e) * inv;
  r.at(1, 0) = B * inv;
  r.at(1, 1) = (a * i - c * g) * inv;
  r.at(1, 2) = -(a * f - c * d) * inv;
  r.at(2, 0) = C * inv;
  r.at(2, 1) = -(a * h - b * g) * inv;
  r.at(2, 2) = (a * e - b * d) * inv;
  // For p' = A * p + t the inverse is inv(A) * p' - inv(A) * t, so the translation needs the
  // finished 3x3 part.
  Vec3 t{at(0, 3), at(1, 3), at(2, 3)};
  Vec3 it = r.MultiplyVector(t);
  r.at(0, 3) = -it.x;
  r.at(1, 3) = -it.y;
  r.at(2, 3) = -it.z;
  return r;
}

}  // namespace engine
