/*
 * Builds keyframed float curves and evaluates them. The constructor and AddKey both keep the keys
 * sorted by time, and the binary searches in AddKey and Evaluate depend on that order.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times get slope 0 instead of a division by zero.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

int AnimationCurve::AddKey(Keyframe key) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) {
    *it = key;
  } else {
    it = keys_.insert(it, key);
  }
  return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
  Keyframe k{time, value, 0, 0};
  int i = AddKey(k);
  size_t idx = static_cast<size_t>(i);
  // lower_bound placed the key after strictly earlier ones, so time - p.time is above 0. Only the
  // new key's tangents are set; the neighbours keep theirs.
  if (idx > 0) {
    const Keyframe& p = keys_[idx - 1];
    float s = (value - p.value) / (time - p.time);
    keys_[idx].inTangent = s;
  }
  if (idx + 1 < keys_.size()) {
    const Keyframe& n = keys_[idx + 1];
    float s = (n.value - value) / (n.time - time);
    keys_[idx].outTangent = s;
  }
  return i;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The end checks above leave a time strictly inside the curve, so the first later key exists and
  // has a key before it.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  // Tangents are slopes per unit of time, hence the factor dt below. Linear(0, 0, 2, 10) has slope
  // 5; at time 1, s is 0.5 and the sum is 1.25 + 5 - 1.25 = 5.
  float s = (time - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
